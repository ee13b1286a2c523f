// The dashboard's reward flight: coins or diamonds fly from the middle of the
// screen to their balance while the balance counts up to the server's figure.
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "core/Curve.h"
#include "core/Format.h"
#include "core/GS.h"
#include "core/Theme.h"
#include "lobby/DashboardUI.h"
#include "lobby/LobbyArt.h"
#include "platform/Engine.h"

namespace {
// A sprite of the bonus flight: a picture that shrinks and turns about its
// vertical axis while it moves.
class FlightSprite : public QWidget {
public:
    FlightSprite(QWidget* parent, QPixmap pm) : QWidget(parent), pm_(std::move(pm)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(pm_.size());
    }
    void place(QPointF centre) { move(int(centre.x() - width() / 2.0), int(centre.y() - height() / 2.0)); }
    double scale = 1, yaw = 0;  // yaw in degrees

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const double w = width() * scale * std::max(0.05, std::fabs(std::cos(yaw * M_PI / 180.0)));
        const double h = height() * scale;
        p.drawPixmap(QRectF((width() - w) / 2, (height() - h) / 2, w, h), pm_, pm_.rect());
    }

private:
    QPixmap pm_;
};
}  // namespace

void DashboardUI::CollectValueUpdate(double v) {
    (_isChipsAnim ? _userChip : _userDiamonds)->setText(Format::number(std::trunc(v)));
}

void DashboardUI::PathAnimation(int coin, bool isChips) {
    if (coin < 1 || !GS::Inst) return;
    if (_freeCoins.empty()) buildPaths();
    _isChipsAnim = isChips;
    const int kind = isChips ? 0 : 1;
    // The stored balance is the one truth the label shows. A "UC" or "UD" that
    // came before this reply already credited the bonus; otherwise it is credited
    // here at once, and a later push replaces it with the server's figure.
    Session& session = GS::Inst->session();
    const double balance = isChips ? session.player().chips : session.player().diamond;
    const double asked = askedAt_[kind];
    askedAt_[kind] = -1;
    double from = balance, to = balance + coin;
    // Counting before the credit: the header it raises leaves the counting label alone.
    countingUp_[kind] = true;
    if (asked >= 0 && balance >= asked + coin) {  // already credited
        from = asked;
        to = balance;
    } else if (isChips) {
        session.setChips(to);
    } else {
        session.setDiamonds(to);
    }
    countUp_[kind].cancel();  // a second reward takes the label over from the first
    countUp_[kind] =
        Engine::get()
            .tween(this, from, to, 2.0)
            .onUpdate([this, isChips](double v) {
                _isChipsAnim = isChips;
                CollectValueUpdate(v);
            })
            .onComplete([this, kind, isChips] {
                countingUp_[kind] = false;
                const auto& now = GS::Inst->session().player();
                (isChips ? _userChip : _userDiamonds)->setText(Format::number(isChips ? now.chips : now.diamond));
            });
    Engine::get().start(this, CoinCollectAnimation(isChips), "CoinCollectAnimation");
}

void DashboardUI::buildPaths() {
    // Each path starts in the middle of the screen, swings out and lands on its balance.
    auto pathTo = [this](QLabel* target, double swing) {
        const QPointF start(width() * 0.5, height() * 0.55);
        const QPointF end = target->mapTo(this, QPointF(target->width() / 2.0, target->height() / 2.0));
        const std::vector<QPointF> markers{start, QPointF(width() * swing, height() * 0.45),
                                           QPointF(end.x(), end.y() + height() * 0.25), end};
        return Curve::points(markers, 20);
    };
    _freeCoins = pathTo(_userChip, 0.1);
    _freeDiamonds = pathTo(_userDiamonds, 0.9);
}

Routine DashboardUI::CoinCollectAnimation(bool isChips) {
    for (int left = 14; left > 0; --left) {
        launchSprite(isChips);
        co_await WaitSeconds{0.1};
    }
}

void DashboardUI::launchSprite(bool isChips) {
    const std::vector<QPointF> path = isChips ? _freeCoins : _freeDiamonds;
    if (path.empty()) return;
    auto* s = new FlightSprite(this, isChips ? LobbyArt::coin(Theme::px(34)) : LobbyArt::diamond(Theme::px(34)));
    // Every sprite leaves from the first coin marker, diamonds too.
    s->place(_freeCoins.front());
    s->show();
    s->raise();
    std::erase_if(sprites_, [](const QPointer<QWidget>& p) { return p.isNull(); });
    sprites_.push_back(s);
    auto& eng = Engine::get();
    eng.tween(s, 0, 1, 2.0).ease(Ease::OutExpo).onUpdate([s, path](double t) {
        const double pos = t * (path.size() - 1);
        const int i = std::min(int(pos), int(path.size()) - 2);
        const double f = pos - i;
        s->place(path[i] + (path[i + 1] - path[i]) * f);
    });
    eng.tween(s, 1, 0.35, 2.0)
        .ease(Ease::OutExpo)
        .onUpdate([s](double v) {
            s->scale = v;
            s->update();
        })
        .onComplete([s] { s->deleteLater(); });
    eng.tween(s, 0, 80, 0.4).ease(Ease::InExpo).onUpdate([s](double v) { s->yaw = v; }).onComplete([s] {
        Engine::get().tween(s, s->yaw, 0, 0.8).ease(Ease::OutExpo).onUpdate([s](double v) { s->yaw = v; });
    });
}

int DashboardUI::flyingSprites() const {
    int n = 0;
    for (const auto& s : sprites_) n += !s.isNull();
    return n;
}
