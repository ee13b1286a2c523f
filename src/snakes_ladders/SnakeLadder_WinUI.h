#pragma once
// The results of a Snake & Ladder match: a row per player (prize, lost, left),
// the final cells on a small board, the player's own statistics, the won or
// lost title, the room code, and share, sound and leave. Opens live 0.5 s
// after "userWinner", or from the game history.
#include <QPointer>
#include <vector>

#include "core/PopupBase.h"
#include "ludo_online/Ludo_WinUI.h"
#include "platform/Json.h"

class Confetti;
class QLabel;
class QPushButton;
class SnakeLadder_GameControl;

class SnakeLadder_WinnerRend : public Ludo_WinnerRend {
    Q_OBJECT
public:
    explicit SnakeLadder_WinnerRend(QWidget* parent);
    void Init(const ResultRow& row, bool isLoadNew);
};

class SnakeLadder_WinUI : public PopupBase {
    Q_OBJECT
public:
    static constexpr int kRows = 4;

    explicit SnakeLadder_WinUI(QWidget* layer);
    ~SnakeLadder_WinUI() override;

    void OpenWinUI(const Json& obj, bool isHistory);
    void onButton(const QString& str) override;
    void OnClose() override;
    static QString shareText();

    bool isHistory = false;
    bool won = false;
    std::vector<SnakeLadder_WinnerRend*> renders;  // one per seat, in screen order
    SnakeLadder_GameControl* board = nullptr;
    QLabel* mode = nullptr;
    QLabel* title = nullptr;
    QWidget* lostBanner = nullptr;
    QLabel *wonGame = nullptr, *loseGame = nullptr, *killByYou = nullptr, *yourKilled = nullptr;
    QLabel* dateTime = nullptr;
    QPushButton* SoundOn = nullptr;
    QPushButton* SoundOff = nullptr;
    // Rows in use after the last fill.
    int shownRows() const;
    bool particlesPlaying() const;

private:
    void showSound();
    void exitScreen();
    QWidget* rowsBox_ = nullptr;
    Confetti* particles_ = nullptr;
};
