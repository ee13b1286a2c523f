/*
 * Draws one pawn as a widget over the Ludo board and animates its moves; a second widget paints
 * the fading glows it leaves. Placement is kept in board units (pos_, size_, scale_), and relayout
 * turns it into pixels. A move starts in MoveKukri, which has LudoRules plan it, then runs through
 * tween callbacks: NormalMove goes leg by leg and LastMove ends it, with startKillWalk in between
 * when a pawn is captured. The table's ispinMoving is set at the start and cleared in LastMove, so
 * a path through a move has to reach LastMove.
 */
#include "ludo_online/PinCell.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "core/AudioFX.h"
#include "core/GS.h"
#include "ludo_online/DiceScript.h"
#include "ludo_online/LPlayUI.h"
#include "ludo_online/LPlayer.h"
#include "ludo_online/LudoArt.h"
#include "ludo_online/LudoBoard.h"
#include "ludo_online/LudoRules.h"
#include "ludo_online/Ludo_ServerEvents.h"

namespace {
// Pawn sizes in board units: kBase while it stands in its base, kAlone once it is on the path.
const QSizeF kBase{35, 40}, kAlone{38, 44};

QPointF lerp(QPointF a, QPointF b, double t) { return a + (b - a) * t; }

// Position at fraction t of a walk over `pts`, each leg taking the same time.
QPointF alongPolyline(const std::vector<QPointF>& pts, double t) {
    if (pts.empty()) return {};
    if (pts.size() == 1 || t <= 0) return pts.front();
    if (t >= 1) return pts.back();
    // With 4 points and t = 0.5, f is 1.5: leg 1, half way from pts[1] to pts[2].
    const double f = t * double(pts.size() - 1);
    const size_t i = size_t(f);
    return lerp(pts[i], pts[std::min(i + 1, pts.size() - 1)], f - double(i));
}
}  // namespace

PinCell::PinCell(LudoBoardView* board, QWidget* layer) : QWidget(layer), board_(board) {
    setAttribute(Qt::WA_TranslucentBackground);
    // The board hit-tests taps: a pawn drawn on top must not swallow them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    show();
}

void PinCell::setBoardPos(const QPointF& p) {
    pos_ = p;
    relayout();
}
void PinCell::setBoardSize(const QSizeF& s) {
    size_ = s;
    relayout();
}
void PinCell::setScale(double s) {
    scale_ = s;
    relayout();
}
// laidOut_ lets the first call through even when the position and size equal the members' initial
// values; otherwise the widget would keep its default geometry.
void PinCell::place(const QPointF& p, const QSizeF& s) {
    // Every other input of the layout lays the pawn out when it changes.
    if (laidOut_ && p == pos_ && s == size_) return;
    pos_ = p;
    size_ = s;
    relayout();
}

// Local y points up while board y points down, hence the sign change: a local y of 4 ends 4 units
// above the cell's centre. A null cell leaves the pawn where it is.
void PinCell::placeOn(const BoardCell* cell, QPointF local, QSizeF size) {
    if (!cell) return;
    place(cell->center() + QPointF(local.x(), -local.y()), size);
}

// Turns the placement into a pixel rectangle centred on pos_. At 2 pixels a unit, a 35 x 40 pawn
// covers 70 x 80 pixels, or 94.5 x 108 before rounding with the indicator on.
void PinCell::relayout() {
    if (!board_) return;
    const double u = board_->unit();
    // The indicator halo needs room around the pawn.
    const double grow = pawnIndicatorObj ? 1.35 : 1.0;
    const double w = size_.width() * scale_ * u * grow, h = size_.height() * scale_ * u * grow;
    const double x = pos_.x() * u - w / 2, y = pos_.y() * u - h / 2;
    // The pixels the pawn covers, in whole pixels.
    const int left = int(std::floor(x)), top = int(std::floor(y));
    // Added after the rounding, so the offset shifts the widget without changing its width or
    // height.
    const QPoint offset = board_->pawnOffset();
    const QRect at(left + offset.x(), top + offset.y(), int(std::ceil(x + w)) - left, int(std::ceil(y + h)) - top);
    laidOut_ = true;
    // A turn lays out all sixteen pawns, most of them where they stand.
    if (at == geometry()) return;
    setGeometry(at);
    update();
}

void PinCell::setIndicator(bool on) {
    if (pawnIndicatorObj == on) return;
    pawnIndicatorObj = on;
    relayout();
}

// Maps a pawn index to its cell. movePath[0] is the base cell, so index v lies at v + 1: -1 gives
// movePath[0] and 0 gives movePath[1]. Index 57, or one past the path's end, gives the last home
// lane cell, or null without a lane.
const BoardCell* PinCell::cellOfIndex(int v) const {
    if (v == 57 || v + 1 >= int(_pawn.movePath.size()))
        return _pawn.homeLockMovePath.empty() ? nullptr : _pawn.homeLockMovePath.back();
    return _pawn.movePath[size_t(std::max(v, -1) + 1)];
}

// The same spot that placeOn reaches with a local offset of {0, 4}, so a walking pawn and a placed
// one line up on a cell.
QPointF PinCell::walkPoint(const BoardCell* c) const { return c ? c->center() - QPointF(0, 4) : pos_; }

void PinCell::InitPawn(const PIN& pawn, int initPos) {
    _pawn = pawn;
    // initPos counts from the base as 0, one more than a pawn index: 0 becomes -1, the base cell.
    // The size below follows the record's own pawnIndex, not initPos.
    sourceRect = cellOfIndex(initPos - 1);
    targetRect = sourceRect;
    placeOn(sourceRect, {0, 4}, _pawn.pawnIndex == -1 ? kBase : kAlone);
    pawnIndicatorObj = false;
    setObjectName(userTypeName(_pawn.pawnType) + QString::number(_pawn.pawnNumber));
    acceptsTaps = GS::Inst && _pawn.seatIndex == GS::Inst->session().player().si;
}

void PinCell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    if (pawnIndicatorObj) {
        // A halo that breathes while the pawn may be moved.
        const double k = 0.5 + 0.5 * std::sin(Engine::get().realTime() * 7);
        const QRectF halo = r.adjusted(r.width() * 0.05, r.height() * (0.35 - 0.05 * k), -r.width() * 0.05,
                                       -r.height() * (0.02 - 0.02 * k));
        p.setPen(QPen(QColor(255, 255, 255, 230), std::max(2.0, r.width() * 0.08)));
        p.setBrush(QColor(255, 255, 255, int(60 + 60 * k)));
        p.drawEllipse(halo);
    }
    // Undoes the growth relayout gave the widget, so the pawn keeps its size inside the halo's
    // room. The factor must stay equal to the one in relayout.
    const double grow = pawnIndicatorObj ? 1.35 : 1.0;
    const QSizeF inner(r.width() / grow, r.height() / grow);
    LudoArt::drawPawn(p, QRectF(r.center() - QPointF(inner.width() / 2, inner.height() / 2), inner), _pawn.pawnType,
                      devicePixelRatioF());
}

// Marks the table as busy and brings the pawn to its walking size and spot, on top of its
// siblings. LastMove clears the mark.
void PinCell::TapMoved() {
    if (auto* t = Ludo_ServerEvents::table()) t->ispinMoving = true;
    place(walkPoint(sourceRect), kAlone);
    raise();
}

// killList may hold pawns that share the target cell without being captured, so the move type
// decides as well. The result is null if the captured widget has been destroyed.
PinCell* PinCell::victim() const {
    return _move == MoveType::Kill && !killList.empty() ? killList.front().data() : nullptr;
}

// Plans the move, then starts its animation and returns without waiting for it. pawnIndex takes
// its final value at once, while sourceRect stays on the old cell until LastMove. A rejected move
// returns before pawnIndex or the table's ispinMoving is touched.
bool PinCell::MoveKukri(const std::optional<PawnPositions>& dvp) {
    auto* t = Ludo_ServerEvents::table();
    if (!t || _pawn.movePath.size() < 58) return false;
    _move = MoveType::Normal;
    _movePath.clear();
    _killPath.clear();
    killList.clear();
    const int p = _pawn.pawnIndex;
    const int s = t->dice->steps;
    LPlayer* v = nullptr;
    for (auto* lp : t->seats)
        if (lp && lp->_playerData.userType == _pawn.pawnType) v = lp;
    const bool quick = Ludo_ServerEvents::Inst && Ludo_ServerEvents::Inst->L_Table.isQuick();
    const auto plan = LudoRules::planMove(p, s, v && v->isHomeLocked, quick);
    if (!plan.valid) return false;

    // Leaving the base is a single leg from movePath[0] to movePath[1] at any accepted dice value.
    // It sets pawnIndex to 0 and skips the capture test and the pulse of NormalMove.
    if (p == -1) {
        _movePath = {walkPoint(_pawn.movePath[0]), walkPoint(_pawn.movePath[1])};
        _pawn.pawnIndex = 0;
        TapMoved();
        targetRect = _pawn.movePath[1];
        const QPointF from = pos_, to = _movePath[1];
        Engine::get()
            .tween(this, 0, 1, oneMoveTime)
            .onUpdate([this, from, to](double k) { setBoardPos(lerp(from, to, k)); })
            .onComplete([this] { LastMove(); });
        return true;
    }

    TapMoved();
    std::vector<const BoardCell*> cells;
    // Ring walks index homeLockMovePath directly, while ordinary ones need the + 1 that skips the
    // base cell.
    for (int i : plan.walk)
        cells.push_back(plan.ring ? _pawn.homeLockMovePath[size_t(i)] : _pawn.movePath[size_t(i + 1)]);
    for (const auto* c : cells) _movePath.push_back(walkPoint(c));
    targetRect = cells.back();
    if (plan.home) {
        _move = MoveType::Home;
    } else {
        // Opponents are found by sourceRect, the cell they stand on. All those on the target cell
        // are listed, and isCapture judges from their indexes whether the move takes one.
        std::vector<int> others;
        for (auto* o : t->allPawns())
            if (o != this && o->_pawn.pawnType != _pawn.pawnType &&
                LudoGeometry::samePlace(o->sourceRect, targetRect)) {
                killList.push_back(o);
                others.push_back(o->_pawn.pawnIndex);
            }
        if (LudoRules::isCapture(others)) _move = MoveType::Kill;
    }
    if (dvp) {
        // An earlier sync still waiting would apply older positions over this move, so it is
        // stopped first.
        if (syncRoutine_) Engine::get().stop(syncRoutine_);
        syncRoutine_ = Engine::get().start(this, moveOppPawn(*dvp, _movePath.size()), "moveOppPin");
    }
    _pawn.pawnIndex = plan.endIndex;
    // Starts at 1 because point 0 is where the first leg begins; a path of one point ends at once
    // in LastMove.
    NormalMove(1);
    return true;
}

// Walks the leg from point i - 1 to point i and calls itself for the next when it lands; past the
// last point it hands over to LastMove. The pawn swells to 1.2 and shrinks back meanwhile, and the
// glow on the next cell is added as the leg starts.
void PinCell::NormalMove(size_t i) {
    setScale(1);
    if (i >= _movePath.size()) {
        LastMove();
        return;
    }
    Engine::get().tween(this, 1, 1.2, 0.15).onUpdate([this](double k) { setScale(k); }).onComplete([this] {
        Engine::get().tween(this, 1.2, 1, 0.12).onUpdate([this](double k) { setScale(k); });
    });
    const QPointF from = _movePath[i - 1], to = _movePath[i];
    Engine::get()
        .tween(this, 0, 1, oneMoveTime)
        .delay(0.1)
        .onUpdate([this, from, to](double k) { setBoardPos(lerp(from, to, k)); })
        .onComplete([this, i] { NormalMove(i + 1); });
    if (board_) {
        QColor tint = _pawn.pawnColor;
        if (auto* t = Ludo_ServerEvents::table())
            if (auto* cp = t->currentPlayer()) tint = cp->userPawnColor;
        board_->glows->add(to, tint);
    }
    if (AudioFX::Inst) AudioFX::Inst->PieceMove();
}

// Runs twice for a capture. The first pass sends the victim home and returns, leaving ispinMoving
// set; startKillWalk calls back here when done. Resetting _move to Normal before that is what
// keeps the second pass from starting another kill walk.
void PinCell::LastMove() {
    auto* t = Ludo_ServerEvents::table();
    if (_move == MoveType::Kill && !killList.empty() && killList.front()) {
        isKilled = true;
        _move = MoveType::Normal;
        startKillWalk(killList.front());
        return;
    }
    // Read before _move is reset, since the sound and the burst below depend on it.
    const bool home = _move == MoveType::Home;
    isKilled = false;
    _move = MoveType::Normal;
    sourceRect = targetRect;
    if (t) {
        t->ispinMoving = false;
        t->RepositionPlayerPawn();
    }
    if (!home && _pawn.isPawnSafe() && t) LPlayUI::PlayTableSound(t->pawnSFX);
    if (home) {
        if (AudioFX::Inst) AudioFX::Inst->PieceAtFinalHome();
        // The home burst: a quick pop of the pawn.
        Engine::get().tween(this, 1.5, 1, 0.35).ease(Ease::OutBack).onUpdate([this](double k) { setScale(k); });
    }
}

// Sends the victim back over its own path, then calls LastMove on the capturing pawn. The tweens
// belong to the capturer and hold the victim through a QPointer, so the move still finishes if the
// victim's widget is destroyed.
void PinCell::startKillWalk(PinCell* victim) {
    const int q = std::clamp(victim->_pawn.pawnIndex, 0, 56);
    victim->sourceRect = victim->_pawn.movePath[0];
    victim->targetRect = victim->sourceRect;
    victim->_killPath.clear();
    // From the victim's cell down to its base: index 3 gives cells 4, 3, 2, 1, 0. The index is
    // read above, before it becomes -1.
    for (int e = q + 1; e >= 0; --e) victim->_killPath.push_back(victim->walkPoint(victim->_pawn.movePath[size_t(e)]));
    victim->_pawn.pawnIndex = -1;
    victim->raise();
    // Leaves out the base cell, which gets its own slower leg. For index 3 that makes 4 points,
    // walked in 0.2 seconds.
    std::vector<QPointF> back(victim->_killPath.begin(), victim->_killPath.end() - 1);
    const double walk = double(back.size()) * 0.05;
    place(targetRect ? targetRect->center() : pos_, kAlone);
    if (AudioFX::Inst) AudioFX::Inst->PieceCaptured();
    QPointer<PinCell> vp(victim);
    Engine::get()
        .tween(this, 0, 1, walk)
        .onUpdate([vp, back](double k) {
            if (vp) vp->setBoardPos(alongPolyline(back, k));
        })
        .onComplete([this, vp] {
            if (!vp) {
                LastMove();
                return;
            }
            const QPointF from = vp->pos_;
            const QPointF to = vp->_pawn.movePath[0]->center() - QPointF(0, 4);
            // Back to its base cell at the base size, taken on with the first step.
            Engine::get()
                .tween(this, 0, 1, 0.4)
                .ease(Ease::OutExpo)
                .onUpdate([vp, from, to](double k) {
                    if (vp) vp->place(lerp(from, to, k), kBase);
                })
                .onComplete([this] { LastMove(); });
        });
}

// Waits in proportion to the walk's points, then sets the seat's pawns to the server's positions.
// dvp is taken by value because it must outlive the caller across the waits; the seat and table
// are checked again after them.
Routine PinCell::moveOppPawn(PawnPositions dvp, size_t points) {
    auto* t = Ludo_ServerEvents::table();
    LPlayer* v = t ? t->seatView(_pawn.seatIndex) : nullptr;
    if (!v) co_return;
    QPointer<LPlayer> vp(v);
    co_await WaitRealSeconds{oneMoveTime * double(points)};
    if (!vp) co_return;
    for (auto& pawn : vp->playerPawns)
        if (pawn) pawn->updateForcePawnPosition(dvp[size_t(pawn->_pawn.pawnNumber & 3)]);
    co_await WaitRealSeconds{0.25};
    if (Ludo_ServerEvents::table()) Ludo_ServerEvents::table()->RepositionPlayerPawn();
}

// Jumps to index v without a walk. A pawn already at v is left alone, and a value outside -1 to 57
// or a path shorter than 58 cells is ignored.
void PinCell::updateForcePawnPosition(int v) {
    if (v == _pawn.pawnIndex || v < -1 || v > 57 || _pawn.movePath.size() < 58) return;
    _pawn.pawnIndex = v;
    const BoardCell* c = cellOfIndex(v);
    placeOn(c, {0, 4}, v == -1 ? kBase : kAlone);
    targetRect = sourceRect = c;
}

// ---------------------------------------------------------------- glow
PawnGlows::PawnGlows(LudoBoardView* board) : QWidget(board), board_(board) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PawnGlows::add(QPointF boardPos, QColor tint) {
    // New glows are appended, so the front is the oldest. Its routine and fade are stopped before
    // it is removed.
    if (glows_.size() >= kMost) {
        Engine::get().stop(glows_.front().life);
        glows_.front().fade.cancel();
        remove(glows_.front().id);
    }
    const double u = board_->unit();
    const double side = 40 * u;
    QColor c = tint.lighter(160);
    c.setAlpha(200);
    Glow g;
    g.id = ++next_;
    g.at = QRectF(boardPos * u - QPointF(side / 2, side / 2), QSizeF(side, side)).toAlignedRect();
    g.tint = c;
    glows_.push_back(g);
    update(g.at);
    const std::uint64_t routine = Engine::get().start(this, life(g.id), "glow");
    // Looked up again by id because g is only a copy of the stored glow. Ids also stay valid when
    // the vector moves its elements, which pointers would not.
    if (Glow* kept = find(g.id)) kept->life = routine;
}

PawnGlows::Glow* PawnGlows::find(std::uint64_t id) {
    for (auto& g : glows_)
        if (g.id == id) return &g;
    return nullptr;
}

void PawnGlows::remove(std::uint64_t id) {
    for (auto it = glows_.begin(); it != glows_.end(); ++it)
        if (it->id == id) {
            update(it->at);
            glows_.erase(it);
            return;
        }
}

// Holds the glow at full size for 0.2 seconds, then shrinks it to nothing over 0.5 and removes it.
// The tween is kept in fade so that add can cancel it.
Routine PawnGlows::life(std::uint64_t id) {
    co_await WaitRealSeconds{0.2};
    Glow* born = find(id);
    if (!born) co_return;
    born->fade = Engine::get()
                     .tween(this, 1, 0, 0.5)
                     .ease(Ease::InExpo)
                     .onUpdate([this, id](double k) {
                         if (Glow* g = find(id)) {
                             g->scale = k;
                             update(g->at);
                         }
                     })
                     .onComplete([this, id] { remove(id); });
}

void PawnGlows::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (const Glow& g : glows_) {
        if (!e->region().intersects(g.at)) continue;
        // Drawn where the glow's own square lies, as it would paint itself.
        p.setTransform(QTransform::fromTranslate(g.at.x(), g.at.y()));
        const QRectF r(QPointF(0, 0), QSizeF(g.at.size()));
        const double rad = r.width() * 0.45 * g.scale;
        // The minimum keeps the gradient's radius above zero when the scale reaches 0 at the end
        // of the fade.
        QRadialGradient grad(r.center(), std::max(rad, 0.1));
        grad.setColorAt(0, QColor(255, 255, 255, 230));
        grad.setColorAt(0.6, g.tint);
        grad.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(grad);
        p.drawEllipse(r.center(), rad, rad);
    }
}
