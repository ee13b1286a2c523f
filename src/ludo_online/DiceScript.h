#pragma once
// The online Ludo dice: the animation of every roll, and the paid re-roll
// control of the quick and popular modes. Taps and shown results are told to
// the table, which draws the value, reports it and marks the pawns.
#include <QColor>
#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include "platform/Engine.h"

class DiceScript : public QWidget {
    Q_OBJECT
public:
    explicit DiceScript(QWidget* parent);

    int steps = -1;
    int animSteps = -1;
    double changeRate = 0.06;
    bool Arrow = false;
    bool breakRotate = false;
    int _diceValue = -1;
    int Ldv = 0;
    double diceStopTime = 0.2;
    bool isRotateInDelay = false;
    bool _isTimeOut = false;
    double scale = 0;  // hidden until the first turn
    int spinFrame = 0;
    bool interactable = false;
    QColor tint{0x2b, 0x7b, 0xe4};

    void OnDiceClick();
    void RotateOtherUserDice(int diceValue, bool isTimeOut);
    void RotateOtherUserDiceAfterDelay(int steps);
    void ShowDiceResult(int steps);
    void ResetDiceInit();
    void setScale(double s);

signals:
    void tapped();  // the player asks for a roll
    void resultShown();  // the dice stopped on `steps`

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    Routine spin();
    Routine delayedRoll(int value);
    std::uint64_t spin_ = 0, delayed_ = 0;
};

class Ludo_ReRotateDice : public QWidget {
    Q_OBJECT
public:
    explicit Ludo_ReRotateDice(QWidget* parent);

    QString diamonds;
    double InitHomeIndicator = 0;  // ring fill 0..1
    bool toolTip = false;
    bool isRotateOnce = false;
    bool isShowToolTip = false;
    bool isProgress = false;
    double minimizedSeconds = 0;
    QDateTime lastMinimize;
    bool btnInteractable = false;
    double scale = 0;

    void Enable(bool value);
    // The balance as every balance is written (no exponent at a million).
    void setDiamonds(double balance);
    void setScale(double s);
    void onPause(bool paused);
    void press();

signals:
    void reRollPressed();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    Routine ring();
    std::uint64_t ring_ = 0;
};
