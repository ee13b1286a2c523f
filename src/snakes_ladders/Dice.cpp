#include "snakes_ladders/Dice.h"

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
    Inst = this;
    setObjectName("dice");
    setAttribute(Qt::WA_TranslucentBackground);
    tint = SnakeArt::seatColour(0);
}

Dice::~Dice() {
    if (Inst == this) Inst = nullptr;
}

void Dice::mouseReleaseEvent(QMouseEvent* e) {
    if (rect().contains(e->position().toPoint())) table_->OnUIClick("diceClick");
}

void Dice::OnDiceClick() {
    if (table_->isMyTurn && !table_->isDiceRotateComplete) AutoRotateDice();
}

void Dice::AutoRotateDice() {
    if (!table_->isMyTurn || table_->isDiceRotateComplete) return;
    HideToolTip();
    table_->isDiceRotateComplete = true;
    Ui::send("rotateDice", Json::array());
}

bool Dice::spinning() const { return spins_ > 0; }

void Dice::RollTheDice(int diceValue, int si, int saveMove, bool autoMove) {
    Engine::get().start(this, roll(diceValue, si, saveMove, autoMove), "RollTheDice");
}

Routine Dice::roll(int diceValue, int si, int saveMove, bool autoMove) {
    table_->isDiceRotateComplete = true;
    HideToolTip();
    if (AudioFX::Inst && GS::Inst && GS::Inst->isSound) AudioFX::Inst->DiceRoll();
    ++spins_;
    for (int i = 0; i < kSpinFrames; ++i) {
        rollingFrame = Rng::global().range(0, 6);
        update();
        co_await WaitSeconds{kSpinFrame};
    }
    --spins_;
    rollingFrame = -1;
    face = diceValue;
    update();
    if (auto* b = table_->board) b->MovePlayer(si, diceValue, saveMove, table_->reportsFor(si, autoMove));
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
    const double side = std::min(width(), height()) * 0.9;
    const QRectF r((width() - side) / 2, (height() - side) / 2, side, side);
    if (rollingFrame >= 0) LudoArt::paintDiceSpin(p, r, rollingFrame % 5, tint);
    else LudoArt::paintDice(p, r, face, tint);
}
