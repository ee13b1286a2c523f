/*
 * Turns a tap into a roll request, and arriving rolls into a spin followed by a board move. Both
 * halves set the table's isDiceRotateComplete, and the tap half refuses while it is true.
 * RollTheDice fills pending_, one rollAll routine drains it, and paintEvent draws whatever
 * rollingFrame and face hold at that moment.
 */
#include "snakes_ladders/Dice.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>

#include "core/AudioFX.h"
#include "core/GS.h"
#include "core/UiServices.h"
#include "ludo_online/LudoArt.h"
#include "platform/Rng.h"
#include "snakes_ladders/SnakeLadderArt.h"
#include "snakes_ladders/SnakeLadder_GameControl.h"
#include "snakes_ladders/SnakeLadder_PlayUI.h"

Dice::Dice(SnakeLadder_PlayUI* table, QWidget* parent) : QWidget(parent), table_(table) {
    setObjectName("dice");
    setAttribute(Qt::WA_TranslucentBackground);
    tint = SnakeArt::seatColour(0);
}

Dice::~Dice() = default;

void Dice::mouseReleaseEvent(QMouseEvent* e) {
    // Qt sends the release to the widget that took the press, so a press dragged off the dice and
    // let go elsewhere is not a click.
    if (rect().contains(e->position().toPoint())) table_->onButton("diceClick");
}

void Dice::OnDiceClick() {
    // On a suspect link the tap sends nothing and the dice stays ready.
    if (table_->isMyTurn && !table_->isDiceRotateComplete && Ui::moveMayGo()) AutoRotateDice();
}

void Dice::AutoRotateDice() {
    if (!table_->isMyTurn || table_->isDiceRotateComplete) return;
    HideToolTip();
    // Set before sending, so a second tap fails the check above and cannot ask twice.
    table_->isDiceRotateComplete = true;
    Ui::send("rotateDice", Json::array());
}

bool Dice::spinning() const { return spinning_; }

void Dice::RollTheDice(int diceValue, int si, int saveMove, bool autoMove) {
    // Rolls are shown in the order they came; a flood beyond the bound is dropped.
    if (pending_.size() >= kMaxPending) {
        qWarning() << "snakes: roll dropped, the dice is behind";
        return;
    }
    pending_.push_back({diceValue, si, saveMove, autoMove});
    if (!spinning()) Engine::get().start(this, rollAll(), "RollTheDice");
}

Routine Dice::rollAll() {
    spinning_ = true;
    while (!pending_.empty()) {
        // A copy, because pop_front destroys the element and later rolls may be queued during the
        // waits below.
        const Pending r = pending_.front();
        pending_.pop_front();
        table_->isDiceRotateComplete = true;
        HideToolTip();
        if (AudioFX::Inst && GS::Inst && GS::Inst->settings().sound()) AudioFX::Inst->DiceRoll();
        // 11 frames of 0.01 s make a spin of about 0.11 s.
        for (int i = 0; i < kSpinFrames; ++i) {
            rollingFrame = Rng::global().range(0, 6);
            update();
            co_await WaitSeconds{kSpinFrame};
        }
        // Must go back to -1 before the repaint, as paintEvent prefers the spin picture while it
        // is 0 or more.
        rollingFrame = -1;
        face = r.value;
        update();
        if (auto* b = table_->board) b->MovePlayer(r.si, r.value, r.movePos, table_->reportsFor(r.si, r.autoMove));
    }
    spinning_ = false;
}

void Dice::SetDiceColor(int si) {
    tint = SnakeArt::seatColour(si);
    update();
}

void Dice::ShowToolTip(bool value) { table_->setToolTip(!value); }
void Dice::HideToolTip() { table_->setToolTip(false); }

void Dice::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Centred with a margin: a 100 x 80 widget gives side 72 at (14, 4).
    const double side = std::min(width(), height()) * 0.9;
    const QRectF r((width() - side) / 2, (height() - side) / 2, side, side);
    if (rollingFrame >= 0) LudoArt::paintDiceSpin(p, r, rollingFrame % 5, tint);
    else LudoArt::paintDice(p, r, face, tint);
}
