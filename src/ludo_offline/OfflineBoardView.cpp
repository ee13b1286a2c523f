/*
 * Shows the offline game as widgets and turns the engine's callbacks into motion, sound and paint.
 * The board view creates the engine and the set-up, hands itself to the engine as its output, and
 * keeps one pawn widget per game piece and one dice widget per corner. Those widgets hold pointers
 * into the model plus their own shown values, which tweens move towards the model, so what is
 * drawn can lag behind the game state. Input runs the other way: a dice tap asks the engine for a
 * roll, and a press on the board picks the nearest offered pawn. Set-up mutes the engine's output
 * until the pawn widgets match the new pieces.
 */
#include "ludo_offline/OfflineBoardView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "core/AudioFX.h"
#include "core/GS.h"
#include "core/Theme.h"
#include "platform/Rng.h"

namespace {
// Board-local points have their origin at the middle of the board and y pointing up, so the 15
// cells span 4.5 units, from -2.25 to 2.25.
constexpr double kCell = 0.3;  // board-local size of one cell
constexpr int kGrid = 15;

const QColor kBoardEdge(0x4a, 0x2c, 0x14);
const QColor kCellFill(0xff, 0xfa, 0xef);
const QColor kGridLine(0x8a, 0x64, 0x3c);
const QColor kBoardBack(0xf6, 0xe2, 0xbd);

QPointF lerp(QPointF a, QPointF b, double t) { return a + (b - a) * t; }

// Board grid column/row of a board-local point.
QPointF gridOf(QPointF p) { return {p.x() / kCell + 7, 7 - p.y() / kCell}; }

void drawStar(QPainter& p, QPointF c, double r, const QColor& fill) {
    p.setPen(QPen(kGridLine, 1));
    p.setBrush(fill);
    p.drawPath(Theme::star(c, r));
}

// Pip places and radius are fractions of the rect's width and height, so the face scales with the
// dice.
void drawPips(QPainter& p, const QRectF& r, int value, const QColor& pip) {
    static const std::vector<std::vector<QPointF>> layout{
        {{0.5, 0.5}},
        {{0.27, 0.27}, {0.73, 0.73}},
        {{0.27, 0.27}, {0.5, 0.5}, {0.73, 0.73}},
        {{0.27, 0.27}, {0.73, 0.27}, {0.27, 0.73}, {0.73, 0.73}},
        {{0.27, 0.27}, {0.73, 0.27}, {0.5, 0.5}, {0.27, 0.73}, {0.73, 0.73}},
        {{0.27, 0.25}, {0.73, 0.25}, {0.27, 0.5}, {0.73, 0.5}, {0.27, 0.75}, {0.73, 0.75}}};
    // This must come before the lookup below, which indexes with value - 1; a value outside 1 to 6
    // leaves the face blank.
    if (value < 1 || value > 6) return;
    p.setPen(Qt::NoPen);
    p.setBrush(pip);
    const double rad = r.width() * 0.095;
    for (const auto& q : layout[value - 1])
        p.drawEllipse(QPointF(r.left() + q.x() * r.width(), r.top() + q.y() * r.height()), rad, rad);
}
}  // namespace

// ================================================================ pawns
PieceButton::PieceButton(OfflineBoardView* board, GamePiece* piece) : QWidget(board), board_(board), piece_(piece) {
    // Presses fall through to the board, whose mousePressEvent chooses among the offered pawns by
    // distance, so an overlapping pawn cannot block the tap.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(piece->name);
    snap();
}

// Jumps to the model's state. The tweens are cancelled first, because a live one would overwrite
// the shown values on its next update.
void PieceButton::snap() {
    slideTw_.cancel();
    swellTw_.cancel();
    innerTw_.cancel();
    shownPos = piece_->position;
    shownOffset = piece_->innerOffset;
    shownScale = piece_->innerScale;
    swell = 1.0;
    relayout();
}

// Places the widget from the shown values, not from the model's position, so it can be called at
// any moment of a slide without making the pawn jump.
void PieceButton::relayout() {
    if (piece_->hidden) {
        hide();
        return;
    }
    const double cell = board_->cellPixels();
    // The 6 extra pixels are a margin for the outline, which paintEvent takes off the width again.
    // With a 40 pixel cell and both scales at 1, the size is 48.
    const double size = cell * 1.05 * shownScale * swell + 6;
    const QPointF c = board_->toPixel(shownPos + shownOffset);
    // The board point lies 0.62 of the size below the top of a widget 1.1 sizes high, about 0.56
    // of its height. paintEvent centres the pawn at that same fraction, so the two must change
    // together.
    setGeometry(QRectF(c.x() - size / 2, c.y() - size * 0.62, size, size * 1.1).toRect());
    show();
    update();
}

// Expects the model to hold the destination already. The slide starts from the shown position, so
// one that interrupts another goes on from where the pawn is seen.
void PieceButton::slide(double seconds, Ease ease, bool withSwell) {
    const QPointF from = shownPos, to = piece_->position;
    slideTw_.cancel();
    slideTw_ = Engine::get().tween(this, 0, 1, seconds).ease(ease).onUpdate([this, from, to](double t) {
        shownPos = lerp(from, to, t);
        relayout();
    });
    // A slide without swell leaves a swell that is already running to finish by itself.
    if (!withSwell) return;
    swellTw_.cancel();
    swellTw_ = Engine::get()
                   .tween(this, 1.0, 1.15, 0.15)
                   .onUpdate([this](double v) {
                       swell = v;
                       relayout();
                   })
                   .onComplete([this] {
                       // The shrinking half is stored in the same handle, so snap() or a new slide
                       // can cancel either half.
                       swellTw_ = Engine::get().tween(this, 1.15, 1.0, 0.12).onUpdate([this](double v) {
                           swell = v;
                           relayout();
                       });
                   });
}

// Moves the offset and scale a pawn has within its cell. It has its own tween and fields, so it
// can run during a slide; relayout() adds the two together.
void PieceButton::inner(double seconds) {
    const QPointF fromO = shownOffset, toO = piece_->innerOffset;
    const double fromS = shownScale, toS = piece_->innerScale;
    innerTw_.cancel();
    innerTw_ = Engine::get().tween(this, 0, 1, seconds).ease(Ease::OutQuad).onUpdate([=, this](double t) {
        shownOffset = lerp(fromO, toO, t);
        shownScale = fromS + (toS - fromS) * t;
        relayout();
    });
}

void PieceButton::setIndication(bool on) {
    // pieceChanged() calls this on each change of a pawn, so an unchanged flag must return here
    // and leave the running spin timer alone.
    if (on == indicating_) return;
    indicating_ = on;
    Engine::get().cancelInvoke(this, "spin");
    if (on) {
        Engine::get().invokeRepeating(this, "spin", 0, 1.0 / 30, [this] {
            // Six degrees thirty times a second is half a turn per second; fmod keeps the angle
            // below 360.
            spin = std::fmod(spin + 6, 360);
            update();
        });
    } else {
        spin = 0;
    }
    update();
}

void PieceButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor body = piece_->tokenColor;
    const double w = width() - 6, h = height();
    const QPointF c(width() / 2.0, h * 0.56);
    const double r = w / 2;
    // Shadow, then a pawn seen from above: a wide base and a round head.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QPointF(c.x() + r * 0.08, c.y() + r * 0.42), r * 0.78, r * 0.32);
    p.setBrush(body.darker(150));
    p.drawEllipse(QPointF(c.x(), c.y() + r * 0.2), r * 0.8, r * 0.5);
    QRadialGradient g(c - QPointF(r * 0.25, r * 0.35), r * 1.1);
    g.setColorAt(0, body.lighter(150));
    g.setColorAt(1, body);
    p.setBrush(g);
    p.setPen(QPen(Qt::white, std::max(1.5, r * 0.14)));
    p.drawEllipse(QPointF(c.x(), c.y() - r * 0.12), r * 0.62, r * 0.62);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(c.x() - r * 0.2, c.y() - r * 0.35), r * 0.16, r * 0.12);
    if (indicating_) {
        // The move indicator: a turning white-and-dark ring around the pawn.
        p.save();
        p.translate(c.x(), c.y() - r * 0.12);
        p.rotate(spin);
        const QRectF ring(-r * 0.98, -r * 0.98, r * 1.96, r * 1.96);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x2b, 0x1a, 0x0a), std::max(3.0, r * 0.26), Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree. The four arcs start at 10, 100, 190 and
        // 280 degrees and cover 55 each, leaving gaps of 35.
        for (int i = 0; i < 4; ++i) p.drawArc(ring, (i * 90 + 10) * 16, 55 * 16);
        // The same arcs again with a thinner pen, so the dark ones below remain as a rim that
        // shows on light and dark cells.
        p.setPen(QPen(Qt::white, std::max(2.0, r * 0.16), Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 4; ++i) p.drawArc(ring, (i * 90 + 10) * 16, 55 * 16);
        p.restore();
    }
}

// ================================================================ dice
DiceButton::DiceButton(QWidget* parent, GameDice* dice, QPointer<GameLogic> logic)
    : QWidget(parent), dice_(dice), logic_(logic) {
    setObjectName(QStringLiteral("Dice%1").arg(dice->corner));
    setCursor(Qt::PointingHandCursor);
    // The dice stays hidden until refresh() finds the model's shown flag set or a roll animation
    // shows it.
    hide();
}

// Copies the model's state into the widget. It can be called repeatedly, since a pulse that is
// already running is not restarted.
void DiceButton::refresh() {
    setVisible(dice_->shown);
    setEnabled(dice_->colliderOn);
    // During a spin the face belongs to the animation; taking the model's face here would break
    // into the spin.
    if (!spinning()) face_ = dice_->face;
    if (dice_->pulsing && !pulseTw_.alive()) {
        pulseTw_ = Engine::get().tween(this, 0, 1, 1.0).ease(Ease::Punch).loops(-1).onUpdate([this](double v) {
            pulse_ = v;
            update();
        });
    } else if (!dice_->pulsing && pulseTw_.alive()) {
        pulseTw_.cancel();
        // The cancelled tween leaves its last value behind, so without this reset the dice would
        // stay slightly enlarged or shrunk.
        pulse_ = 0;
    }
    update();
}

void DiceButton::PlayRollDiceTween(int value) {
    face_ = 1;
    // -1 is the mark that spinning() tests; it holds until ShowDiceResult() stores a face index.
    animSteps = -1;
    spinScale_ = 1.05;
    // A roll may begin while the last one still spins. Its pending stop has to go too, or it would
    // end this spin early with the old value.
    Engine::get().cancelInvoke(this, "spin");
    Engine::get().cancelInvoke(this, "stopMyDaice");
    Engine::get().invokeRepeating(this, "spin", changeRate, changeRate, [this] {
        // Runs through 1, 2, 3, 4, 5 and back to 1, so a six appears only as a result.
        face_ = face_ % 5 + 1;
        update();
    });
    // The result is passed as a zero-based index: a roll of 4 goes in as 3 and is shown as face 4.
    // At the default change rate about ten faces flash by in these 0.2 seconds.
    Engine::get().invoke(this, "stopMyDaice", 0.2, [this, value] { ShowDiceResult(value - 1); });
    show();
    update();
}

// Ends the spin on faceIndex, which must be 0 to 5, as -1 would read as still spinning. Cancelling
// both timers lets it also be called before the delayed stop is due.
void DiceButton::ShowDiceResult(int faceIndex) {
    Engine::get().cancelInvoke(this, "spin");
    Engine::get().cancelInvoke(this, "stopMyDaice");
    animSteps = faceIndex;
    face_ = faceIndex + 1;
    update();
}

void DiceButton::tap() {
    // logic_ is a QPointer and turns null when the engine is destroyed, so a dice that outlives it
    // ignores taps.
    if (!dice_->colliderOn || !logic_) return;
    pulseTw_.cancel();
    pulse_ = 0;
    logic_->GenerateDiceCount(dice_->diceID);
}

void DiceButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) tap();
}

void DiceButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    // The resting face fills 78 percent of the shorter side, leaving room for the glow, the pulse
    // and the turned corners. A pulse of 1 adds 12 percent.
    const double s = side * 0.78 * (1 + 0.12 * pulse_) * (spinning() ? spinScale_ : 1.0);
    const QRectF r((width() - s) / 2, (height() - s) / 2, s, s);
    if (dice_->pulsing) {
        // The tap invitation: a soft glow that pulses with the dice.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 90 + int(80 * std::abs(pulse_))));
        p.drawRoundedRect(r.adjusted(-side * 0.09, -side * 0.09, side * 0.09, side * 0.09), side * 0.2, side * 0.2);
    }
    p.setPen(QPen(tint_.darker(140), std::max(2.0, side * 0.05)));
    p.setBrush(Qt::white);
    p.save();
    if (spinning()) {
        // Moving the origin to the centre and back makes the dice turn in place. The angle follows
        // the face, from 17 degrees at 1 to 85 at 5, so each face change also jolts the dice.
        p.translate(r.center());
        p.rotate(face_ * 17.0);
        p.translate(-r.center());
    }
    p.drawRoundedRect(r, s * 0.18, s * 0.18);
    drawPips(p, r, face_, spinning() ? QColor(0x55, 0x55, 0x55) : QColor(0x1d, 0x12, 0x08));
    p.restore();
}

// ================================================================ board
OfflineBoardView::OfflineBoardView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OfflineBoard"));
    logic_ = new GameLogic(this);
    setup_ = new GameBoardSetup(logic_, this);
    setup_->tokenColors = offline::gameColors();
    logic_->setOutput(this);
    // Each dice widget keeps a pointer to its entry in the set-up's gameDice, so the set-up has to
    // exist before this loop and its entries must stay where they are.
    for (int c = 0; c < 4; ++c) dice_[c] = new DiceButton(this, &setup_->gameDice[c], logic_);
    setMinimumSize(200, 200);
    // If this layout cannot be read the list stays empty, and paintCells() then draws no cells.
    if (auto cells = readMovablePositions(parseJson(ss(GameBoardSetup::ReadJson("MovableBoardPositions")))))
        for (const auto& v : cells->movablePositions) cellPos_.push_back(v.Position());
    // The layouts are numbered from 1: corner 0 reads "01" and corner 3 reads "04". A corner whose
    // layout fails is painted without pawn spots.
    for (int c = 0; c < 4; ++c)
        if (auto home = readHomePositions(parseJson(ss(GameBoardSetup::ReadJson(QStringLiteral("0%1").arg(c + 1))))))
            for (const auto& v : home->homePositions) baseSpots_[c].push_back(v.Position());
}

OfflineBoardView::~OfflineBoardView() {
    // The engine is a child object, deleted by the base class after this destructor has run.
    // Clearing its output keeps it from calling a view that is already gone.
    if (logic_) logic_->setOutput(nullptr);
    // The dice may sit in the play screen's rows: they go with the board.
    for (auto* d : dice_) delete d;
}

// Starts a game on this view and returns whether the set-up succeeded. The pawn widgets are
// rebuilt and the output is reconnected in either case.
bool OfflineBoardView::SetupGameBoard(PlayerColor color, GameType kind, PlayerCount count) {
    for (auto* pb : pieces_) delete pb;
    pieces_.clear();
    // -1 means no badge; ranks count from 0.
    badges_ = {-1, -1, -1, -1};
    leftMark_ = {};
    // The pawns must exist before the engine starts talking about them.
    logic_->setOutput(nullptr);
    const bool ok = setup_->SetupGameBoard(color, kind, count);
    rebuildPieces();
    logic_->setOutput(this);
    // What the engine reported during set-up went nowhere, so the dice are brought up to date here
    // and the first turn is announced by hand below.
    for (auto* d : dice_) d->refresh();
    if (ok && onTurn) onTurn(logic_->TURN_INDEX);
    update();
    return ok;
}

void OfflineBoardView::rebuildPieces() {
    for (auto* pb : pieces_) delete pb;
    pieces_.clear();
    // Widgets are made in seat order, and that order settles ties in sortingChanged().
    for (auto& seat : setup_->currentPlayerPieces)
        for (auto* p : seat) pieces_.push_back(new PieceButton(this, p));
    sortingChanged();
}

void OfflineBoardView::LeftPlayer(int seat) {
    setup_->LeftPlayer(seat);
    logic_->LeftPlayer(seat);
    // The shown positions are unchanged; this pass hides the pawns whose hidden flag is set.
    for (auto* pb : pieces_) pb->relayout();
    for (auto* d : dice_) d->refresh();
}

void OfflineBoardView::ClearGameBoard() {
    setup_->ClearGameBoard();
    for (auto* pb : pieces_) delete pb;
    pieces_.clear();
    badges_ = {-1, -1, -1, -1};
    leftMark_ = {};
    for (auto* d : dice_) d->refresh();
    update();
}

// Returns null for a piece that has no widget. The engine callbacks test for that and skip the
// animation.
PieceButton* OfflineBoardView::pieceButton(const GamePiece* p) const {
    for (auto* pb : pieces_)
        if (pb->piece() == p) return pb;
    return nullptr;
}

// The shorter side sets the cell size, so the board stays square and centred in a widget of any
// shape.
double OfflineBoardView::cellPixels() const { return std::min(width(), height()) / double(kGrid); }

// Flips y, since board-local y points up. In a 600 by 600 view a cell is 40 pixels, and the point
// (0.6, 0.3) lands at (380, 260).
QPointF OfflineBoardView::toPixel(QPointF b) const {
    const double cell = cellPixels();
    return {width() / 2.0 + b.x() / kCell * cell, height() / 2.0 - b.y() / kCell * cell};
}

// Uses the shown position, so a tap is measured against where the pawn is seen even during a
// slide. A piece without a widget gives (0, 0).
QPoint OfflineBoardView::pieceCentre(const GamePiece* p) const {
    auto* pb = pieceButton(p);
    if (!pb) return {};
    return toPixel(pb->shownPos + pb->shownOffset).toPoint();
}

void OfflineBoardView::setLeftMark(int corner, bool on) {
    if (corner < 0 || corner > 3) return;
    leftMark_[corner] = on;
    update();
}

// Colours go with the seating, not with the corner: the set-up stores a PlayerColor per corner,
// and colorIndexOf() turns it into an index into the palette.
QColor OfflineBoardView::cornerColor(int corner) const {
    const auto pc = static_cast<PlayerColor>(setup_->pieceColorSpritesIndex[corner]);
    return offline::gameColors()[offline::colorIndexOf(pc)];
}

// ---------------------------------------------------------------- engine outputs
void OfflineBoardView::pieceSlide(GamePiece& p, double seconds, Ease ease, bool swell) {
    if (auto* pb = pieceButton(&p)) pb->slide(seconds, ease, swell);
}

void OfflineBoardView::pieceInner(GamePiece& p, double seconds) {
    if (auto* pb = pieceButton(&p)) pb->inner(seconds);
}

void OfflineBoardView::pieceChanged(GamePiece& p) {
    if (auto* pb = pieceButton(&p)) {
        pb->setIndication(p.indicated);
        // This applies a changed hidden flag but does not move the pawn to a new model position;
        // that takes a slide or a snap.
        pb->relayout();
    }
    sortingChanged();
}

void OfflineBoardView::sortingChanged() {
    // Drawing order: base pawns, then pawns at rest by order, walking pawns on top.
    std::vector<PieceButton*> order = pieces_;
    auto rank = [](const GamePiece* g) {
        if (g->sortingLayer == QStringLiteral("Moving")) return 3;
        return g->currentGlobalIndex < 0 ? 1 : 2;
    };
    // Being offered counts only within a rank, so a walking pawn stays above an offered one at
    // rest. The stable sort keeps equal pawns in a fixed order, so they do not swap places between
    // calls.
    std::stable_sort(order.begin(), order.end(), [&](PieceButton* a, PieceButton* b) {
        const auto *ga = a->piece(), *gb = b->piece();
        if (rank(ga) != rank(gb)) return rank(ga) < rank(gb);
        if (ga->indicated != gb->indicated) return !ga->indicated;  // offered pawns above the rest
        return ga->sortingOrder < gb->sortingOrder;
    });
    // raise() puts a widget on top of its siblings, so raising from lowest to highest leaves the
    // last one in front.
    for (auto* pb : order) pb->raise();
}

void OfflineBoardView::diceChanged(GameDice& d) { dice_[d.corner]->refresh(); }

void OfflineBoardView::diceRoll(GameDice& d, int value) {
    dice_[d.corner]->refresh();
    // From here until the spin ends, further refresh() calls leave the face alone.
    dice_[d.corner]->PlayRollDiceTween(value);
}

void OfflineBoardView::trailMark(QPointF at, QColor color) {
    auto m = std::make_shared<Mark>(Mark{at, color, 0.5});
    marks_.push_back(m);
    // marks_ is the owner; the callbacks hold a weak pointer and do nothing to a mark that has
    // already been removed.
    std::weak_ptr<Mark> wm = m;
    // The mark keeps its full size for 0.2 seconds and then shrinks to nothing in half a second,
    // when onComplete drops it from the list.
    Engine::get()
        .tween(this, 0.5, 0.0, 0.5)
        .delay(0.2)
        .realTime()
        .ease(Ease::InExpo)
        .onUpdate([this, wm](double v) {
            if (auto mm = wm.lock()) mm->scale = v;
            update();
        })
        .onComplete([this, wm] {
            std::erase_if(marks_, [&](const std::shared_ptr<Mark>& x) { return x == wm.lock(); });
            update();
        });
    update();
}

void OfflineBoardView::sound(OfflineSound s) {
    // With no settings object, or with sound switched off, nothing is played, and the audio source
    // below is not created either.
    if (!GS::Inst || !GS::Inst->settings().sound()) return;
    auto* fx = AudioFX::Inst.data();
    switch (s) {
        case OfflineSound::DiceRoll:
            if (fx) fx->DiceUnRoll();
            return;
        case OfflineSound::PieceAtFinalHome:
            if (fx) fx->PieceAtFinalHome();
            return;
        default:
            break;
    }
    // The pawn's own clips: step, capture, home reached, safe landing.
    if (!pawnAudioSource_) pawnAudioSource_ = new AudioSource(this);
    static const QString clips[] = {":/sounds/pawn_step.wav", ":/sounds/capture.wav", ":/sounds/win.wav",
                                    ":/sounds/toggle.wav"};
    // The index follows the order of clips: a capture gives 1 and plays capture.wav, and a sound
    // not named here falls back to 0, the step.
    const int i = s == OfflineSound::Kill          ? 1
                  : s == OfflineSound::HomeLanding ? 2
                  : s == OfflineSound::SafeLanding ? 3
                                                   : 0;
    pawnAudioSource_->PlayOneShot(clips[i]);
}

void OfflineBoardView::winBadge(int corner, int rank) {
    if (corner >= 0 && corner < 4) badges_[corner] = rank;
    update();
}

void OfflineBoardView::hideWinBadges() {
    badges_ = {-1, -1, -1, -1};
    update();
}

void OfflineBoardView::vibrate() {
    if (GS::Inst) GS::Inst->Vibrate();
}

// Only the pawns jump to their final state; trail marks and a spinning dice run on.
void OfflineBoardView::completeAnimations() {
    for (auto* pb : pieces_) pb->snap();
}

void OfflineBoardView::turnChanged(int seat) {
    // Calling an empty std::function throws, so a view without a listener has to be tested for
    // here.
    if (onTurn) onTurn(seat);
}

void OfflineBoardView::gameOver(const std::vector<int>& winners) {
    if (onGameOver) onGameOver(winners);
}

// ---------------------------------------------------------------- input
void OfflineBoardView::mousePressEvent(QMouseEvent* e) {
    // Outside the choosing phase there is no pawn to pick, so the press is dropped.
    if (!logic_ || logic_->phase() != GameLogic::Phase::Choosing) return;
    // The nearest offered pawn within a cell and a half takes the tap: pawns are
    // small under a finger, and only offered pawns can be picked at all.
    const QPointF at = e->position();
    GamePiece* best = nullptr;
    // The starting distance doubles as the reach: with 40 pixel cells, a pawn 60 pixels away or
    // more is not picked. On equal distances the first offered pawn wins.
    double bestD = cellPixels() * 1.5;
    for (auto* p : logic_->offeredPieces()) {
        const QPointF c = pieceCentre(p);
        const double d = std::hypot(c.x() - at.x(), c.y() - at.y());
        if (d < bestD) {
            bestD = d;
            best = p;
        }
    }
    if (best) logic_->MovePiece(best->playerID, best->pieceID);
}

void OfflineBoardView::resizeEvent(QResizeEvent*) {
    // Shown positions are board-local, so a new size only needs new geometry, and a running slide
    // carries on at the new scale.
    for (auto* pb : pieces_) pb->relayout();
}

// ---------------------------------------------------------------- picture
void OfflineBoardView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintBoard(p);
}

// Columns and rows count from the top left of the centred grid. In a 600 by 600 view, cellRect(9,
// 0, 6, 6) starts at x 360, y 0 and is 240 pixels square.
QRectF OfflineBoardView::cellRect(double col, double row, double w, double h) const {
    const double cell = cellPixels();
    const QPointF origin(width() / 2.0 - cell * 7.5, height() / 2.0 - cell * 7.5);
    return QRectF(origin.x() + col * cell, origin.y() + row * cell, w * cell, h * cell);
}

namespace {
// Bases: corner 0 top-left, then clockwise.
constexpr QPoint kBaseAt[4] = {{0, 0}, {9, 0}, {9, 9}, {0, 9}};
}  // namespace

void OfflineBoardView::paintBoard(QPainter& p) {
    const QRectF board = cellRect(0, 0, kGrid, kGrid);
    p.setPen(Qt::NoPen);
    p.setBrush(kBoardEdge);
    p.drawRoundedRect(board.adjusted(-4, -4, 4, 4), 10, 10);
    p.setBrush(kBoardBack);
    p.drawRect(board);
    // Later layers cover earlier ones: the trail has to follow the cells and home to be seen, and
    // the base marks come last to lie over the pawn spots.
    paintBases(p);
    paintCells(p);
    paintHome(p);
    paintTrail(p);
    paintBaseMarks(p);
}

// The four coloured bases with their pawn spots.
void OfflineBoardView::paintBases(QPainter& p) {
    const double cell = cellPixels();
    for (int c = 0; c < 4; ++c) {
        const QColor col = cornerColor(c);
        const QRectF br = cellRect(kBaseAt[c].x(), kBaseAt[c].y(), 6, 6);
        p.setPen(QPen(kBoardEdge, 1.5));
        p.setBrush(col);
        p.drawRect(br);
        p.setBrush(kCellFill);
        p.drawRoundedRect(br.adjusted(cell * 0.8, cell * 0.8, -cell * 0.8, -cell * 0.8), cell * 0.6, cell * 0.6);
        for (const QPointF& h : baseSpots_[c]) {
            p.setPen(QPen(col.darker(130), 2));
            p.setBrush(col.lighter(160));
            p.drawEllipse(toPixel(h), cell * 0.62, cell * 0.62);
        }
    }
}

// Ring, home columns, start and safe cells.
void OfflineBoardView::paintCells(QPainter& p) {
    const double cell = cellPixels();
    // The list holds the ring first and then six cells for each corner, and the colours below are
    // worked out from the index alone, so the order in the layout matters.
    for (int i = 0; i < static_cast<int>(cellPos_.size()); ++i) {
        const QPointF g = gridOf(cellPos_[i]);
        // The sixth cell of each home column lies under the middle triangles, which paintHome()
        // draws.
        const bool homeCell = i >= offline::kRingCells && (i - offline::kRingCells) % 6 == 5;
        if (homeCell) continue;
        QColor fill = kCellFill;
        // Six cells per corner: the eighth cell after the ring has offset 7, and 7 / 6 gives
        // corner 1.
        if (i >= offline::kRingCells) fill = cornerColor((i - offline::kRingCells) / 6);
        // Every thirteenth ring cell is a start cell: index 0 takes the colour of corner 0 and
        // index 13 that of corner 1.
        if (i < offline::kRingCells && i % 13 == 0) fill = cornerColor(i / 13);
        p.setPen(QPen(kGridLine, 1));
        p.setBrush(fill);
        // Rounding removes floating-point error so that neighbouring cells meet exactly. The point
        // (-1.8, 0.3) becomes column 1, row 6.
        p.drawRect(cellRect(std::round(g.x()), std::round(g.y())));
        if (i < offline::kRingCells && offline::isSafeCell(i)) {
            const QRectF r = cellRect(std::round(g.x()), std::round(g.y()));
            drawStar(p, r.center(), cell * 0.36, i % 13 == 0 ? QColor(255, 255, 255, 230) : QColor(0xe9, 0xd3, 0xa6));
        }
    }
}

// Home: four triangles meeting in the middle, each pointing at its corner's column.
void OfflineBoardView::paintHome(QPainter& p) {
    const QRectF mid = cellRect(6, 6, 3, 3);
    const QPointF ctr = mid.center();
    const QPointF corners[4] = {mid.topLeft(), mid.topRight(), mid.bottomRight(), mid.bottomLeft()};
    // Corner 0's column comes in from the left, 1 from the top, 2 from the right, 3 from the bottom.
    const int sides[4][2] = {{3, 0}, {0, 1}, {1, 2}, {2, 3}};
    for (int c = 0; c < 4; ++c) {
        // Each pair of indexes names the two ends of one edge of the middle square; the centre
        // completes the triangle.
        QPolygonF tri{corners[sides[c][0]], corners[sides[c][1]], ctr};
        p.setPen(QPen(kBoardEdge, 1.5));
        p.setBrush(cornerColor(c));
        p.drawPolygon(tri);
    }
}

// Trail marks of walking pawns.
void OfflineBoardView::paintTrail(QPainter& p) {
    const double cell = cellPixels();
    for (const auto& m : marks_) {
        QColor col = m->color;
        col.setAlpha(150);
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        // A fresh mark has scale 0.5 and so a radius of 0.45 cells, 18 pixels when a cell is 40.
        p.drawEllipse(toPixel(m->at), cell * m->scale * 0.9, cell * m->scale * 0.9);
    }
}

// Removed players and rank badges over their bases.
void OfflineBoardView::paintBaseMarks(QPainter& p) {
    const double cell = cellPixels();
    for (int c = 0; c < 4; ++c) {
        const QRectF br = cellRect(kBaseAt[c].x(), kBaseAt[c].y(), 6, 6);
        if (leftMark_[c]) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 25, 15, 170));
            p.drawRect(br);
            QFont f = font();
            f.setBold(true);
            f.setPixelSize(int(cell * 1.2));
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(br, Qt::AlignCenter, tr("LEFT"));
        }
        // Tested apart from the removed mark, so a corner can show both, with the badge on top.
        if (badges_[c] >= 0) {
            const QPointF bc = br.center();
            const double r = cell * 1.6;
            p.setPen(QPen(QColor(0x7a, 0x4a, 0x00), 3));
            p.setBrush(badges_[c] == 0 ? QColor(0xff, 0xc8, 0x2e) : QColor(0xe8, 0xe3, 0xd8));
            p.drawEllipse(bc, r, r);
            QFont f = font();
            f.setBold(true);
            f.setPixelSize(int(cell * 1.3));
            p.setFont(f);
            p.setPen(QColor(0x4a, 0x2c, 0x14));
            static const char* names[4] = {"1st", "2nd", "3rd", "4th"};
            // Ranks are zero-based, so 0 reads "1st"; the cap keeps a higher rank inside the four
            // names.
            p.drawText(QRectF(bc.x() - r, bc.y() - r, 2 * r, 2 * r), Qt::AlignCenter, names[std::min(badges_[c], 3)]);
        }
    }
}
