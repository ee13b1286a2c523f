/*
 * Scatters 70 coloured bits at random and derives their positions from one progress value, t_:
 * play() tweens step() from 0 to 1, and every step repaints.
 */
#include "ludo_online/Confetti.h"

#include <QPainter>
#include <cmath>

#include "ludo_online/TableLook.h"
#include "platform/Engine.h"
#include "platform/Rng.h"

Confetti::Confetti(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int i = 0; i < 70; ++i)
        bits_.push_back({Rng::global().range(0.0, 1.0), Rng::global().range(-0.6, 0.0), Rng::global().range(0.25, 0.55),
                         Rng::global().range(0, 4)});
}

void Confetti::step(double t) {
    t_ = t;
    update();
}

void Confetti::play(double seconds) {
    if (parentWidget()) setGeometry(parentWidget()->rect());
    show();
    raise();
    Engine::get().cancelTweens(this);
    Engine::get().tween(this, 0, 1, seconds).onUpdate([this](double t) { step(t); }).onComplete([this] { hide(); });
}

void Confetti::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (const Bit& b : bits_) {
        // A bit starting at -0.6 with speed 0.25 ends at -0.6 + 0.75 = 0.15 of the height; one
        // starting at 0 with speed 0.55 ends at 1.65, past the lower edge.
        const double y = (b.y + b.speed * t_ * 3) * height();
        if (y < 0 || y > height()) continue;
        const double x = b.x * width() + std::sin(t_ * 9 + b.x * 20) * 8;
        p.fillRect(QRectF(x, y, 6, 10), look::seatColor(b.colour));
    }
}
