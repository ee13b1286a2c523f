/*
 * Draws a prize wheel and animates its spin. A click picks a random number of whole turns and
 * starts the SpinTheWheel routine, which moves the angle frame by frame, turns the final angle
 * into a slot and a prize, and schedules StopSpinning. The owner follows along through onLanded
 * and then onStopped. The angle z_ is shared by animation, slot lookup and painting, so the slot
 * table and the drawn slices have to describe the same layout.
 */
#include "wallet/SpinWheel.h"

#include <QDebug>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <cmath>

#include "core/Config.h"
#include "core/Format.h"
#include "core/GS.h"
#include "core/Theme.h"
#include "platform/Rng.h"

namespace {
// The wheel's own list until the server's replaces it: it fixes the slot angle.
const std::vector<qint64> kSceneList = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
// Used in turn by slot number modulo 4; entry 1 is the light one, which is why paintEvent writes
// its label in dark ink.
const QColor kSlotColors[] = {QColor(0xd9, 0x4f, 0x1e), QColor(0xff, 0xc8, 0x2e), QColor(0x2e, 0x9e, 0x3f),
                              QColor(0x1e, 0x6f, 0xc8)};
}  // namespace

SpinWheel::SpinWheel(QWidget* parent) : QWidget(parent) {
    setObjectName("SpinWheel");
    prize = kSceneList;
    // Ten entries give 36 degrees. SetPrizeText may replace the list later but leaves this angle
    // alone.
    anglePerItem = prize.empty() ? 0 : double(360 / int(prize.size()));
    setMinimumSize(Theme::px(260), Theme::px(260));
}

int SpinWheel::slotForAngle(double z) {
    // fmod keeps the sign of its input, so a negative angle needs one more turn: -10 becomes 350,
    // which is slot 0.
    z = std::fmod(z, 360.0);
    if (z < 0) z += 360;
    static const double upper[] = {54, 90, 126, 162, 198, 233, 270, 305, 342};
    // Slot 0 straddles the zero angle, so it owns both ends of the range. The other edges are
    // inclusive: 54 is slot 1, 54.1 is slot 2.
    if (z <= 17 || z > 342) return 0;
    for (int i = 0; i < 9; ++i)
        if (z <= upper[i]) return i + 1;
    return 0;
}

// Cubic ease-out: at half the time, 1 - 0.5^3 = 0.875 of the turn is done. The clamp keeps times
// outside 0..1 from overshooting.
double SpinWheel::animationCurve(double t) {
    t = std::clamp(t, 0.0, 1.0);
    // Fast at first, a long slow settle: the feel of a heavy wheel.
    return 1.0 - std::pow(1.0 - t, 3.0);
}

void SpinWheel::SetPrizeText() {
    if (GS::Inst && GS::Inst->config()) prize = GS::Inst->config()->prize;
    prizes_Text.clear();
    for (qint64 p : prize) prizes_Text.push_back("₹" + Format::number(double(p)));
    update();
}

void SpinWheel::setAngle(double z) {
    z_ = z;
    update();
}

void SpinWheel::OnSpinBtnClick() {
    if (spinning_) return;
    if (GS::Inst) GS::Inst->PlaySFX(0);
    if (spinBTN) spinBTN->setEnabled(false);
    const int r = Rng::global().range(20, 25);
    randomTime = r;
    const int bonus = GS::Inst ? GS::Inst->session().bonusSlot() : 0;
    // With ten prizes, bonus slot 3 and r = 20 this is 36 * 7 + 7200 = 7452 degrees; from angle 0
    // that comes to rest near 252, which slotForAngle reads as slot 7.
    const double maxAngle = anglePerItem * (int(prize.size()) - bonus) + 360.0 * r;
    Engine::get().start(this, SpinTheWheel(5.0 * r, maxAngle), "SpinTheWheel");
}

Routine SpinWheel::SpinTheWheel(double time, double maxAngle) {
    spinning_ = true;
    double timer = 0;
    const double s = z_;
    const double target = s + maxAngle;
    while (timer < time) {
        setAngle(animationCurve(timer / time) * target + s);
        // The timer runs at speed times the engine clock, so a time of 100 at speed 20 passes in 5
        // units of that clock.
        timer += Engine::get().deltaTime() * speed;
        co_await NextFrame{};
    }
    const int slot = slotForAngle(z_);
    index = slot;
    // The server's list may be shorter than the wheel's ten slots.
    if (slot < int(prize.size())) {
        prizeValue = prize[size_t(slot)];
    } else {
        qWarning() << "spin wheel: landed on slot" << slot << "of a list of" << prize.size();
        prizeValue = 0;
    }
    // The hook runs after index and prizeValue are set, so the owner can read both in it. The
    // wheel still counts as spinning until StopSpinning runs.
    if (onLanded) onLanded();
    Engine::get().invoke(this, "StopSpinning", 0.6, [this] { StopSpinning(); });
}

void SpinWheel::StopSpinning() {
    spinning_ = false;
    if (GS::Inst) GS::Inst->PlaySFX(2);
    if (onStopped) onStopped();
}

void SpinWheel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height()) - 8;
    const QPointF c(width() / 2.0, height() / 2.0);
    const double r = side / 2;
    // At least one slice, so an empty list does not divide by zero below.
    const int n = std::max<int>(1, int(prizes_Text.empty() ? prize.size() : prizes_Text.size()));
    const double step = 360.0 / n;
    p.save();
    p.translate(c);
    // The engine's angles turn anticlockwise; Qt's y points down.
    p.rotate(-z_);
    p.setPen(QPen(Theme::kPanelEdge, 3));
    p.setBrush(Theme::kBgBottom);
    p.drawEllipse(QPointF(0, 0), r, r);
    QFont f = Theme::font(15, true);
    p.setFont(f);
    for (int i = 0; i < n; ++i) {
        // Slot k sits 36*k degrees clockwise from the top, so turning the wheel
        // anticlockwise by about 36*k brings it under the pointer.
        const double mid = i * step;
        QPainterPath slice;
        slice.moveTo(0, 0);
        // Qt measures arcs anticlockwise from three o'clock, so 90 is the top. For slot 1 of ten
        // the arc runs from 36 to 72, centred 36 degrees clockwise of the top.
        slice.arcTo(QRectF(-r + 6, -r + 6, 2 * r - 12, 2 * r - 12), 90 - mid - step / 2, step);
        slice.closeSubpath();
        p.setPen(QPen(QColor(0x3a, 0x1a, 0x0a), 1.5));
        p.setBrush(kSlotColors[i % 4]);
        p.drawPath(slice);
        p.save();
        p.rotate(mid);
        p.setPen(i % 4 == 1 ? Theme::kInk : Theme::kOnDark);
        const QString label = i < int(prizes_Text.size()) ? prizes_Text[size_t(i)] : QString();
        p.drawText(QRectF(-r * 0.3, -r * 0.92, r * 0.6, r * 0.4), Qt::AlignHCenter | Qt::AlignTop, label);
        p.restore();
    }
    p.setBrush(Theme::kGold);
    p.setPen(QPen(Theme::kPanelEdge, 3));
    p.drawEllipse(QPointF(0, 0), r * 0.16, r * 0.16);
    // Drops the wheel's rotation and centring, so the pointer below stays still and uses widget
    // coordinates.
    p.restore();
    // The pointer at the top.
    QPainterPath ptr;
    ptr.moveTo(c.x() - 12, c.y() - r - 4);
    ptr.lineTo(c.x() + 12, c.y() - r - 4);
    ptr.lineTo(c.x(), c.y() - r + 22);
    ptr.closeSubpath();
    p.setBrush(Theme::kOnDark);
    p.setPen(QPen(Theme::kInk, 2));
    p.drawPath(ptr);
}
