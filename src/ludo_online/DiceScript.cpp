/*
 * Animates a dice value that the caller already knows, and runs the paid re-roll button beside it.
 * A roll starts in RotateOtherUserDice(), directly or after a two-second wait; spin() turns the
 * frames until the timed ShowDiceResult() stores the value, which ends the loop and emits
 * resultShown(). On the local player's turn that result also calls Enable() on the re-roll
 * control, whose ring() then fills frame by frame. Both widgets share flags with the table object,
 * looked up on each use because it may be null.
 */
#include "ludo_online/DiceScript.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "core/AudioFX.h"
#include "core/Format.h"
#include "core/GS.h"
#include "core/ScreenBus.h"
#include "ludo_online/LPlayUI.h"
#include "ludo_online/LudoArt.h"
#include "ludo_online/Ludo_ServerEvents.h"

DiceScript::DiceScript(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setScale(0);
}

void DiceScript::setScale(double s) {
    scale = s;
    setVisible(s > 0);
    update();
}

// The empty handler leaves the press accepted, so this widget gets the matching release. That
// release arrives even when the pointer has moved away, hence the rect check below.
void DiceScript::mousePressEvent(QMouseEvent*) {}
void DiceScript::mouseReleaseEvent(QMouseEvent* e) {
    if (rect().contains(e->position().toPoint()) && interactable) OnDiceClick();
}

void DiceScript::OnDiceClick() { emit tapped(); }

// Plays the local player's rolls as well as other seats'. A new roll replaces whatever is pending:
// the delayed roll, the stop timer and the running spin are each cancelled before their successors
// start.
void DiceScript::RotateOtherUserDice(int diceValue, bool isTimeOut) {
    _isTimeOut = isTimeOut;
    if (delayed_) Engine::get().stop(delayed_);
    delayed_ = 0;
    setScale(1.05);
    if (parentWidget()) parentWidget()->show();
    _diceValue = diceValue;
    Engine::get().cancelInvoke(this, "stopMyDaice");
    Engine::get().invoke(this, "stopMyDaice", diceStopTime, [this] { ShowDiceResult(_diceValue); });
    if (auto* t = Ludo_ServerEvents::table()) t->isdiceRotating = true;
    // -1 means still rolling and is the loop condition of spin(), so it has to be set before that
    // routine starts. The previous face stays in steps until the result is shown.
    animSteps = -1;
    if (spin_) Engine::get().stop(spin_);
    spin_ = Engine::get().start(this, spin(), "spin");
    if (AudioFX::Inst) AudioFX::Inst->DiceRoll();
    isRotateInDelay = false;
}

Routine DiceScript::spin() {
    breakRotate = false;
    double acc = 0;
    while (animSteps == -1 && !breakRotate) {
        scale = 1.05;
        acc += Engine::get().deltaTime();
        // The frame changes once more than changeRate has built up, and the rest is dropped: with
        // steps of 0.025 the third one (0.075) passes 0.06 and counting restarts from 0.
        if (acc > changeRate) {
            spinFrame = (spinFrame + 1) % 5;
            acc = 0;
            update();
        }
        co_await NextFrame{};
    }
}

void DiceScript::RotateOtherUserDiceAfterDelay(int value) {
    isRotateInDelay = true;
    if (delayed_) Engine::get().stop(delayed_);
    delayed_ = Engine::get().start(this, delayedRoll(value), "delayedRoll");
}

Routine DiceScript::delayedRoll(int value) {
    co_await WaitRealSeconds{2};
    // Cleared before the roll, because RotateOtherUserDice() stops any routine still recorded
    // here, and that would be this one.
    delayed_ = 0;
    RotateOtherUserDice(value, false);
}

// Ends the roll. steps and isdiceRotating are updated before resultShown() goes out, since
// listeners such as the table's pawn marking read the value from the dice. Cancelling the timer
// first keeps an early call from being followed by a second result.
void DiceScript::ShowDiceResult(int value) {
    Engine::get().cancelInvoke(this, "stopMyDaice");
    auto* t = Ludo_ServerEvents::table();
    if (t && t->isMyTurn) t->reRotate->Enable(true);
    setScale(1.05);
    steps = animSteps = value;
    if (t) t->isdiceRotating = false;
    update();
    emit resultShown();
    isRotateInDelay = false;
    if (delayed_) Engine::get().stop(delayed_);
    delayed_ = 0;
}

// Stops the spin without clearing steps, so the last face stays visible into the next turn.
void DiceScript::ResetDiceInit() {
    breakRotate = true;
    if (auto* t = Ludo_ServerEvents::table()) t->isdiceRotating = false;
    setScale(1.05);
    if (steps == -1) animSteps = -1;
    update();
}

void DiceScript::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // At the usual scale of 1.05 the face fills 90% of the shorter side: 100 pixels give 90.
    const double side = std::min(width(), height()) * 0.9 * scale / 1.05;
    const QRectF r(QPointF(width() / 2.0 - side / 2, height() / 2.0 - side / 2), QSizeF(side, side));
    const bool spinning = animSteps == -1 && spin_ && Engine::get().isRunning(spin_);
    if (spinning) LudoArt::paintDiceSpin(p, r, spinFrame, tint);
    else LudoArt::paintDice(p, r, steps >= 1 && steps <= 6 ? steps : 0, tint);
}

// ---------------------------------------------------------------- re-roll
Ludo_ReRotateDice::Ludo_ReRotateDice(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setScale(0);
    Engine::get().invoke(this, "firstFrame", 0, [this] {
        if (GS::Inst) setDiamonds(GS::Inst->session().player().diamond);
    });
    // The diamond balance the re-roll offer shows follows the server's pushes.
    ScreenBus::on(this, "UD", [this](const Json&, const Json&) {
        if (GS::Inst) setDiamonds(GS::Inst->session().player().diamond);
    });
}

void Ludo_ReRotateDice::setScale(double s) {
    scale = s;
    setVisible(s > 0);
}

void Ludo_ReRotateDice::setDiamonds(double balance) {
    diamonds = Format::number(balance);
    update();
}

// Closes and resets the offer first, so false, or a balance under 3, leaves it closed.
// isRotateOnce is armed when a local turn starts and used up here, so a second result in the same
// turn does not reopen the button. The tool tip appears with the first offer only.
void Ludo_ReRotateDice::Enable(bool value) {
    // The turn-clock warning stops once the roll is decided.
    if (auto* t = Ludo_ServerEvents::table(); t && t->localTimerSFX) t->localTimerSFX->Stop();
    const double balance = GS::Inst ? GS::Inst->session().player().diamond : 0;
    setDiamonds(balance);
    btnInteractable = false;
    toolTip = false;
    minimizedSeconds = 0;
    isProgress = false;
    if (ring_) Engine::get().stop(ring_);
    ring_ = 0;
    InitHomeIndicator = 0;
    update();
    if (!value || balance < 3) return;
    if (isRotateOnce) {
        isProgress = true;
        ring_ = Engine::get().start(this, ring(), "ring");
    }
    btnInteractable = isRotateOnce;
    isRotateOnce = false;
    if (!isShowToolTip) {
        toolTip = true;
        isShowToolTip = true;
    }
    update();
}

// Fills at 0.5 per second, so a full ring takes two seconds. Time spent minimized is added at the
// same rate: 1.5 seconds away adds 0.75.
Routine Ludo_ReRotateDice::ring() {
    while (isProgress) {
        if (minimizedSeconds > 0) {
            InitHomeIndicator += minimizedSeconds * 0.5;
            minimizedSeconds = 0;
        }
        InitHomeIndicator += Engine::get().deltaTime() * 0.5;
        if (InitHomeIndicator >= 1) {
            InitHomeIndicator = 1;
            toolTip = false;
            update();
            co_return;
        }
        update();
        co_await NextFrame{};
    }
}

void Ludo_ReRotateDice::onPause(bool paused) {
    if (paused) {
        lastMinimize = QDateTime::currentDateTimeUtc();
    } else if (lastMinimize.isValid()) {
        minimizedSeconds = lastMinimize.msecsTo(QDateTime::currentDateTimeUtc()) / 1000.0;
        // Cleared so that a second resume without a pause between them does not count the same gap
        // again.
        lastMinimize = {};
    }
}

void Ludo_ReRotateDice::press() {
    // One paid re-roll per turn: the first press closes the button, so a
    // double tap cannot send a second one.
    if (!btnInteractable) return;
    btnInteractable = false;
    update();
    emit reRollPressed();
}

void Ludo_ReRotateDice::mousePressEvent(QMouseEvent*) {}
void Ludo_ReRotateDice::mouseReleaseEvent(QMouseEvent* e) {
    if (rect().contains(e->position().toPoint())) press();
}

void Ludo_ReRotateDice::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(double(width()), height() * 0.78);
    const QRectF circle(width() / 2.0 - side / 2 + 3, 3, side - 6, side - 6);
    p.setPen(Qt::NoPen);
    p.setBrush(btnInteractable ? QColor(0x7b, 0x4d, 0xff) : QColor(0x55, 0x4d, 0x70));
    p.drawEllipse(circle);
    if (InitHomeIndicator > 0) {
        p.setPen(QPen(QColor(0xff, 0xd6, 0x6b), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at 90 degrees puts the ring's start at the top and the minus sign runs it
        // clockwise: a fill of 0.25 spans -1440.
        p.drawArc(circle, 90 * 16, -int(InitHomeIndicator * 360 * 16));
    }
    // A circular arrow: the re-roll sign.
    p.setPen(QPen(btnInteractable ? Qt::white : QColor(255, 255, 255, 120), 3, Qt::SolidLine, Qt::RoundCap));
    const QRectF inner = circle.adjusted(side * 0.28, side * 0.28, -side * 0.28, -side * 0.28);
    p.drawArc(inner, 30 * 16, 280 * 16);
    QFont f = font();
    f.setPixelSize(std::max(9, int(height() * 0.2)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x9a, 0xe6, 0xff));
    p.drawText(QRectF(0, side - 2, width(), height() - side + 2), Qt::AlignCenter,
               QString::fromUtf8("\u25C6 ") + diamonds);
}
