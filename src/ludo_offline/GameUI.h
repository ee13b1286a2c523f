#pragma once
// Stand-alone offline menu: pick the kind (pass and play, or against the
// computer), the colour and the number of players, then play on the board
// beside it. Nothing in the app opens it by itself.
#include <QPointer>
#include <QWidget>

#include <array>

#include "core/ButtonHandler.h"
#include "ludo_offline/OfflineTypes.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QFrame;
class OfflineBoardView;

// Toggles of the selection panel, each carrying the value it selects.
struct GenericGameModeToggle {
    GameType gameType = GameType::Local;
};
struct GenericPlayerColorToggle {
    PlayerColor playerColor = PlayerColor::Red;
};
struct GenericPlayerCountToggle {
    PlayerCount playerCount = PlayerCount::Two;
};

class GameUI : public QWidget, public ButtonHandler {
    Q_OBJECT
public:
    static inline QPointer<GameUI> Inst;

    explicit GameUI(QWidget* parent = nullptr);
    ~GameUI() override;

    void InitializeUserSelection();
    void OnValueChangedGameModeToggle(QPushButton* toggle);
    void OnValueChangedPlayerColorToggle(QPushButton* toggle);
    void OnValueChangedPlayerCountToggle(QPushButton* toggle);
    void onButton(const QString& key) override;
    void OnClickPlay();
    void OnClickHomeFromGameover();
    void ConfirmationYes();
    void ConfirmationNo();
    void ShowConfirmation();
    static void ShowScreen(QWidget* w);
    static void HideScreen(QWidget* w);

    PlayerColor selectedUserColor = PlayerColor::Red;
    GameType selectedGameType = GameType::Local;
    PlayerCount selectedPlayerCount = PlayerCount::Two;

    QFrame* mainSelectionScreenPanel = nullptr;
    OfflineBoardView* gameplayBoard = nullptr;
    QFrame* gameOverScreenPanel = nullptr;
    QFrame* confirmationUIBK = nullptr;
    QFrame* confirmationUI = nullptr;
    QPoint confirmationUI_RefStart;
    QLabel* userChip = nullptr;
    QLabel* resultsText = nullptr;
    QPushButton* homeButton = nullptr;
    std::array<QPushButton*, 2> modeToggles{};
    std::array<QPushButton*, 4> colorToggles{};
    std::array<QPushButton*, 3> countToggles{};

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    void showGameOver(const std::vector<int>& order);
    void syncToggles();
    QPushButton* toggle(QWidget* parent, const QString& text, std::function<void(QPushButton*)> onOn);
    void layoutAll();
    void buildSetup();
    void buildBoard();
    void buildGameOver();
    void buildConfirmation();
};
