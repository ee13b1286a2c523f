#include "ludo_online/LudoBoardView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ludo_online/LPlayer.h"
#include "ludo_online/LudoArt.h"
#include "ludo_online/LudoBoard.h"
#include "ludo_online/PinCell.h"
#include "ludo_online/TableLook.h"

namespace {
const QSizeF kBase{35, 40}, kAlone{38, 44}, kStacked{22, 26};
// How far above its cell's top a pawn of the top row may reach, in board units:
// a lifted pawn (4 up) of 44 with its halo (x 1.35) over a 40-unit cell.
constexpr double kPawnReach = 16;
}  // namespace

LudoBoardView::LudoBoardView(QWidget* parent) : QWidget(parent) {
    glows = new PawnGlows(this);
    // The pawns stand a little above their cells: on the top row they reach over
    // the board's edge, so their layer lies over the board in its parent, taller
    // than the board, and is not cut by it.
    pawnParent = new QWidget(parent ? parent : this);
    pawnParent->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent) {
        pawnParent->hide();
        pawnParent->installEventFilter(this);
    }
}

bool LudoBoardView::eventFilter(QObject* watched, QEvent* e) {
    // A press handed on by a pawn reaches its layer: it is the board's to hit-test.
    if (watched == pawnParent && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)) {
        auto* m = static_cast<QMouseEvent*>(e);
        QMouseEvent onBoard(m->type(), m->position() - QPointF(pawnOffset()), m->scenePosition(), m->globalPosition(),
                            m->button(), m->buttons(), m->modifiers());
        if (e->type() == QEvent::MouseButtonPress) mousePressEvent(&onBoard);
        else mouseReleaseEvent(&onBoard);
        e->setAccepted(onBoard.isAccepted());
        return onBoard.isAccepted();
    }
    return QWidget::eventFilter(watched, e);
}

QPoint LudoBoardView::pawnOffset() const {
    return pawnParent->parentWidget() == this ? QPoint() : QPoint(0, int(std::ceil(kPawnReach * unit())));
}

void LudoBoardView::placePawnLayer() {
    if (pawnParent->parentWidget() == this) {
        pawnParent->setGeometry(rect());
        return;
    }
    pawnParent->setGeometry(geometry().adjusted(0, -pawnOffset().y(), 0, 0));
}

void LudoBoardView::moveEvent(QMoveEvent*) { placePawnLayer(); }
void LudoBoardView::showEvent(QShowEvent*) {
    if (pawnParent->parentWidget() != this) pawnParent->show();
}
void LudoBoardView::hideEvent(QHideEvent*) {
    if (pawnParent->parentWidget() != this) pawnParent->hide();
}

void LudoBoardView::setSeats(const std::array<LPlayer*, 4>& seats) {
    for (size_t k = 0; k < seats.size(); ++k) seats_[k] = seats[k];
    framesShown_ = pulsingSeats();
    update();
}

PinCell* LudoBoardView::pawnAt(QPoint pos) const {
    const auto all = pawns();
    // Children paint in order, so the last one is on top.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        PinCell* p = *it;
        if (p->isVisible() && p->acceptsTaps && p->pawnIndicatorObj && p->geometry().contains(pos + pawnOffset()))
            return p;
    }
    return nullptr;
}

void LudoBoardView::mousePressEvent(QMouseEvent* e) {
    pressed_ = pawnAt(e->position().toPoint());
    if (!pressed_) e->ignore();
}

void LudoBoardView::mouseReleaseEvent(QMouseEvent* e) {
    PinCell* p = pressed_.data();
    pressed_ = nullptr;
    // A press that slid off its pawn is no tap.
    if (!p || !p->geometry().contains(e->position().toPoint() + pawnOffset())) return;
    emit pawnTapped(p);
}

double LudoBoardView::unit() const {
    const double w = LudoBoard::get().size().width();
    return w > 0 ? width() / w : 1;
}

void LudoBoardView::resizeEvent(QResizeEvent*) {
    underlay_.resized(this);
    glows->setGeometry(rect());
    placePawnLayer();
    for (auto* p : pawnParent->findChildren<PinCell*>(Qt::FindDirectChildrenOnly)) p->relayout();
}

std::vector<PinCell*> LudoBoardView::pawns() const {
    std::vector<PinCell*> out;
    for (auto* o : pawnParent->children())
        if (auto* p = qobject_cast<PinCell*>(o)) out.push_back(p);
    return out;
}

void LudoBoardView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = unit();
    if (cache_.size() != size() * devicePixelRatioF() || cacheColour_ != localColour ||
        cacheUnder_ != underlay_.key()) {
        cache_ = underlay_.picture(size(), devicePixelRatioF());
        cacheUnder_ = underlay_.key();
        QPainter cp(&cache_);
        cp.setRenderHint(QPainter::Antialiasing);
        cp.scale(u, u);
        LudoArt::paintBoard(cp, localColour);
        cacheColour_ = localColour;
    }
    // The turn frame pulses between the seat colour and white and back, a step a
    // beat; a repaint between beats shows the last beat's step, as the rest of the frame does.
    constexpr int kCycle = 2 * (kFrameSteps - 1);
    const int phase = int(beat_ % kCycle);
    const int step = phase < kFrameSteps ? phase : kCycle - phase;
    QRegion board = e->region();
    for (std::size_t k = 0; k < seats_.size(); ++k) {
        const LPlayer* v = seats_[k];
        if (!v || !v->BoxIndicateObj) {
            frameArt_[k] = {};
            continue;
        }
        for (const FrameBand& band : frameStep(k, cornerSquare(*v), step)) {
            look::drawExposed(p, e->region(), band.picture, band.at.topLeft());
            board -= band.at;
        }
    }
    look::drawExposed(p, board, cache_);

    p.scale(u, u);
    const QRect exposed = e->rect();
    for (const auto& v : seats_) {
        if (!v) continue;
        const QRectF square = cornerSquare(*v);
        // A beat repaints a frame's strips: the corners it does not touch are not redrawn.
        if (toPixels(square).intersects(exposed)) {
            if (!v->PlayerPawnObj) {
                // An empty corner is dimmed.
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 255, 255, 110));
                p.drawRoundedRect(square.adjusted(4, 4, -4, -4), 12, 12);
            }
            if (v->leftUserIcon) LudoArt::paintLeftMark(p, square);
            if (v->crownShown) LudoArt::paintCrown(p, square.center(), v->crownNumber + 1);
        }
        if (v->homeLockShown && v->homeLockOpacity > 0) {
            const QPointF c = v->arm->innerPath[5]->center();
            p.save();
            p.setOpacity(v->homeLockOpacity);
            p.translate(c);
            p.scale(v->homeLockScale, v->homeLockScale);
            p.setPen(QPen(QColor(0x50, 0x50, 0x50), 3));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(-8, -16, 16, 18), 0, 180 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xff, 0xc8, 0x2e));
            p.drawRoundedRect(QRectF(-11, -7, 22, 17), 3, 3);
            p.restore();
        }
    }
}

const std::array<LudoBoardView::FrameBand, 4>& LudoBoardView::frameStep(std::size_t seat, const QRectF& square,
                                                                        int step) {
    const double u = unit();
    const qreal dpr = cache_.devicePixelRatio();
    const QColor colour = seats_[seat]->userPawnColor.lighter(120);
    FrameArt& art = frameArt_[seat];
    if (art.square != square || art.colour != colour || art.board != cache_.cacheKey())
        art = {square, colour, cache_.cacheKey(), {}};
    auto& bands = art.steps[size_t(step)];
    if (!bands[0].picture.isNull()) return bands;
    const double k = double(step) / (kFrameSteps - 1);
    const QColor c(int(colour.red() + (255 - colour.red()) * k), int(colour.green() + (255 - colour.green()) * k),
                   int(colour.blue() + (255 - colour.blue()) * k));
    // The frame lies within 16 units of the square's edge: top, bottom, then the sides between them.
    const QRect sq = toPixels(square).toAlignedRect().intersected(rect());
    const int edge = int(std::ceil(16 * u)) + 1;
    const QRect parts[4] = {QRect(sq.left(), sq.top(), sq.width(), edge),
                            QRect(sq.left(), sq.bottom() + 1 - edge, sq.width(), edge),
                            QRect(sq.left(), sq.top() + edge, edge, sq.height() - 2 * edge),
                            QRect(sq.right() + 1 - edge, sq.top() + edge, edge, sq.height() - 2 * edge)};
    for (std::size_t i = 0; i < 4; ++i) {
        const QRect at = parts[i].intersected(sq);
        QPixmap pm = cache_.copy(QRectF(QPointF(at.topLeft()) * dpr, QSizeF(at.size()) * dpr).toRect());
        pm.setDevicePixelRatio(dpr);
        QPainter fp(&pm);
        fp.setRenderHint(QPainter::Antialiasing);
        fp.translate(-at.topLeft());
        fp.scale(u, u);
        fp.setPen(QPen(c, 7));
        fp.setBrush(Qt::NoBrush);
        fp.drawRoundedRect(square.adjusted(4, 4, -4, -4), 12, 12);
        fp.end();
        bands[i] = {at, pm};
    }
    return bands;
}

QRectF LudoBoardView::cornerSquare(const LPlayer& v) {
    const double cell = LudoBoard::get().cellSize();
    QRectF yard;
    for (const auto* c : v.arm->homePositions) yard = yard.isNull() ? c->rect : yard.united(c->rect);
    return QRectF(yard.center() - QPointF(3 * cell, 3 * cell), QSizeF(6 * cell, 6 * cell));
}

QRegion LudoBoardView::frameRegion(std::size_t seat) {
    // Made once per size: each turn stops one frame and starts another.
    if (frameRegionsSize_ != size()) {
        frameRegions_ = {};
        frameRegionsSize_ = size();
    }
    const QRectF sq = cornerSquare(*seats_[seat]);
    FrameRegion& kept = frameRegions_[seat];
    if (kept.square == sq && !kept.region.isEmpty()) return kept.region;
    // The frame's pen (7 units) runs 4 units inside the square with rounded
    // corners of 12: the straight sides lie within 8 units of the edge, the
    // corners within 16. What is left inside is two crossing strips.
    const QRect outer = toPixels(sq).toAlignedRect().adjusted(-1, -1, 1, 1);
    QRegion inside(toPixels(sq.adjusted(8, 16, -8, -16)).toRect().adjusted(2, 2, -2, -2));
    inside += toPixels(sq.adjusted(16, 8, -16, -8)).toRect().adjusted(2, 2, -2, -2);
    kept = {sq, QRegion(outer).subtracted(inside)};
    return kept.region;
}

unsigned LudoBoardView::pulsingSeats() const {
    unsigned pulsing = 0;
    for (std::size_t k = 0; k < seats_.size(); ++k)
        if (seats_[k] && seats_[k]->BoxIndicateObj) pulsing |= 1u << k;
    return pulsing;
}

void LudoBoardView::turnFramesChanged() {
    // A frame that stops or starts is repainted whole at once: what its last step
    // left on screen would otherwise stay until something else covers it.
    const unsigned pulsing = pulsingSeats();
    const unsigned changed = pulsing ^ framesShown_;
    framesShown_ = pulsing;
    QRegion dirty;
    for (std::size_t k = 0; k < seats_.size(); ++k)
        if ((changed & (1u << k)) && seats_[k]) dirty += frameRegion(k);
    if (!dirty.isEmpty()) update(dirty);
}

bool LudoBoardView::updateTurnFrames() {
    turnFramesChanged();
    const unsigned pulsing = framesShown_;
    if (!pulsing) return false;
    ++beat_;
    // The strips change with the size and the seats that pulse, not with the beat.
    if (pulsing != framesFor_ || size() != framesSize_) {
        framesRegion_ = QRegion();
        for (std::size_t k = 0; k < seats_.size(); ++k)
            if (pulsing & (1u << k)) framesRegion_ += frameRegion(k);
        framesFor_ = pulsing;
        framesSize_ = size();
    }
    update(framesRegion_);
    return true;
}

// ---------------------------------------------------------------- pawn stacking
void LudoBoardView::stackPawns() {
    auto pawns = this->pawns();
    // Lowest on screen first; each visited pawn goes to the back of the
    // drawing order, so pawns lower on screen are drawn over higher ones.
    std::stable_sort(pawns.begin(), pawns.end(),
                     [](PinCell* a, PinCell* b) { return a->boardPos().y() > b->boardPos().y(); });
    for (auto* p : pawns) p->isReset = false;
    // The pawns sent to the back, in turn; the order is changed only if it comes out different.
    std::vector<PinCell*> lowered;
    lowered.reserve(pawns.size());
    for (auto* P : pawns) {
        if (P->isReset) continue;
        std::vector<PinCell*> stack;
        if (P->_pawn.pawnIndex != -1)
            for (auto* q : pawns)
                if (q->_pawn.pawnIndex != -1 && LudoGeometry::samePlace(q->sourceRect, P->sourceRect))
                    stack.push_back(q);
        std::stable_sort(stack.begin(), stack.end(),
                         [](PinCell* a, PinCell* b) { return a->_pawn.pawnNumber < b->_pawn.pawnNumber; });
        const bool h = LudoBoard::get().isHorizonalSet(P->sourceRect);
        const int n = int(stack.size());
        for (int k = 0; k < n; ++k) {
            PinCell* q = stack[size_t(k)];
            q->isReset = true;
            lowered.push_back(q);
            q->placeOn(P->sourceRect, LudoGeometry::stackOffset(n, k, h), n == 1 ? kAlone : kStacked);
        }
        if (P->_pawn.pawnIndex == -1) P->placeOn(P->sourceRect, {0, 4}, kBase);
    }
    restack(lowered);
}

void LudoBoardView::restack(const std::vector<PinCell*>& lowered) {
    // As if each pawn of `lowered` went under all the others in turn: the last
    // one ends at the bottom, and those never lowered keep their order above them all.
    const auto now = pawns();
    std::vector<PinCell*> wanted(lowered.rbegin(), lowered.rend());
    for (auto* p : now)
        if (std::find(lowered.begin(), lowered.end(), p) == lowered.end()) wanted.push_back(p);
    // From the bottom up, each pawn out of place goes under the one standing
    // there: a pawn raised for its walk takes one move, not sixteen.
    auto order = now;
    for (std::size_t i = 0; i < wanted.size() && i < order.size(); ++i) {
        if (order[i] == wanted[i]) continue;
        wanted[i]->stackUnder(order[i]);
        order.erase(std::find(order.begin() + std::ptrdiff_t(i), order.end(), wanted[i]));
        order.insert(order.begin() + std::ptrdiff_t(i), wanted[i]);
    }
}

void LudoBoardView::stackSelectable(const std::vector<PinCell*>& moveble) {
    std::vector<PinCell*> done;
    auto isIn = [](const std::vector<PinCell*>& v, PinCell* p) { return std::find(v.begin(), v.end(), p) != v.end(); };
    for (auto* P : moveble) {
        if (isIn(done, P) || P->_pawn.pawnIndex == -1) continue;
        auto order = pawns();
        std::vector<PinCell*> stack;
        for (auto* q : order)
            if (q->_pawn.pawnIndex != -1 && LudoGeometry::samePlace(q->sourceRect, P->sourceRect)) stack.push_back(q);
        // Selectable pawns go to the end of the stack, in the order they were marked.
        std::vector<PinCell*> reordered;
        for (auto* q : stack)
            if (!isIn(moveble, q)) reordered.push_back(q);
        for (auto* q : moveble)
            if (isIn(stack, q)) reordered.push_back(q);
        stack = reordered;
        std::vector<int> positions;
        for (auto* q : stack) positions.push_back(int(std::find(order.begin(), order.end(), q) - order.begin()));
        std::sort(positions.begin(), positions.end());
        const bool h = LudoBoard::get().isHorizonalSet(P->sourceRect);
        if (h) std::reverse(stack.begin(), stack.end());
        else std::reverse(positions.begin(), positions.end());
        for (size_t k = 0; k < stack.size(); ++k) order[size_t(positions[k])] = stack[k];
        for (auto* q : order) q->raise();
        const int n = int(stack.size());
        for (int k = 0; k < n; ++k) {
            PinCell* q = stack[size_t(k)];
            done.push_back(q);
            const QSizeF size = isIn(moveble, q) ? q->boardSize() : (n == 1 ? kAlone : kStacked);
            q->placeOn(P->sourceRect, LudoGeometry::stackOffset(n, k, h), size);
        }
        P->setBoardSize(kAlone);
    }
}
