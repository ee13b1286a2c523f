#pragma once
// The Snake & Ladder dice. The server draws every value: a tap on the local
// player's turn asks for a roll ("rotateDice"), and the server's push of the
// value, seen by every client, spins the dice and hands the roll to the board.
#include <QColor>
#include <QPointer>
#include <QWidget>
#include <deque>

#include "platform/Engine.h"

class SnakeLadder_PlayUI;

class Dice : public QWidget {
    Q_OBJECT
public:
    Dice(SnakeLadder_PlayUI* table, QWidget* parent);
    ~Dice() override;

    static constexpr int kSpinFrames = 11;
    static constexpr double kSpinFrame = 0.01;
    static constexpr std::size_t kMaxPending = 16;

    int face = 1;  // the face shown, 1..6
    int rollingFrame = -1;  // 0..5 while spinning, -1 at rest
    QColor tint;

    void OnDiceClick();
    void AutoRotateDice();
    // Spins, shows `diceValue`, then plays the roll on the board (value 1..6, seat 0..3).
    void RollTheDice(int diceValue, int si, int saveMove, bool autoMove);
    void SetDiceColor(int si);
    void ShowToolTip(bool value);
    void HideToolTip();
    bool spinning() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    struct Pending {
        int value, si, movePos;
        bool autoMove;
    };
    Routine rollAll();
    SnakeLadder_PlayUI* table_;
    std::deque<Pending> pending_;
    bool spinning_ = false;
};
