/*
 * Plays dice rolls as pawn walks on the painted board. MovePlayer checks a roll and queues it,
 * next starts one play routine at a time, and play asks SnakeRules for the path, steps the pawn
 * along it, reports the cell it reached and calls next again. Pawns keep their places as fractions
 * of the board square, and placePawn turns these into pixels, so a resize needs no change to the
 * game state. Tweens write pos and scale on a pawn, so code that puts a pawn back or spreads a
 * shared cell cancels them first.
 */
#include "snakes_ladders/SnakeLadder_GameControl.h"

#include <QDebug>
#include <QPainter>
#include <cmath>

#include "platform/Rng.h"
#include "snakes_ladders/SnakeLadderArt.h"

namespace {
// Rolls waiting behind a running walk; a flood beyond this is dropped.
constexpr std::size_t kMaxQueued = 16;
// Where pawns sharing a cell stand, in cells from its centre, and how small.
const QPointF kShared[4] = {{-0.22, -0.2}, {0.22, -0.2}, {-0.22, 0.2}, {0.22, 0.2}};
constexpr double kSharedScale = 0.8;

// The burst on the last cell: sparks thrown out and falling, on the engine clock.
class Burst : public QWidget {
public:
    // The burst is a child of the board and covers it whole, lets clicks through and deletes
    // itself when its 1.2 second tween ends, so the caller keeps no pointer.
    Burst(QWidget* parent, QPointF centre, QColor colour) : QWidget(parent), c_(centre), colour_(colour) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(parent->rect());
        for (int i = 0; i < 150; ++i)
            sparks_.push_back({Rng::global().range(0.0, 2 * M_PI), Rng::global().range(0.3, 1.0)});
        show();
        Engine::get()
            .tween(this, 0, 1, 1.2)
            .onUpdate([this](double t) {
                t_ = t;
                update();
            })
            .onComplete([this] { deleteLater(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double reach = width() * 0.25;
        for (const Spark& s : sparks_) {
            const double d = reach * s.speed * t_;
            // The straight throw grows with time and the fall with its square: at t_ = 1 a spark
            // of speed 1 is a quarter of the width out and has dropped a further tenth of the
            // width.
            const QPointF at = c_ + QPointF(std::cos(s.angle) * d, std::sin(s.angle) * d + reach * 0.4 * t_ * t_);
            QColor c = s.speed > 0.7 ? QColor(0xff, 0xd6, 0x2e) : colour_;
            c.setAlphaF(std::max(0.0, 1 - t_));
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawEllipse(at, 2.5, 2.5);
        }
    }

private:
    struct Spark {
        double angle, speed;
    };
    QPointF c_;
    QColor colour_;
    std::vector<Spark> sparks_;
    double t_ = 0;
};
}  // namespace

// ------------------------------------------------------------ one pawn
FollowThePath::FollowThePath(SnakeLadder_GameControl* board, int s) : QWidget(board), seat(s), board_(board) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // reset runs before the board stores this pawn in playersTokenList, so it must not look the
    // pawn up there.
    reset();
}

void FollowThePath::reset() {
    Engine::get().cancelTweens(this);
    walking = false;
    setWaypointIndex(0);
    scale = 1;
    pos = lastPosition = board_->startPoint(seat);
    board_->placePawn(this);
}

void FollowThePath::SetRejoinData(int move) {
    if (move < 1) return;
    Engine::get().cancelTweens(this);
    walking = false;
    move = std::min(move, SnakeRules::kCells);
    pos = lastPosition = board_->cellPoint(move);
    setWaypointIndex(move);
    board_->placePawn(this);
}

// The punch (0.12 s up, 0.1 s down) and the move (0.03 s delay, 0.22 s travel) both end within the
// 0.25 s of kStep, so play can start the next step after one wait. What is left of the previous
// step is cancelled first.
void FollowThePath::stepTo(QPointF to) {
    Engine::get().cancelTweens(this);
    Engine::get()
        .tween(this, 1.0, 1.2, 0.12)
        .onUpdate([this](double v) {
            scale = v;
            board_->placePawn(this);
        })
        .onComplete([this] {
            Engine::get().tween(this, 1.2, 1.0, 0.1).onUpdate([this](double v) {
                scale = v;
                board_->placePawn(this);
            });
        });
    // Copied, because the update below overwrites pos on its way.
    const QPointF from = pos;
    Engine::get().tween(this, 0, 1, 0.22).delay(0.03).ease(Ease::OutQuad).onUpdate([this, from, to](double t) {
        pos = from + (to - from) * t;
        board_->placePawn(this);
    });
    lastPosition = to;
}

void FollowThePath::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QSizeF s = board_->pawnSize() * scale;
    const QRectF r((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height());
    SnakeArt::paintPawn(p, r, seat, TurnIndicator);
}

// ------------------------------------------------------------ the board
SnakeLadder_GameControl::SnakeLadder_GameControl(QWidget* parent, bool miniature)
    : QWidget(parent), miniature_(miniature) {
    setObjectName(miniature ? "miniBoard" : "board");
    for (int si = 0; si < 4; ++si) playersTokenList[size_t(si)] = new FollowThePath(this, si);
}

SnakeLadder_GameControl::~SnakeLadder_GameControl() = default;

QRectF SnakeLadder_GameControl::boardRect() const {
    // The square on top, a strip for the start positions below it.
    const double side = std::min(double(width()), height() / 1.1);
    // A 220 by 220 widget gives a side of 200 with 10 free on the left and right, and leaves 20
    // below for the strip.
    return {(width() - side) / 2, 0, side, side};
}

QPointF SnakeLadder_GameControl::toPixels(QPointF f) const {
    const QRectF r = boardRect();
    return {r.left() + f.x() * r.width(), r.top() + f.y() * r.height()};
}

QPointF SnakeLadder_GameControl::cellPoint(int cell) const { return SnakeRules::cellCentre(cell); }

// Seats stand at x 0.06, 0.15, 0.24 and 0.33 and y 1.05, the middle height of the strip that
// paintEvent draws from 1.01 to 1.09.
QPointF SnakeLadder_GameControl::startPoint(int si) const { return {0.06 + 0.09 * si, 1.05}; }

QSizeF SnakeLadder_GameControl::pawnSize() const {
    // The small board's pawns are drawn larger than a cell's share so they stay easy to find.
    const double cell = boardRect().width() / 10.0 * (miniature_ ? 1.5 : 1.0);
    return {cell * 0.62, cell * 0.84};
}

void SnakeLadder_GameControl::placePawn(FollowThePath* p) {
    const QSizeF s = pawnSize() * 1.6;  // room for the punch and the glow
    const QPointF c = toPixels(p->pos);
    p->setGeometry(QRectF(c.x() - s.width() / 2, c.y() - s.height() / 2, s.width(), s.height()).toRect());
    p->update();
}

void SnakeLadder_GameControl::resizeEvent(QResizeEvent*) {
    cache_ = QImage();
    for (auto* p : playersTokenList) placePawn(p);
}

void SnakeLadder_GameControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF r = boardRect();
    const qreal dpr = devicePixelRatioF();
    // The size is compared in device pixels, so a screen with another pixel ratio also forces a
    // repaint of the art.
    if (cache_.size() != size() * dpr) {
        // The board art is painted once per size.
        cache_ = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
        cache_.setDevicePixelRatio(dpr);
        cache_.fill(Qt::transparent);
        QPainter cp(&cache_);
        const double m = r.width() * 0.012;
        SnakeArt::paintBoard(cp, r.adjusted(m, m, -m, -m));
        if (!miniature_) {
            // The start strip.
            cp.setRenderHint(QPainter::Antialiasing);
            const QRectF strip(r.left(), r.bottom() + r.width() * 0.01, r.width() * 0.4, r.width() * 0.08);
            cp.setPen(Qt::NoPen);
            cp.setBrush(QColor(0, 0, 0, 70));
            cp.drawRoundedRect(strip, strip.height() / 2, strip.height() / 2);
        }
    }
    p.drawImage(0, 0, cache_);
}

int SnakeLadder_GameControl::cellOf(int si) const {
    return si >= 0 && si < 4 ? playersTokenList[size_t(si)]->waypointIndex : 0;
}

void SnakeLadder_GameControl::TurnIndicator(int si) {
    for (int i = 0; i < 4; ++i) {
        auto* p = playersTokenList[size_t(i)];
        p->TurnIndicator = i == si;
        p->update();
    }
    if (si >= 0 && si < 4) playersTokenList[size_t(si)]->raise();
}

void SnakeLadder_GameControl::LeaveUser(int si) {
    if (si < 0 || si > 3) return;
    playersTokenList[size_t(si)]->reset();
    playersStartWaypointList[size_t(si)] = 0;
    ReArrangePieceInSameNumber();
}

void SnakeLadder_GameControl::ResetBoard() {
    queue_.clear();
    // The stopped routine no longer reaches its call to next, so running_ is cleared by hand;
    // otherwise MovePlayer would go on queueing behind a walk that has ended. The stop comes
    // before the pawns are reset, or the walk could move one again.
    if (running_) Engine::get().stop(running_);
    running_ = 0;
    for (auto* p : playersTokenList) p->reset();
    playersStartWaypointList = {0, 0, 0, 0};
    TurnIndicator(-1);
}

void SnakeLadder_GameControl::SetRejoinData(int si, int movePos) {
    if (si < 0 || si > 3) return;
    auto* p = playersTokenList[size_t(si)];
    p->SetRejoinData(movePos);
    // Stored 0-based: cell 21 gives 20, and a pawn off the board gives 0.
    playersStartWaypointList[size_t(si)] = std::max(0, p->waypointIndex - 1);
    ReArrangePieceInSameNumber();
}

void SnakeLadder_GameControl::ReArrangePieceInSameNumber() {
    std::vector<std::vector<FollowThePath*>> groups;
    for (auto* p : playersTokenList) {
        if (p->walking) continue;
        bool placed = false;
        // Pawns off the board share index 0 but stand at different start points, so they are not
        // grouped.
        if (p->waypointIndex >= 1)
            for (auto& g : groups)
                if (g.front()->waypointIndex == p->waypointIndex) {
                    g.push_back(p);
                    placed = true;
                    break;
                }
        if (!placed) groups.push_back({p});
    }
    for (auto& g : groups) {
        if (g.front()->waypointIndex < 1) continue;
        const QPointF centre = cellPoint(g.front()->waypointIndex);
        for (std::size_t j = 0; j < g.size(); ++j) {
            FollowThePath* p = g[j];
            Engine::get().cancelTweens(p);
            if (g.size() == 1) {
                p->pos = p->lastPosition = centre;
                p->scale = 1;
            } else {
                // kShared is in cells and a cell is a tenth of the board, so -0.22 becomes -0.022
                // in board fractions.
                p->pos = centre + kShared[j % 4] / 10.0;
                p->scale = kSharedScale;
            }
            placePawn(p);
        }
    }
}

void SnakeLadder_GameControl::MovePlayer(int seat, int roll, int movePos, bool reports) {
    if (seat < 0 || seat > 3 || roll < 1 || roll > 6) return;
    // The running move has left the queue already, so sixteen rolls can wait behind it.
    if (queue_.size() >= kMaxQueued) {
        qWarning() << "snakes: roll dropped, too many waiting";
        return;
    }
    queue_.push_back({seat, roll, movePos, reports});
    if (!running_) next();
}

void SnakeLadder_GameControl::next() {
    running_ = 0;
    if (queue_.empty()) return;
    const Pending m = queue_.front();
    queue_.pop_front();
    running_ = Engine::get().start(this, play(m), "move");
}

void SnakeLadder_GameControl::report(const Pending& m, int cell) {
    if (m.reports && onReport) onReport(cell);
}

// Starts from the cell the pawn stands on when its turn in the queue comes, so successive rolls
// add up. From 2, a 6 walks cells 3 to 8 in six steps, then slides up the ladder to 55 in a
// seventh. A roll that cannot be used, such as a 5 from 98, moves nothing but still goes through
// report and passes on to the next.
Routine SnakeLadder_GameControl::play(Pending m) {
    FollowThePath* pawn = playersTokenList[size_t(m.seat)];
    const int w = pawn->waypointIndex;
    const SnakeRules::Move mv = SnakeRules::move(w, m.roll);
    playersStartWaypointList[size_t(m.seat)] = std::max(0, w - 1);
    double settle = 0.1;
    // mv also holds a path for this roll, so the test has to come before mv.moved(). With another
    // movePos the pawn walks onto cell 1 as an ordinary step.
    if (w == 0 && m.roll == 1 && m.movePos == 1) {
        // The server puts the pawn on the board: no walk.
        pawn->pos = pawn->lastPosition = cellPoint(1);
        pawn->setWaypointIndex(1);
        placePawn(pawn);
        ReArrangePieceInSameNumber();
    } else if (mv.moved()) {
        // While walking is set, ReArrangePieceInSameNumber leaves this pawn alone, so a
        // rearrangement for another seat does not cancel its step.
        pawn->walking = true;
        pawn->raise();
        const int walkCells = int(mv.path.size()) - (mv.slide != SnakeRules::Slide::None ? 1 : 0);
        for (int i = 0; i < walkCells; ++i) {
            pawn->stepTo(cellPoint(mv.path[size_t(i)]));
            pawn->setWaypointIndex(mv.path[size_t(i)]);
            co_await WaitSeconds{kStep};
        }
        if (mv.slide != SnakeRules::Slide::None) {
            if (onSound) onSound(mv.slide == SnakeRules::Slide::Ladder ? 2 : 1);
            pawn->stepTo(cellPoint(mv.end));
            pawn->setWaypointIndex(mv.end);
            co_await WaitSeconds{kStep};
            settle = 0.3;
        }
        pawn->walking = false;
        pawn->pos = pawn->lastPosition = cellPoint(mv.end);
        pawn->scale = 1;
        placePawn(pawn);
    }
    playersStartWaypointList[size_t(m.seat)] = std::max(0, pawn->waypointIndex - 1);
    report(m, pawn->waypointIndex);
    // Without the moved test a further roll for a pawn already on the last cell would set off the
    // burst again.
    if (pawn->waypointIndex == SnakeRules::kCells && mv.moved()) blast(pawn);
    // Pawns sharing a cell spread out once the pawn has come to rest.
    co_await WaitSeconds{settle};
    ReArrangePieceInSameNumber();
    next();
}

void SnakeLadder_GameControl::blast(FollowThePath* p) {
    ++blasts_;
    new Burst(this, toPixels(p->pos), SnakeArt::seatColour(p->seat));
}
