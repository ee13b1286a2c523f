#pragma once
// The play ground: two-seat Ludo tables that players create for cash, the
// creator of such a table, and the creator's list of join requests.
#include <QPointer>
#include <QSet>
#include <array>

#include "lobby/LobbyList.h"
#include "lobby/LobbyReplies.h"
#include "platform/Event.h"
#include "platform/Json.h"

class IMGLoader;
class QBoxLayout;
class QLineEdit;
class QResizeEvent;

class PlayGroundUI : public ListPopup {
    Q_OBJECT
public:
    static inline QPointer<PlayGroundUI> Inst;
    explicit PlayGroundUI(QWidget* layer);
    // Opens the list (or refills the open one) from a "getPlayGroundTableList" reply.
    static PlayGroundUI* show(const PlayGroundList& list);

    void Init(const PlayGroundList& list);
    void pushCell(const PlayGroundTable& table);
    // Takes away the row of the table with this id.
    void popCell(const QString& id);
    void updateReqCount();
    void onButton(const QString& key) override;
    void joinNowConfirm(const QString& id, const QString& creator, const QString& code);
    void SelectedFooterButtons(int index);
    // Raised with the selected footer tab (-1: none); the video and history screens close on another.
    static Event<int>& FooterSelected();

    static constexpr int kFooterTabs = 4;  // 1 menu, 2 videos, 3 history, 4 wallet
    int footerIndex() const { return footerIndex_; }

    QString _joinTableId, _privateTableCode;
    bool isLocalCreator = false;
    QPushButton* btnBetNow = nullptr;
    QFrame* JoinNow = nullptr;
    QFrame* MenuUI = nullptr;
    QLabel* reqCount = nullptr;
    QLabel* _userName = nullptr;
    QLabel* _userId = nullptr;
    QLabel* _userCash = nullptr;
    QLabel* _userDiamond = nullptr;
    QLabel* profilePic = nullptr;
    std::array<QPushButton*, kFooterTabs> footerBtns{};
    std::array<QFrame*, kFooterTabs> footerBtnsSelected{};
    // Rows by table id, in arrival order.
    std::vector<std::pair<QString, QPointer<QFrame>>> cellList;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildHeader();
    void buildFooter();
    void buildMenu();
    void placeMenu();
    // The player's name, ID, balances and picture.
    void fillHeader();

    QString ownTableId_;
    IMGLoader* pictureLoader_ = nullptr;
    QString shownPicture_;
    int footerIndex_ = -1;
};

class PlayGroundBetNow : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<PlayGroundBetNow> Inst;
    explicit PlayGroundBetNow(QWidget* layer);
    static PlayGroundBetNow* open();

    void onButton(const QString& key) override;
    void onPlusBet(int bet);
    void OnEndEditTExt();
    void OnSelectPawnColor(int index);
    void onPawnsSelection(int index);
    void OnSelectMode(int index);
    // 0 Ludo; any other game is not offered yet and changes nothing.
    void onGameSelection(int index);
    void OnPlayOptionsClick();
    void PlayerCounts();
    // The player's cash and diamonds on both balance rows.
    void Balances();
    // The request "play" sends.
    Json tableRequest() const;

    double betValue = 0;
    int _selectedPawn = 4;
    QString game = "ludo", color = "blue", mode = "classic";
    QLineEdit* bootAmount = nullptr;
    QLabel *chips = nullptr, *chips1 = nullptr, *diamonds = nullptr, *diamonds1 = nullptr;
    QFrame* gamePopup = nullptr;
    std::array<QPushButton*, 2> gamebtn{};
    QFrame* betPopup = nullptr;
    QFrame* modePopup = nullptr;
    std::array<QPushButton*, 4> colorButtons{};
    std::array<QPushButton*, 4> pawnsBtn{};
    std::array<QPushButton*, 3> selectModeBtn{};
    std::array<QLabel*, 3> counts{};

private:
    // The creator's steps, each a card of its own that the "Next" buttons swap.
    QFrame* buildGameStep();  // which game
    QFrame* buildStakeStep();  // the stake per player
    QFrame* buildModeStep();  // colour, pawns to bring home, mode
    // A chips and diamonds row added to `into`; its labels' names end in `suffix`.
    std::pair<QLabel*, QLabel*> addBalanceRow(QWidget* parent, QBoxLayout* into, const QString& suffix);
};

class PlayGroundRequestUI : public ListPopup {
    Q_OBJECT
public:
    static inline QPointer<PlayGroundRequestUI> Inst;
    explicit PlayGroundRequestUI(QWidget* layer);
    static PlayGroundRequestUI* show(const JoinRequestList& list);

    void Init(const JoinRequestList& list);
    void popCell(const RemovedRequest& removed);
    void onButton(const QString& key) override;
    // Accepts whose server echo must not seat the player a second time.
    static QSet<QString>& acceptedCodes();
    // The list's length changed (GS::playGroundRequestCount holds it).
    static Event<>& countChanged();
    // The player accepted a request and is on the way to its table.
    static Event<>& accepted();

    struct Row {
        QPointer<QFrame> frame;
        Json data;
        QString tbId, sender;
        int hideTimer = 0;
        QString code;  // its table's private code
    };
    std::vector<Row> cellList;

private:
    void answer(QFrame* row, const QString& type);
    void tick(QFrame* row);
    void recount();
};
