/*
 * Runs the online Ludo table as one widget: it builds the board, seat cards, dice and notices,
 * fills them from the player list held by Ludo_ServerEvents, and follows the money from boot to
 * pot. A table is set up by Init, which clears the old state, colours the seats and then, for each
 * listed player, fills a seat, appends a record to gamePlayers and makes four pawns from that
 * record. Opening "LudoPlay" reveals the board, and opening any other screen hides the widget and
 * posts its deletion. Drawing is split between a cached backdrop and small pulsing areas, so that
 * a repaint touches few pixels.
 */
#include "ludo_online/LPlayUI.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/AlertUI.h"
#include "core/AudioFX.h"
#include "core/Format.h"
#include "core/GS.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
#include "core/SharedWidgets.h"
#include "core/SocketHandler.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "ludo_online/DiceScript.h"
#include "ludo_online/LPlayer.h"
#include "ludo_online/LudoBoard.h"
#include "ludo_online/Ludo_MatchMaking.h"
#include "ludo_online/Ludo_MatchMakingPrivate.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "ludo_online/PinCell.h"
#include "ludo_online/TableBackOptions.h"
#include "ludo_online/TableLook.h"
#include "platform/DeviceInfo.h"
#include "platform/ShareSheet.h"

namespace {
// May be null, so callers test it before use and fall back to values such as four seats or an
// empty pot.
Ludo_ServerEvents* events() { return Ludo_ServerEvents::Inst.data(); }

// Gives an empty string when there is no GS instance. Empty must never be matched against a seat,
// which is why StartTable and LeaveUser both check for it.
QString myId() { return GS::Inst ? GS::Inst->session().player()._id : QString(); }

// Labels over the table never take a tap from what lies beneath.
QLabel* passive(QLabel* l) {
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}
}  // namespace

// ---------------------------------------------------------------- the screen
Event<const QString&, double>& LPlayUI::onLudoTimer() {
    // Created on first use and shared by all tables, so the event outlives any single screen.
    static Event<const QString&, double> e;
    return e;
}

// Static, so a caller can set or stop the turn clocks without holding a pointer to the table.
void LPlayUI::OnLudoTimer(const QString& userId, double seconds) { onLudoTimer()(userId, seconds); }

LPlayUI::LPlayUI(QWidget* parent) : QWidget(parent) {
    setObjectName("LPlayUI");
    setFocusPolicy(Qt::StrongFocus);
    // Only a table without a parent sizes itself; otherwise the parent decides the size.
    if (!parent) resize(Theme::designSize());
    board = new LudoBoardView(this);
    board->hide();
    for (int i = 0; i < 4; ++i) seatCards[size_t(i)] = new LSubPlayer(this, i);
    for (int s = 0; s < 4; ++s) seats[size_t(s)] = new LPlayer(this, s);
    board->setSeats(seats);
    // With no event handler the seats are set up as for a table of four.
    const int ms = events() ? events()->L_Table.ms : 4;
    for (int s = 0; s < 4; ++s) seats[size_t(s)]->Init(ms, s);

    buildCorners();

    dice = new DiceScript(this);
    reRotate = new Ludo_ReRotateDice(this);
    localTimerSFX = new AudioSource(this);
    localTimerSFX->setClip(":/sounds/timer_warning.wav");
    boardStartSFX = new AudioSource(this);
    boardStartSFX->setClip(":/sounds/board_start.wav");
    pawnSFX = new AudioSource(this);
    pawnSFX->setClip(":/sounds/safe.wav");
    // The turn's input runs through these signals: a tap on the dice asks for a roll, the shown
    // result marks the pawns that may move, and a tap on a pawn chooses one. The re-roll button
    // enters the same RollDice with true.
    connect(dice, &DiceScript::tapped, this, [this] { OnDiceTapped(); });
    connect(dice, &DiceScript::resultShown, this, [this] { MarkMovablePawns(); });
    connect(reRotate, &Ludo_ReRotateDice::reRollPressed, this, [this] { RollDice(true); });
    connect(board, &LudoBoardView::pawnTapped, this, [this](PinCell* p) { OnPawnTapped(p); });

    buildNotices();

    GS::OnOpenUI().connect(this, [this](const QString& name) { onScreenName(name); });
    // Keys go to whichever widget has the focus, so the back key is watched on the whole
    // application. The destructor takes the filter off again.
    qApp->installEventFilter(this);
    ScreenRegistry::answer(this, "ludoTableOpen", [] { return true; });
    // The member is read each time the question is asked, so the answer follows the short hold set
    // in eventFilter.
    ScreenRegistry::answer(this, "ludoTableHandlesBack", [this] { return isBackPressed; });
    GS::OnApplicationPause().connect(this, [this](bool paused) { onAppPause(paused); });
    // A blocked player leaves the table at once: the link closes before the server could answer.
    ScreenBus::on(this, "BlockUserByAdmin", [this](const Json&, const Json&) { LeaveUser({myId(), false}); });
    Ui::keepClock(dateTime);
    // What the table shows of state that changes on server events and taps:
    // looked at in the frames those make, without keeping the clock awake.
    Engine::get().onUpdate(
        this, [this] { watchTable(); }, [] { return false; });
    // Needs every child made above: it places the corner labels, notices, dice and re-roll button
    // without null checks.
    layoutChildren();
    TableSideControls::Attach(this);  // waiting screens, chat, emoji and the table menu
}

// The texts and keys around the board: game id, pot, prize, version, clock, back and room code.
void LPlayUI::buildCorners() {
    const QColor faint(look::kOnDark.red(), look::kOnDark.green(), look::kOnDark.blue(), 150);
    gameIDText = passive(Theme::label("", this, 11, false, faint));
    ludoTablePotTxt = passive(Theme::badge("", this, 14, true, look::kGold, look::kPanelDark, 10));
    winningAmountText = passive(Theme::label("", this, 11, true, look::kGold));
    winningAmountText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    winningCaption = passive(Theme::label(tr("Winner gets"), this, 10, false, faint));
    winningCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    versionTxt = passive(Theme::label(tr("version: %1").arg(DeviceInfo::appVersion()), this, 10, false, faint));
    dateTime = passive(Theme::label("", this, 10, false, faint));
    // In the corner, clear of the re-roll button's diamond count above the middle on a short screen.
    dateTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ludoBackBtn = look::smallButton(QString::fromUtf8("\u2190"), this, Theme::Button::Primary, 20);
    connect(ludoBackBtn, &QPushButton::clicked, this, [this] { onButton("back"); });
    ludoPrivateCodeTxt = look::smallButton("", this, Theme::Button::Gold, 13);
    connect(ludoPrivateCodeTxt, &QPushButton::clicked, this, [this] { onButton("private"); });
    ludoPrivateCodeTxt->hide();
}

// The notices over the board, hidden until a table event shows them: waiting, game timer, time-outs, watching.
void LPlayUI::buildNotices() {
    // The labels of this panel and of the game timer are children of their panels, so showing or
    // hiding the panel is enough.
    waitingPanel = look::darkPanel(this, 14);
    waitingPanel->setAttribute(Qt::WA_TransparentForMouseEvents);
    waitingLbl = passive(Theme::label("", waitingPanel, 17, true, look::kOnDark));
    waitingLbl->setAlignment(Qt::AlignCenter);
    waitingLbl->setWordWrap(true);
    waitingPanel->hide();
    gameTimerPanel = look::darkPanel(this, 10);
    gameTimerText = passive(Theme::label("", gameTimerPanel, 16, true, look::kGold));
    gameTimerText->setAlignment(Qt::AlignCenter);
    gameTimerPanel->hide();
    TimeOutObj = passive(Theme::badge(tr("Time Out! You lost a life"), this, 16, true, look::kOnDark, look::kRed, 12));
    TimeOutObj->hide();
    timeUpPopup =
        passive(Theme::badge(tr("Time Up!"), this, 22, true, look::kOnDark, look::kPanelDark, 16, look::kGold));
    timeUpPopup->hide();
    watchingObj = passive(Theme::badge(tr("WATCHING"), this, 11, true, look::kOnDark, look::kRed, 8));
    watchingObj->hide();
}

namespace {
// The turn frame, the pawn halos and the dice hint pulse at 12 frames a second.
constexpr double kPulseBeat = 1.0 / 12;
}  // namespace

// Decides whether the beat must run. It looks at the same three sources that pulse() redraws: turn
// frames, pawn halos and the dice hint. A source added to one has to be added to the other, or it
// would stand still or keep the beat going for nothing.
bool LPlayUI::anythingPulses() const {
    for (auto* v : seats)
        if (v && v->BoxIndicateObj) return true;
    for (auto* p : allPawns())
        if (p->pawnIndicatorObj) return true;
    return dice->Arrow;
}

// Compares the present state with what was last drawn and repaints only on a difference. It also
// starts the beat when something begins to pulse; pulse() ends it by itself, so no other code has
// to pair a start with a stop.
void LPlayUI::watchTable() {
    if (reRotate->toolTip != toolTipShown_) {
        // paintEvent draws the hint from this copy and not from the button's own flag, so the copy
        // has to change before the area is repainted.
        toolTipShown_ = reRotate->toolTip;
        update(toolTipRect());
    }
    if (GS::Inst)
        for (auto* panel : seatCards)
            if (panel->shown && panel->isLocalUser()) {
                // Formatted only when the balance or the panel changes, not every frame.
                const double diamonds = GS::Inst->session().player().diamond;
                // Both must match: the same amount on another card still has to be written there.
                // The stored pointer serves only for this comparison and is never followed.
                if (panel == diamondsPanel_ && diamonds == diamondsShown_) continue;
                diamondsPanel_ = panel;
                diamondsShown_ = diamonds;
                const QString d = Format::number(diamonds);
                if (panel->playerDiamond != d) {
                    panel->playerDiamond = d;
                    panel->update();
                }
            }
    // The pulses move a stroke's width at a time: only their own pixels are redrawn.
    if (anythingPulses() && !Engine::get().isInvoking(this, "pulse"))
        Engine::get().invokeRepeating(this, "pulse", 0, kPulseBeat, [this] { pulse(); });
}

// Rounds a delay up to the beat. With the next beat in 0.05 s and atLeast 0.2 s, 0.15 s remain,
// which is 1.8 beats of 1/12 s; rounded up to 2, the result is 0.05 + 0.167 = 0.217 s.
double LPlayUI::untilBeat(double atLeast) const {
    const double next = Engine::get().dueIn(this, "pulse");
    // A time that is not finite means no beat is planned, so there is nothing to align with.
    if (!std::isfinite(next)) return atLeast;
    if (next >= atLeast) return next;
    // The small subtraction absorbs floating-point error: a gap of exactly two beats computed as
    // 2.0000000001 would otherwise round up to three.
    return next + std::ceil((atLeast - next) / kPulseBeat - 1e-9) * kPulseBeat;
}

// One beat of the animation. When a pass finds nothing left to redraw, the repeating call cancels
// itself, and watchTable starts it again when needed.
void LPlayUI::pulse() {
    bool any = board->updateTurnFrames();
    for (auto* p : allPawns())
        if (p->pawnIndicatorObj) {
            p->update();
            any = true;
        }
    if (dice->Arrow) {
        // The area must hold the whole arrow at every point of its bounce. Its top reaches 4 + 6 +
        // 28 = 38 pixels above the dice, plus half the pen width, so 40 is enough; a larger bounce
        // or arrow needs a larger margin here.
        update(dice->geometry().adjusted(-10, -40, 10, 0));
        any = true;
    }
    if (!any) Engine::get().cancelInvoke(this, "pulse");
}

LPlayUI::~LPlayUI() { qApp->removeEventFilter(this); }

// May be reached from the screen's own handlers, for example when LeaveUser opens the dashboard,
// so the object must survive until they return. Hence the deletion is posted. The QPointer turns
// it into a no-op if a parent has destroyed the widget by then, and closing_ makes repeated calls
// harmless.
void LPlayUI::closeScreen() {
    if (closing_) return;
    closing_ = true;
    if (roundTimerId_) Engine::get().stop(roundTimerId_);
    hide();
    Engine::get().post([self = QPointer<LPlayUI>(this)] { delete self.data(); });
}

void LPlayUI::onScreenName(const QString& name) {
    if (name == "LudoPlay") {
        if (GS::Inst) GS::Inst->session().setState(UIState::LudoPlay);
        showBoard();
        show();
        raise();
        return;
    }
    // Every name but "LudoPlay" ends the table, including screens opened by other parts of the
    // program.
    closeScreen();
}

void LPlayUI::onAppPause(bool paused) {
    for (auto* v : seats) v->onPause(paused);
    reRotate->onPause(paused);
    if (!paused) {
        isInBackground = true;
    } else if (isInBackground) {
        // The rejoin snapshot rebuilds the table when the link returns.
        if (SocketHandler::Inst) SocketHandler::Inst->Close(0.2f);
        isInBackground = false;
    }
}

LPlayer* LPlayUI::currentPlayer() const {
    for (auto* v : seats)
        if (v && v->_playerData.userType == currentTurnType) return v;
    return nullptr;
}

std::vector<PinCell*> LPlayUI::allPawns() const { return board->pawns(); }

void LPlayUI::PlayTableSound(AudioSource* source) {
    if (source && GS::Inst && GS::Inst->settings().sound()) source->Play();
}

void LPlayUI::PlaySFX(int id) {
    // 0 boot collection (the coin click), 1 the local player's turn starts.
    if (GS::Inst) GS::Inst->PlaySFX(id == 1 ? 1 : 0);
}

// ---------------------------------------------------------------- layout and paint
void LPlayUI::layoutChildren() {
    // Places everything from the window size, top to bottom. For 400 by 800: top is 60, the board
    // side min(388, 58% of the height) = 388, the cards 76 high and the gap 9. The board then
    // starts at 60 + 18 + 76 + 14 = 168, the upper cards at 168 - 9 - 76 = 83 and the lower ones
    // at 168 + 388 + 9 = 565.
    const int W = width(), H = height();
    const int top = int(H * 0.075);
    ludoBackBtn->setGeometry(10, (top - 36) / 2 + 4, 36, 36);
    ludoTablePotTxt->setGeometry(W - 10 - int(W * 0.36), (top - 30) / 2 + 4, int(W * 0.36), 30);
    winningAmountText->setGeometry(W - 14 - int(W * 0.12), top + 2, int(W * 0.12), 14);
    // The caption ends 4 pixels left of the amount. At width 400 it spans 238 to 334, and the
    // amount starts at 338.
    winningCaption->setGeometry(W - 18 - int(W * 0.36), top + 2, int(W * 0.24), 14);
    gameIDText->setGeometry(52, (top - 20) / 2 + 4, W - 104 - int(W * 0.36) + 52, 20);
    // In a narrow window the width limits the board, in a wide one the height does, which leaves
    // room for the cards above and below.
    const int side = std::min(W - 12, int(H * 0.58));
    const int panelH = std::max(54, int(H * 0.095));
    const int panelW = int(W * 0.39);
    const int gap = int(H * 0.012);
    const int boardY = top + gap * 2 + panelH + 14;
    board->setGeometry((W - side) / 2, boardY, side, side);
    const int upperY = boardY - gap - panelH;
    const int lowerY = boardY + side + gap;
    // The order is the slot order: lower left, upper left, upper right, lower right, clockwise
    // round the board. seatCards is indexed with it directly.
    const QRect panels[4] = {QRect(8, lowerY, panelW, panelH), QRect(8, upperY, panelW, panelH),
                             QRect(W - 8 - panelW, upperY, panelW, panelH),
                             QRect(W - 8 - panelW, lowerY, panelW, panelH)};
    for (int i = 0; i < 4; ++i) seatCards[size_t(i)]->setGeometry(panels[i]);
    const int diceSide = std::max(48, int(W * 0.13));
    dice->resize(diceSide, diceSide);
    reRotate->setGeometry(W / 2 - 30, lowerY + panelH + gap, 60, 72);
    ludoPrivateCodeTxt->setGeometry(W / 2 - 80, lowerY + panelH + gap + 76, 160, 30);
    waitingPanel->setGeometry(board->x() + side / 8, board->y() + side / 2 - 40, side * 3 / 4, 80);
    waitingLbl->setGeometry(waitingPanel->rect().adjusted(8, 4, -8, -4));
    gameTimerPanel->setGeometry(W / 2 - 50, boardY - 16, 100, 30);
    gameTimerText->setGeometry(gameTimerPanel->rect());
    TimeOutObj->setGeometry(board->x() + side / 6, board->y() + side * 2 / 3, side * 2 / 3, 44);
    timeUpPopup->setGeometry(board->x() + side / 5, board->y() + side / 2 - 45, side * 3 / 5, 90);
    watchingObj->setGeometry(board->x() + 6, board->y() + 6, 76, 20);
    versionTxt->setGeometry(8, H - 20, W / 3, 16);
    dateTime->setGeometry(W - 8 - W / 2, H - 20, W / 2, 16);
    // The dice sit at the card of the player on turn, so they must follow when that card moves.
    // With nobody on turn they stay where they are.
    if (auto* cp = currentPlayer(); cp && cp->_subPlayer) dice->move(cp->_subPlayer->diecPosRef(dice->size()));
    // Has to come last: the board and the cards each take their piece of the backdrop by position,
    // and those positions have just changed.
    refreshUnderlays();
}

void LPlayUI::resizeEvent(QResizeEvent*) { layoutChildren(); }

// Keyed by the size in device pixels and the board's place, since the halo is centred on the
// board. A window of 400 by 800 at a pixel ratio of 2 needs an 800 by 1600 pixmap.
bool LPlayUI::ensureBackdrop() {
    // The backdrop's gradients are filled once per size: a repaint of a ring or
    // a pulsing frame copies its few pixels instead of filling the window again.
    const QSize px = size() * devicePixelRatioF();
    const QRect boardAt = board->geometry();
    if (backdrop_.size() == px && backdropBoard_ == boardAt) return false;
    backdrop_ = QPixmap(px);
    // With the ratio set on the pixmap, the painter below works in the widget's own coordinates.
    backdrop_.setDevicePixelRatio(devicePixelRatioF());
    backdrop_.fill(Theme::kBgTop);  // opaque: copied, not blended
    QPainter bp(&backdrop_);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, Theme::kBgTop);
    g.setColorAt(1, Theme::kBgBottom);
    bp.fillRect(rect(), g);
    // Soft light behind the board.
    QRadialGradient halo(boardAt.center(), boardAt.width() * 0.75);
    halo.setColorAt(0, QColor(255, 255, 255, 45));
    // Fades to nothing at three quarters of the board's width from its centre, 291 pixels for a
    // board of 388, so the light leaves no visible edge.
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    bp.fillRect(rect(), halo);
    backdropBoard_ = boardAt;
    return true;
}

// Gives the children a null pixmap while the table is fading or has no area, and the shared
// backdrop afterwards. Call it after any change of opacity, size or board place, or the children
// keep showing an old piece.
void LPlayUI::refreshUnderlays() {
    // Until the table has faded in, its children show through to what lies under it.
    const bool opaque = backgroundOpacity >= 1 && width() > 0 && height() > 0;
    if (opaque) ensureBackdrop();
    const QPixmap whole = opaque ? backdrop_ : QPixmap();
    board->setUnderlay(whole, board->pos());
    for (auto* panel : seatCards) panel->setUnderlay(whole, panel->pos());
}

void LPlayUI::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A backdrop painted anew here is passed on at once. The nested call to ensureBackdrop then
    // finds the size and place unchanged and returns false, so the gradients are not filled twice.
    if (ensureBackdrop()) refreshUnderlays();
    if (backgroundOpacity < 1) p.setOpacity(backgroundOpacity);
    look::drawExposed(p, e->region(), backdrop_);
    // Only the backdrop fades; the hint and the arrow below are drawn at full strength.
    p.setOpacity(1);
    if (toolTipShown_ && reRotate->isVisible()) {
        // The one-time hint beside the re-roll button.
        const QRectF r = toolTipRect().adjusted(6, 2, -2, -2);
        QPainterPath bubble;
        bubble.addRoundedRect(r, 9, 9);
        bubble.moveTo(r.left(), r.center().y() - 6);
        bubble.lineTo(r.left() - 7, r.center().y());
        bubble.lineTo(r.left(), r.center().y() + 6);
        p.setPen(Qt::NoPen);
        p.setBrush(Theme::kPanel);
        p.drawPath(bubble.simplified());
        p.setPen(Theme::kInk);
        p.setFont(Theme::font(11, true));
        p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, tr("Not happy? Roll again with diamonds"));
    }
    if (dice->Arrow && dice->isVisible()) {
        // The hint over the dice bounces on the local player's turn.
        const double b = 6 * std::sin(Engine::get().realTime() * 8);
        // The tip swings between 10 pixels above and 2 pixels below the top edge of the dice, as
        // the sine adds up to 6 either way to the offset of -4. A change here also concerns the
        // area that pulse() repaints.
        const QPointF tip(dice->geometry().center().x(), dice->y() - 4 + b);
        QPainterPath a;
        a.moveTo(tip);
        a.lineTo(tip + QPointF(-11, -14));
        a.lineTo(tip + QPointF(-4, -14));
        a.lineTo(tip + QPointF(-4, -28));
        a.lineTo(tip + QPointF(4, -28));
        a.lineTo(tip + QPointF(4, -14));
        a.lineTo(tip + QPointF(11, -14));
        a.closeSubpath();
        p.setPen(QPen(Theme::kPanelEdge, 1.5));
        p.setBrush(Theme::kGold);
        p.drawPath(a);
    }
}

// Shared by watchTable and paintEvent, so the area marked for repaint and the drawn bubble agree.
// The width is 150 where it fits: a window 400 wide has the button's right edge at 229 and room
// for 163. At 300 wide only 113 remain, and it never goes below 90.
QRect LPlayUI::toolTipRect() const {
    const QRect g = reRotate->geometry();
    const int w = std::min(150, width() - (g.right() + 8));
    return QRect(g.right() + 4, g.top() + 8, std::max(w, 90), 40);
}

// A panel open over the table (menu, chat) takes the back key first.
bool LPlayUI::panelOnBackStack() {
    // The top entry can itself be null, which counts as no panel.
    return GS::Inst && !GS::Inst->screenUIStack.empty() && GS::Inst->screenUIStack.back();
}

// The press is not swallowed here: the result comes from the base class, and other handlers learn
// from isBackPressed that the key is taken.
bool LPlayUI::eventFilter(QObject* watched, QEvent* e) {
    // The back key opens the table-exit alert; while isBackPressed holds the
    // global back handling leaves the key to this screen.
    if (e->type() == QEvent::KeyPress && !closing_ && isVisible()) {
        auto* ke = static_cast<QKeyEvent*>(e);
        auto* w = qobject_cast<QWidget*>(watched);
        // An application filter can see one press several times, once for each object it is
        // delivered to. Objects that are not widgets fail the test on w, and isBackPressed stops a
        // second alert for the same press. Auto-repeat is ignored, so holding the key opens one
        // alert.
        if ((ke->key() == Qt::Key_Escape || ke->key() == Qt::Key_Back) && !ke->isAutoRepeat() && w &&
            w->window() == window() && ludoBackBtn->isEnabled() && !isBackPressed &&
            !(AlertUI::Inst && AlertUI::Inst->isAlertOpen) && !panelOnBackStack()) {
            isBackPressed = true;
            // The argument is true until showBoard has run, so the alert is told whether the match
            // is already on view.
            if (AlertUI::Inst) AlertUI::Inst->InitTableExitAlert(gameUIOpacity != 1);
            Engine::get().invoke(this, "ResetBackPressed", 0.2, [this] { isBackPressed = false; });
        }
    }
    return QWidget::eventFilter(watched, e);
}

// Governs the back key as well as the button, because eventFilter tests whether the button is
// enabled.
void LPlayUI::setBackInteractable(bool on) { ludoBackBtn->setEnabled(on); }

void LPlayUI::showWaiting(const QString& text) {
    waitingLbl->setText(text);
    waitingPanel->show();
    waitingPanel->raise();
    // An open waiting screen covers the whole table; the table's own notice stays beneath it.
    if (auto* w = Ludo_ServerEvents::waitingScreen(); w && w->isOpened && w->parentWidget() == this) w->raise();
}

void LPlayUI::hideWaiting() { waitingPanel->hide(); }

void LPlayUI::setGameId(const QString& qId) { gameIDText->setText(tr("Game Id : %1").arg(qId)); }

// Zero hides the panel just as a negative value does, so a finished clock does not stay at zero.
void LPlayUI::setGameClock(int seconds) {
    if (seconds <= 0) {
        gameTimerPanel->hide();
        return;
    }
    gameTimerText->setText(Format::clock(seconds));
    gameTimerPanel->show();
    gameTimerPanel->raise();
}

// ---------------------------------------------------------------- set-up
void LPlayUI::Init() {
    // Goes first because ClearPlay, inside it, resets isPlaying. The room code below therefore
    // shows on every private table until CollectBootAmount hides it.
    StartTable();
    if (events()) ludoPrivateCodeTxt->setText(tr("Code - %1").arg(events()->privateTableCode));
    ludoPrivateCodeTxt->setVisible(events() && events()->_isPrivate && !isPlaying);
    Engine::get().tween(this, 0, 1, 0.25).onUpdate([this](double v) {
        backgroundOpacity = v;
        // Faded in, the backdrop covers the window: nothing behind it need be painted,
        // and the board and the cards carry their part of it, so their repaints stop at them.
        setAttribute(Qt::WA_OpaquePaintEvent, v >= 1);
        // Runs on each step of the fade. The children get nothing until the value reaches 1, and
        // the last step hands them the finished backdrop.
        refreshUnderlays();
        update();
    });
}

void LPlayUI::showBoard() {
    gameUIOpacity = 1;
    board->show();
}

// Reads the seats as they are filled now, so the players must have joined first. Without a local
// user in any seat, the user is shown as watching.
void LPlayUI::InitPrivateUI() {
    bool seated = false;
    for (auto* v : seats) seated = seated || v->isLocalUser();
    watchingObj->setVisible(!seated);
}

// Rebuilds the table from the stored player list, with the seats coloured from the local player's
// colour. Someone who is not in the list gets colour index 0; a listed player without a colour is
// read as blue.
void LPlayUI::StartTable() {
    ClearPlay();
    int c = 0;
    if (auto* ev = events())
        if (auto* me = ev->storedPlayer(myId()); me && !myId().isEmpty())
            c = ludoColorIndex(Read::text(me->data, "color", "blue"));
    board->localColour = c;
    board->update();
    PlayerReOrder(0, c, true);
}

// Brings the table back to its empty state and stops the turn clocks. It leaves the player list of
// the event handler alone, because StartTable fills the seats from that list straight afterwards.
void LPlayUI::ClearPlay() {
    isAutoRotate = isPlaying = false;
    ludoPotVal = 0;
    ludoTablePotTxt->clear();
    winningAmountText->clear();
    winningCaption->hide();
    ispinMoving = isdiceRotating = false;
    dice->interactable = false;
    OnLudoTimer("", 0);
    dice->setScale(0);
    topPlayersVisible = botomPlayersVisible = false;
    for (auto* v : seats) v->ClearLudoPlayer();
    // allPawns returns a copy of the list, so deleting pawns cannot disturb the loop. The seats
    // drop their entries directly afterwards.
    for (auto* p : allPawns()) delete p;
    for (auto* v : seats) v->playerPawns.clear();
    gamePlayers.clear();
    // Shown while fewer players are listed than the table seats, for example 2 of 4.
    if (auto* ev = events(); ev && int(ev->ludoplayerInfoList.size()) < ev->L_Table.ms)
        showWaiting(tr("Please Waiting For Other Players"));
}

// With isGT the whole table is recoloured and everyone in the list joins. Without it only the
// newest entry joins, which relies on the list having been extended at its end just before the
// call. The first parameter is not used.
void LPlayUI::PlayerReOrder(int, int c, bool isGT) {
    auto* ev = events();
    if (!ev) return;
    if (isGT) {
        for (int k = 0; k < 4; ++k) seats[size_t(k)]->applyColour(LudoGeometry::slotColour(c, k));
        board->setSeats(seats);
        // Taken by reference, because joining removes the pawn positions from the stored entry.
        for (auto& info : ev->ludoplayerInfoList) PlayerJoinTable(info);
    } else if (!ev->ludoplayerInfoList.empty()) {
        PlayerJoinTable(ev->ludoplayerInfoList.back());
    }
    layoutChildren();
}

// The order matters: UpdatePlayerInfo fills the seat, InitPlayerData copies that seat into a new
// record, and InitPawn builds the pawns from the newest record.
void LPlayUI::PlayerJoinTable(LudoPlayerInformation& info) {
    const int slot = getPlayerPosIndex(Read::integer(info.data, "si", 0));
    LPlayer* v = seats[size_t(slot)];
    v->UpdatePlayerInfo(info.data);
    v->leftUserIcon = false;
    v->leftCorner = false;
    std::optional<PawnPositions> dvp;
    if (info.data.contains("dvp")) {
        // A malformed "dvp" gives the mode's start positions.
        dvp = parseDvp(info.data["dvp"]);
        // The positions are used once. A later rebuild from the same list must not put the pawns
        // back where they stood at this join.
        info.data.erase("dvp");
    }
    InitPlayerData(slot, dvp);
    InitPawn(slot);
    board->update();
}

// The start positions have to be written before StartTable, which reads and removes them while the
// players join.
void LPlayUI::ResetAllPawns() {
    if (auto* ev = events()) {
        const auto start = startPositions(ev->L_Table.gameMode);
        for (auto& info : ev->ludoplayerInfoList)
            if (info.data.contains("dvp")) info.data["dvp"] = Json(std::vector<int>(start.begin(), start.end()));
    }
    StartTable();
}

// Turns a server seat into a place on this screen, counted from the local player's own seat, so
// the same seat can land in different slots for different players. Callers use the result as an
// index into seats, so it must lie between 0 and 3.
int LPlayUI::getPlayerPosIndex(int si) const {
    const int ms = events() ? events()->L_Table.ms : 4;
    return LudoGeometry::slotOfSeat(si, GS::Inst ? GS::Inst->session().player().si : 0, ms);
}

LPlayer* LPlayUI::seatView(int si) const {
    // Empty seat views hold seat -1; they are never a seat's view.
    if (si < 0) return nullptr;
    for (auto* v : seats)
        if (v && !v->_playerData.isEmpty() && v->_playerData.seatIndex == si) return v;
    return nullptr;
}

// Appends to gamePlayers, and InitPawn takes the last entry, so nothing may be added between the
// two calls. The paths come from the slot and not the colour, since they are the squares as seen
// on this screen. Without given positions the record keeps its own defaults.
void LPlayUI::InitPlayerData(int slot, const std::optional<PawnPositions>& indexs) {
    LPlayer* v = seats[size_t(slot)];
    LudoTablePlayerInfo rec(v->_playerData.userType);
    rec.homePositions.assign(v->arm->homePositions.begin(), v->arm->homePositions.end());
    rec.pawnColor = v->userPawnColor;
    rec.movePositions = LudoBoard::get().movePositions(slot);
    rec.homeLockMovePositions = LudoBoard::get().homeLockMovePositions(slot);
    rec.userID = v->_playerData.userID;
    rec.seatIndex = v->_playerData.seatIndex;
    if (indexs) rec.kukriPos = *indexs;
    gamePlayers.push_back(std::move(rec));
}

// Ignores the slot and finds the seat by user id and seat number together, taken from the newest
// record.
void LPlayUI::InitPawn(int) {
    if (gamePlayers.empty()) return;
    const auto& rec = gamePlayers.back();
    LPlayer* v = nullptr;
    for (auto* lp : seats)
        if (lp->_playerData.userID == rec.userID && lp->_playerData.seatIndex == rec.seatIndex) v = lp;
    if (!v) return;
    v->playerPawns.clear();
    for (int i = 0; i < 4; ++i) {
        PIN pawn;
        pawn.pawnNumber = i;
        pawn.pawnColor = rec.pawnColor;
        pawn.pawnType = rec.userType;
        pawn.seatIndex = rec.seatIndex;
        pawn.pawnIndex = rec.kukriPos[size_t(i)];
        // The pawn's own home square is put in front of the shared path, which moves every path
        // index up by one. That is why the view below gets pawnIndex + 1: position 0 becomes 1,
        // the first square of movePositions, and -1 becomes 0, the home square.
        pawn.movePath.push_back(rec.homePositions[size_t(i)]);
        pawn.movePath.insert(pawn.movePath.end(), rec.movePositions.begin(), rec.movePositions.end());
        pawn.homeLockMovePath = rec.homeLockMovePositions;
        auto* view = new PinCell(board, board->pawnParent);
        view->InitPawn(pawn, pawn.pawnIndex + 1);
        v->playerPawns.push_back(view);
    }
    // The whole board is stacked anew, since the new pawns may share squares with those already
    // there.
    RepositionPlayerPawn();
}

void LPlayUI::RepositionPlayerPawn() { board->stackPawns(); }

void LPlayUI::RepositionEnablePawnCells(const std::vector<PinCell*>& moveble) { board->stackSelectable(moveble); }

// ---------------------------------------------------------------- countdown, boot, pot
void LPlayUI::StartRoundTIMER(double seconds) {
    // Only one countdown may run; two would overwrite each other's text every second.
    if (roundTimerId_) Engine::get().stop(roundTimerId_);
    roundTimerId_ = Engine::get().start(this, roundTimer(seconds), "roundTimer");
}

// For 3 it shows 3, 2 and 1 for a second each and then hides the notice. For 0 the loop is skipped
// and the notice is hidden at once.
Routine LPlayUI::roundTimer(double seconds) {
    setBackInteractable(false);
    // The back control is already off, so closing the alert also removes an exit question opened
    // before the countdown.
    Ui::closeAlert();
    int count = Read::checkedInt(seconds, 0, 0, 86400);
    while (count > 0) {
        showWaiting(tr("Game Starting In %1 Seconds").arg(count));
        co_await WaitRealSeconds{1};
        --count;
    }
    hideWaiting();
}

// Starts play and takes the boot from each listed seat. A boot of 50 from three seated players
// adds 150 to the pot. A seat number without a player is skipped and adds nothing.
void LPlayUI::CollectBootAmount(const std::vector<int>& paid) {
    ludoPrivateCodeTxt->hide();
    PlaySFX(0);
    isPlaying = true;
    hideWaiting();
    for (const int si : paid) {
        LPlayer* v = seatView(si);
        if (!v) continue;
        v->_playerData.userchips -= ludoBootVal;
        // The stored list is kept in step with the seat, because a rebuild fills the seats from
        // that list and would otherwise bring back the balance from before the boot.
        if (auto* ev = events()) ev->updateStoredChips(v->_playerData.userID, v->_playerData.userchips);
        if (v->_subPlayer) {
            v->_subPlayer->playerChips = Format::number(v->_playerData.userchips);
            v->_subPlayer->_player.chips = v->_playerData.userchips;
            v->_subPlayer->update();
        }
        collectChip(v, ludoBootVal);
    }
}

// The pot grows at once and does not wait for the flying chip, which is only a picture; a seat
// without a card still pays. The leading :: names the chip class, which this method's own name
// hides here.
void LPlayUI::collectChip(LPlayer* v, double amount) {
    if (v->_subPlayer) {
        // From the seat panel's name to the pot, in one second.
        auto* chip = new ::collectChip(this);
        // The chip needs its final size before it is moved, because half of that size is used to
        // centre it on the card.
        chip->adjustSize();
        const QPoint from = v->_subPlayer->geometry().center();
        chip->move(from - QPoint(chip->width() / 2, chip->height() / 2));
        chip->show();
        chip->InitCollectChipsAndAnimation(ludoTablePotTxt->geometry().center(), amount, 1.0);
    }
    ludoPotVal += amount;
    refreshPotLabels();
}

void LPlayUI::refreshPotLabels() {
    ludoTablePotTxt->setText(QString::fromUtf8("Pot : ₹") + Format::number(ludoPotVal));
    winningCaption->setVisible(ludoPotVal > 0);
    const double commission = GS::Inst && GS::Inst->config() ? GS::Inst->config()->commissionPer : 0;
    // The commission is a percentage: a pot of 200 at 10 leaves 200 - 200 * 10 / 100 = 180.
    // Without a configuration nothing is taken off.
    winningAmountText->setText(Format::number(ludoPotVal - ludoPotVal * commission / 100));
}

void LPlayUI::UpdatePotAmount() {
    // Replaces the locally added sum with the table's own figure, so calling it again cannot count
    // a boot twice.
    ludoPotVal = events() ? events()->L_Table.pv : 0;
    refreshPotLabels();
}

// ---------------------------------------------------------------- leaving
void LPlayUI::LeaveUser(const LeaveEvent& e) {
    const QString& uid = e.userId;
    // Without a user id nobody is matched: an empty id would be an empty seat.
    if (uid.isEmpty()) return;
    // There is no return after this block: the local player's seat is cleared below as well. That
    // works because opening the dashboard only hides this screen, with its deletion posted for
    // later.
    if (uid == myId()) {
        if (!ScreenRegistry::ask("ludoResultsOpen") && GS::Inst && GS::Inst->BgSfx)
            GS::Inst->BgSfx->setMute(!GS::Inst->settings().music());
        // Ends the routines still running for the event handler, so they do not act on a table
        // that has been left.
        if (auto* ev = events()) Engine::get().stopAll(ev);
        Ui::closeAlert();
        Ui::openScreen("Dashboard");
    }
    LPlayer* v = nullptr;
    for (auto* lp : seats)
        if (lp->_playerData.userID == uid) v = lp;
    // Someone without a seat here may still be listed on the waiting screen, so the name is
    // removed there too.
    if (!v) {
        if (auto* w = Ludo_ServerEvents::waitingScreen()) w->RemoveUser(uid);
        return;
    }
    RemoveParticularUser(v);
    if (auto* w = Ludo_ServerEvents::waitingScreen()) w->RemoveUser(uid);
}

// Frees one seat and leaves the others as they are. The stored entry has to go as well, or the
// next StartTable would seat the player again.
void LPlayUI::RemoveParticularUser(LPlayer* v) {
    for (auto& p : v->playerPawns) delete p.data();
    // Only the leaver's clock stops; the player on turn keeps his ring.
    v->StopTimer();
    v->playerPawns.clear();
    if (auto* ev = events()) {
        // Copied before ClearLudoPlayer empties the seat, so the comparison does not depend on the
        // seat's data.
        const QString id = v->_playerData.userID;
        std::erase_if(ev->ludoplayerInfoList, [&](const LudoPlayerInformation& i) { return i._id == id; });
    }
    v->leftCorner = v->leftUserIcon = true;
    v->ClearLudoPlayer();
    board->update();
}

// The boot appears in the text as formatted by Format::number, and without a GS instance the
// message ends without the share address.
QString LPlayUI::privateShareText(const QString& code, double bootValue) {
    return "Hey, Let's go! Use my private table code '" + code +
           "' of Ludo and come on the game to play a private table on " + Format::number(bootValue) +
           " Tokens. If you had not installed yet then go to play store and download now! You can download that ZERU "
           "from" +
           (GS::Inst ? GS::Inst->getShareRateUrl() : QString());
}

// Every key plays the click, even one that matches neither branch. The room code is copied to the
// clipboard before the share sheet opens, so it can be pasted even if nothing is shared.
void LPlayUI::onButton(const QString& key) {
    if (GS::Inst) GS::Inst->PlaySFX(0);
    if (key == "private") {
        const QString code = events() ? events()->privateTableCode : QString();
        if (GS::Inst) GS::Inst->CopyToClipboard(code);
        Ui::toast(tr("Private code coppied"), 2);
        ShareSheet::get().share({GS::Inst ? GS::Inst->shareIconFile() : QString(),
                                 DeviceInfo::productName() + DeviceInfo::appVersion(),
                                 privateShareText(code, ludoBootVal), QString()});
    } else if (key == "back") {
        // Passes false whatever the state of the board, while the back key in eventFilter passes
        // true until the board is shown.
        if (AlertUI::Inst) AlertUI::Inst->InitTableExitAlert(false);
    }
}
