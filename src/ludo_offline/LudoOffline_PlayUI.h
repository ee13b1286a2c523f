#pragma once
// The pass-and-play table: the board, one row per player with its dice, a clock,
// the menu (remove a player, leave), sharing, the sound switch and the results.
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>
#include <vector>

#include "ludo_offline/LudoOfflineCells.h"
#include "ludo_offline/OfflineTypes.h"

class QLabel;
class QPushButton;
class QFrame;
#include "core/ButtonHandler.h"
#include "ludo_offline/OfflineBoardView.h"

class LudoOffline_PlayUI : public QWidget, public ButtonHandler {
    Q_OBJECT
public:
    static inline QPointer<LudoOffline_PlayUI> Inst;

    explicit LudoOffline_PlayUI(QWidget* parent);
    // The pass-and-play table, made under `parent` if there is none.
    static LudoOffline_PlayUI* open(QWidget* parent);
    ~LudoOffline_PlayUI() override;

    void Init(PlayerColor color, int players, const QStringList& names);
    void onButton(const QString& key) override;
    // The back key (Escape): opens or closes the menu, or goes back to it from its panels.
    void onBackKey();
    void ShowGameOverScreen(const std::vector<int>& order);
    void DestroyAll();
    void AlphaUpdate(double value);

    // --- read by tests and the lobby ---
    OfflineBoardView* board() const { return board_; }
    int playerCount = 0;
    std::vector<LudoOffline_PlayerCell*> cells;  // rows in use, one per seat
    std::array<LudoOffline_PlayerCell*, 4> playersCell{};
    std::array<RemoveUserCell*, 4> removePlayersCell{};
    std::array<LudoOffline_WinnerCell*, 4> winnerListArray{};
    QFrame* leavePopup = nullptr;
    QFrame* removePlayerPopup = nullptr;
    QFrame* gameOverScreenPanel = nullptr;
    QFrame* leaveConfirm = nullptr;
    QFrame* removeConfirm = nullptr;
    QPushButton* btnLeaveUser = nullptr;
    QPushButton* SoundOn = nullptr;
    QPushButton* SoundOff = nullptr;
    QLabel* dateTime = nullptr;
    QLabel* turnBanner = nullptr;
    LudoOfflineTurnIndicator indicator;
    double bgAlpha() const { return alpha_; }
    QPushButton* button(const QString& key) const;

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    void OnLeftUser(int seat);
    void askRemove(RemoveUserCell* row);
    void frame();
    void showTurn(int seat);
    void layoutAll();
    void refreshSound();
    QPushButton* makeButton(QWidget* parent, const QString& text, const QString& key, bool primary = false);
    QFrame* makePanel(const QString& title);
    void buildTopBar();
    void buildTable();
    void buildMenu();
    void buildRemoveList();
    void buildRemoveConfirm();
    void buildLeaveConfirm();
    void buildResults();
    void showOnly(QFrame* panel);

    QPointer<OfflineBoardView> board_;
    QWidget* topBar_ = nullptr;
    QFrame* dim_ = nullptr;
    QLabel* removeConfirmText_ = nullptr;
    int pendingRemove_ = -1;
    QString turnName_;
    double alpha_ = 0;
    std::vector<QPushButton*> buttons_;
};
