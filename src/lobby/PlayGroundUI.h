#pragma once
// The play ground: two-seat Ludo tables that players create for cash, the
// creator of such a table, and the creator's list of join requests.
#include <QPointer>
#include <QSet>
#include <array>

#include "lobby/LobbyList.h"
#include "platform/Json.h"

class QLineEdit;

class PlayGroundUI : public ListPopup {
    Q_OBJECT
public:
    static inline QPointer<PlayGroundUI> Inst;
    explicit PlayGroundUI(QWidget* layer);
    // Opens the list (or refills the open one) from a "getPlayGroundTableList" reply.
    static PlayGroundUI* show(const Json& data);

    void Init(const Json& data);
    void pushCell(const Json& data);
    void popCell(const Json& data);
    void updateReqCount();
    void OnUIClick(const QString& key);
    void OnUIBtnClick(const QString& key) override { OnUIClick(key); }
    void joinNowConfirm(const QString& id, const QString& creator, const QString& code);
    void SelectedFooterButtons(int index);

    QString _joinTableId, _privateTableCode;
    bool isLocalCreator = false;
    QPushButton* btnBetNow = nullptr;
    QFrame* JoinNow = nullptr;
    QLabel* reqCount = nullptr;
    QLabel* _userCash = nullptr;
    // Rows by table id, in arrival order.
    std::vector<std::pair<QString, QPointer<QFrame>>> cellList;

private:
    QString ownTableId_;
};

class PlayGroundBetNow : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<PlayGroundBetNow> Inst;
    explicit PlayGroundBetNow(QWidget* layer);
    static PlayGroundBetNow* open();

    void OnUiClick(const QString& key);
    void OnUIBtnClick(const QString& key) override { OnUiClick(key); }
    void onPlusBet(int bet);
    void OnEndEditTExt();
    void OnSelectPown(int index);
    void onGotiSelection(int index);
    void OnSelectMode(int index);
    void OnPlayOptionsClick();
    void PlayerCounts();
    // The request "play" sends.
    Json tableRequest() const;

    double betValue = 0;
    int _selectedPawn = 4;
    QString game = "ludo", color = "blue", mode = "classic";
    QLineEdit* bootAmount = nullptr;
    QFrame* betPopup = nullptr;
    QFrame* modePopup = nullptr;
    std::array<QPushButton*, 4> pownbtnList{};
    std::array<QPushButton*, 4> gotiBtn{};
    std::array<QPushButton*, 3> selectModeBtn{};
    std::array<QLabel*, 3> counts{};
};

class PlayGroundRequestUI : public ListPopup {
    Q_OBJECT
public:
    static inline QPointer<PlayGroundRequestUI> Inst;
    explicit PlayGroundRequestUI(QWidget* layer);
    static PlayGroundRequestUI* show(const Json& data);

    void Init(const Json& data);
    void popCell(const Json& data);
    void OnUIBtnClick(const QString& key) override;
    // Accepts whose server echo must not seat the player a second time.
    static QSet<QString>& acceptedCodes();

    struct Row {
        QPointer<QFrame> frame;
        Json data;
        QString tbId, sender;
        int hideTimer = 0;
    };
    std::vector<Row> cellList;

private:
    void answer(QFrame* row, const QString& type);
    void tick(QFrame* row);
    void recount();
};
