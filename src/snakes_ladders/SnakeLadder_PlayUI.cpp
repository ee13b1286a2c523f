/*
 * Shows the table and turns the calls it receives into changes of the seat panels, dice, board,
 * pot and notices. AddTablePlayerDetail binds a player to a panel and lists the panel in
 * playersData; seatView, localView and syncPawns search that list, so LeaveUser and ClearPlayTable
 * have to take panels out of it. PlayerTurn marks one panel and raises the shared onTimerStart
 * event, on which the panel with that user id runs its ring. Panels are numbered by slot on the
 * screen, pawns and server messages by seat; slotFor maps seat to slot. closeScreen stops the
 * running routines before the deferred delete.
 */
#include "snakes_ladders/SnakeLadder_PlayUI.h"

#include <QApplication>
#include <QDebug>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <cmath>

#include "account/CountryCodes.h"
#include "core/AlertUI.h"
#include "core/AudioFX.h"
#include "core/Format.h"
#include "core/GS.h"
#include "core/IMGLoader.h"
#include "core/Read.h"
#include "core/ScreenRegistry.h"
#include "core/SharedWidgets.h"
#include "core/SocketHandler.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "ludo_online/LudoArt.h"
#include "ludo_online/TableLook.h"
#include "platform/DeviceInfo.h"
#include "platform/ShareSheet.h"
#include "snakes_ladders/Dice.h"
#include "snakes_ladders/SnakeLadderArt.h"
#include "snakes_ladders/SnakeLadderRecords.h"
#include "snakes_ladders/SnakeLadder_GameControl.h"
#include "snakes_ladders/SnakeLadder_MatchMakingPrivate.h"
#include "snakes_ladders/SnakeLadder_ServerEvents.h"

namespace {
SnakeLadder_ServerEvents* events() { return SnakeLadder_ServerEvents::Inst.data(); }
double bootValue() { return events() ? events()->_tableInfo.boot_amount : 0; }

// A centred text over the table that taps pass through; its look is set by the layout.
QLabel* notice(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// The table's sounds: 0 boot collected, 1 snake, 2 ladder, 3 board start.
const char* const kClips[] = {":/sounds/coin.wav", ":/sounds/snake.wav", ":/sounds/ladder.wav",
                              ":/sounds/board_start.wav"};
}  // namespace

// ================================================================ seat view
SnakeLadder_SPlayer::SnakeLadder_SPlayer(SnakeLadder_PlayUI* table, int s) : QWidget(table), slot(s), table_(table) {
    setObjectName("seat" + QString::number(s));
    face_ = new QLabel(this);
    face_->setScaledContents(true);
    face_->setAttribute(Qt::WA_TransparentForMouseEvents);
    profilePic = new IMGLoader(face_);
    // The event is shared by the panels, so a panel hears the turn starts of other seats too and
    // sorts out its own by user id.
    SnakeLadder_PlayUI::onTimerStart().connect(this, [this](const QString& id, double t) { onTimerStart(id, t); });
    hide();
}

bool SnakeLadder_SPlayer::isLocalUser() const { return seated() && _player._id == Ui::myId(); }

void SnakeLadder_SPlayer::bind(const SnakeSeat& seat) {
    _player = PlayerDetail(seat.data);
    movePos = seat.cell;
    // TCount counts missed turns: 2 of them leave 3 of the five hearts red.
    lifeCount = 5 - Read::checkedInt(_player.TCount, 5, 0, 5);
    isTurn = isActive = false;
    autoShown = false;
    ShowPlayerChip();
    ImageUpdate();
    UpdateLife();
    show();
}

void SnakeLadder_SPlayer::clear() {
    EnableTimer(false);
    _player = PlayerDetail();
    movePos = -1;
    isTurn = isActive = false;
    autoShown = false;
    profilePic->Clear();
    hide();
}

void SnakeLadder_SPlayer::ShowPlayerChip() {
    placeFlag();
    update();
}

void SnakeLadder_SPlayer::placeFlag() {
    // Over the picture's corner, so it is a child above the picture, not paint under it.
    if (!flag_) {
        flag_ = new QLabel(this);
        flag_->setObjectName("countryFlag");
        flag_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const QRect f = flagRect().toRect();
    countryFlag = seated() ? CountryCodes::flag(_player.countryCode, f.size()) : QPixmap();
    flag_->setGeometry(f);
    flag_->setPixmap(countryFlag);
    flag_->setVisible(!countryFlag.isNull());
    flag_->raise();
}

QRectF SnakeLadder_SPlayer::flagRect() const {
    const QRectF a = avatarRect();
    // A 62 pixel wide avatar gets a flag of about 26 by 17; the minimums of 12 and 8 take over on
    // small panels.
    const double w = std::max(12.0, a.width() * 0.42), h = std::max(8.0, w * 2 / 3);
    // Slots 2 and 3 form the right-hand column, drawn as a mirror image, so the flag moves to the
    // corner that faces the middle of the table.
    const bool right = slot == 2 || slot == 3;
    return QRectF(right ? a.left() : a.right() - w, a.bottom() - h, w, h);
}
void SnakeLadder_SPlayer::ImageUpdate() {
    profilePic->Clear();
    profilePic->LoadIMG(_player.profilePicUrl, _player.isRobo);
}
void SnakeLadder_SPlayer::UpdateLife() { update(); }

// Turning off also stops the ring's routine; turning on resets the drawing to a full green ring
// and starts nothing, as ring does the counting.
void SnakeLadder_SPlayer::EnableTimer(bool on) {
    if (!on && ring_) Engine::get().stop(ring_);
    if (!on) ring_ = 0;
    ringOn = on;
    ringFill = on ? 1 : 0;
    ringRed = false;
    update();
}

void SnakeLadder_SPlayer::onTimerStart(const QString& id, double t) {
    // An empty id stops the ring on whichever panel has one, which PlayerTurn uses before it
    // starts a new one.
    if (id.isEmpty() || id != _player._id) {
        EnableTimer(false);
        return;
    }
    EnableTimer(false);
    ring_ = Engine::get().start(this, ring(t), "ring");
}

// Runs the ring down from t seconds left. With a turn length of 30, full is 29.5: t = 30 starts
// with a whole ring, t = 10 starts at 1 - 19.5 / 29.5, about 0.34, and t = 0 skips the loop and
// switches the ring off at once.
Routine SnakeLadder_SPlayer::ring(double t) {
    EnableTimer(true);
    warned_ = false;
    const double S = GS::Inst && GS::Inst->config() ? GS::Inst->config()->STT : 30;
    // The lower bound keeps rate finite for a turn length of 0.5 or less.
    const double full = std::max(0.5, S - 0.5);
    const double rate = 1.0 / full;
    double f = std::clamp(rate * (full - t), 0.0, 1.0);
    while (f < 1 && isTurn) {
        ringFill = 1 - f;
        // With full at 29.5 this comes just under 9 seconds before the end. ringRed lets the block
        // run once per ring, and the warning sounds only for the local player.
        if (ringFill < 0.3 && !ringRed) {
            ringRed = true;
            if (isLocalUser() && !warned_ && GS::Inst && GS::Inst->settings().sound()) {
                warned_ = true;
                GS::Inst->PlaySFX(1);
            }
        }
        update();
        co_await NextFrame{};
        f += Engine::get().deltaTime() * rate;
    }
    // Cleared first, or EnableTimer would stop the routine it is being called from.
    ring_ = 0;
    EnableTimer(false);
}

void SnakeLadder_SPlayer::OpenProfile() {
    if (!seated()) return;
    Ui::showBusy(10);
    Json d = Json::object();
    d["userId"] = ss(_player._id);
    Ui::send("userProfile", d);
}

void SnakeLadder_SPlayer::mouseReleaseEvent(QMouseEvent* e) {
    if (rect().contains(e->position().toPoint())) OpenProfile();
}

QRectF SnakeLadder_SPlayer::avatarRect() const {
    const double d = height() - 8.0;
    const bool right = slot == 2 || slot == 3;
    return {right ? width() - d - 4.0 : 4.0, 4, d, d};
}

void SnakeLadder_SPlayer::resizeEvent(QResizeEvent*) {
    const QRectF a = avatarRect();
    // Inset by 12 percent on each side, so the seat colour and the ring painted by paintEvent stay
    // visible around the picture.
    face_->setGeometry(a.adjusted(a.width() * 0.12, a.width() * 0.12, -a.width() * 0.12, -a.width() * 0.12).toRect());
    placeFlag();
}

QPoint SnakeLadder_SPlayer::diecPosRef(QSize s) const {
    // Beside the panel, towards the middle of the screen.
    const bool right = slot == 2 || slot == 3;
    // geometry() is in the table's coordinates, which the dice shares as a child of the same
    // screen.
    const QRect g = geometry();
    const int x = right ? g.left() - s.width() - 6 : g.right() + 6;
    return {x, g.center().y() - s.height() / 2};
}

void SnakeLadder_SPlayer::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    const bool right = slot == 2 || slot == 3;
    p.setPen(QPen(isTurn ? Theme::kGold : QColor(255, 255, 255, 60), isTurn ? 2.5 : 1.2));
    p.setBrush(QColor(20, 10, 50, 190));
    p.drawRoundedRect(r, r.height() * 0.22, r.height() * 0.22);
    const QRectF a = avatarRect();
    // Coloured by seat, not by slot, so a panel matches its pawn on the board wherever it is
    // placed.
    const QColor seatC = SnakeArt::seatColour(_player.si);
    p.setPen(QPen(seatC, 3));
    p.setBrush(seatC.darker(170));
    p.drawEllipse(a.adjusted(3, 3, -3, -3));
    if (face_->pixmap().isNull()) {
        p.setPen(Qt::white);
        p.setFont(Theme::font(16, true));
        p.drawText(a, Qt::AlignCenter, _player.username.left(1).toUpper());
    }
    if (ringOn) {
        p.setPen(QPen(ringRed ? Theme::kRed : Theme::kGreen, 4, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock: the ring
        // starts at the top, and a ringFill of 0.25 spans 1440, a quarter circle.
        p.drawArc(a.adjusted(1, 1, -1, -1), 90 * 16, int(ringFill * 360 * 16));
    }
    // Name, chips, lives.
    const double textL = right ? 8 : a.right() + 6, textR = right ? a.left() - 6 : r.right() - 6;
    const QRectF text(textL, r.top() + 2, textR - textL, r.height() - 4);
    const Qt::Alignment al = (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    const double lh = text.height() / 3;
    p.setPen(Theme::kOnDark);
    p.setFont(Theme::font(12, true));
    // One line height is held back for the pawn drawn in the panel's corner.
    const QString name = p.fontMetrics().elidedText(_player.username, Qt::ElideRight, int(text.width() - lh));
    p.drawText(QRectF(text.left(), text.top(), text.width(), lh), al, name);
    p.setPen(Theme::kGold);
    p.setFont(Theme::font(11, true));
    p.drawText(QRectF(text.left(), text.top() + lh, text.width(), lh), al,
               QString::fromUtf8("\u25CF ") + Format::number(_player.chips));
    // Five dots with their gaps span seven dot widths, so a ninth of the text width fits in a
    // narrow panel.
    const double dot = std::min(lh * 0.55, text.width() / 9);
    for (int i = 0; i < 5; ++i) {
        const double x = right ? text.right() - (i + 1) * dot * 1.5 : text.left() + i * dot * 1.5;
        const QRectF d(x, text.top() + 2 * lh + (lh - dot) / 2, dot, dot);
        const bool spent = i >= lifeCount;
        p.setPen(QPen(QColor(0x3a, 0x1a, 0x0a), 1));
        p.setBrush(spent ? QColor(0x60, 0x60, 0x60) : QColor(0xe5, 0x39, 0x35));
        QPainterPath heart;
        heart.addEllipse(d);
        p.drawPath(heart);
    }
    // The seat's pawn in the panel's corner.
    const double pw = r.height() * 0.34;
    const QRectF pawn(right ? r.left() + 4 : r.right() - pw * 0.8 - 4, r.top() + 3, pw * 0.8, pw);
    // The double remainder brings a seat outside the board into 0 to 3, -1 to 3 for instance.
    LudoArt::paintPawn(p, pawn, UserType((_player.si % 4 + 4) % 4));
    if (autoShown) {
        p.setPen(Qt::NoPen);
        p.setBrush(Theme::kRed);
        const QRectF tag(a.left(), a.bottom() - 14, a.width(), 14);
        p.drawRoundedRect(tag, 6, 6);
        p.setPen(Qt::white);
        p.setFont(Theme::font(9, true));
        p.drawText(tag, Qt::AlignCenter, tr("AUTO"));
    }
}

// ================================================================ table screen
Event<const QString&, double>& SnakeLadder_PlayUI::onTimerStart() {
    static Event<const QString&, double> e;
    return e;
}

SnakeLadder_PlayUI::SnakeLadder_PlayUI(QWidget* parent) : QWidget(parent) {
    setObjectName("SnakeLadder_PlayUI");
    if (!parent) resize(Theme::designSize());
    board = new SnakeLadder_GameControl(this);
    board->onReport = [](int cell) {
        Json d = Json::object();
        d["movePos"] = cell;
        Ui::send("saveMove", d);
    };
    board->onSound = [this](int id) { PlaySFX(id); };
    for (int s = 0; s < 4; ++s) players[size_t(s)] = new SnakeLadder_SPlayer(this, s);
    dice = new Dice(this, this);
    dice->hide();

    tableAmountTxt = notice(this);
    tableAmountTxt->setWordWrap(false);
    tableAmountTxt->hide();
    backBtn = new QPushButton(QString::fromUtf8("\u2190"), this);
    backBtn->setObjectName("back");
    bindUIKey(backBtn, "back", [this](const QString& k) { onButton(k); });
    privateTableTxt = new QPushButton(this);
    privateTableTxt->setObjectName("private");
    bindUIKey(privateTableTxt, "private", [this](const QString& k) { onButton(k); });
    privateTableTxt->hide();

    waitingPanel = new QWidget(this);
    waitingPanel->setAttribute(Qt::WA_TransparentForMouseEvents);
    Theme::snakeWaitingPanel(waitingPanel);
    waitingLbl = notice(waitingPanel);
    waitingPanel->hide();
    TimeOutObj = notice(this);
    TimeOutObj->setText(tr("Time Out! You lost a life"));
    TimeOutObj->hide();
    watchingObj = notice(this);
    Theme::snakeWatching(watchingObj);
    watchingObj->setText(tr("WATCHING"));
    watchingObj->hide();
    YourTurnToolTip = notice(this);
    YourTurnToolTip->setText(tr("Your Turn"));
    YourTurnToolTip->hide();
    dateTime = notice(this);

    // The waiting room exists whenever the table screen does.
    waitingRoom = new SnakeLadder_MatchMakingPrivate(this, this);

    GS::OnOpenUI().connect(this, [this](const QString& name) { onScreenName(name); });
    GS::OnApplicationPause().connect(this, [this](bool paused) { onAppPause(paused); });
    ScreenRegistry::answer(this, "snakeTableOpen", [this] { return !isDEstroy; });
    Engine::get().onUpdate(this, [this] {
        const QString now = Ui::clockText();
        if (dateTime->text() != now) dateTime->setText(now);
    });
    // Qt holds back a hidden widget's resize event until it is shown, so the first layout is made
    // here.
    layoutChildren();
}

SnakeLadder_PlayUI::~SnakeLadder_PlayUI() = default;

void SnakeLadder_PlayUI::closeScreen() {
    // Screen changes can call this again before the posted delete has run.
    if (isDEstroy) return;
    isDEstroy = true;
    Engine::get().stopAll(this);
    // Nothing of a closing table plays on or reports a move.
    Engine::get().stopAll(dice);
    // The walk was started with the board as its owner, so stopAll(this) does not cover it; the
    // reset also drops the rolls still waiting.
    board->ResetBoard();
    hide();
    // Deletion waits for the engine, since the call may come from a signal this very screen is
    // handling. The QPointer turns the delete into a no-op if the parent has destroyed the screen
    // in the meantime.
    Engine::get().post([self = QPointer<SnakeLadder_PlayUI>(this)] { delete self.data(); });
}

void SnakeLadder_PlayUI::onScreenName(const QString& name) {
    // Any other screen name closes the table, and a table already closing is not brought back by
    // its own name.
    if (name == "SnakeLadderPlay") {
        if (isDEstroy) return;
        if (GS::Inst) GS::Inst->session().setState(UIState::SnakeLadderPlay);
        privateTableTxt->setText(privateTableCode.isEmpty() ? QString() : "CODE : " + privateTableCode);
        privateTableTxt->setVisible(!privateTableCode.isEmpty() && !isPlaying);
        YourTurnToolTip->setText(tr("Your Turn"));
        showPot();
        if (parentWidget()) setGeometry(parentWidget()->rect());
        show();
        raise();
        return;
    }
    closeScreen();
}

void SnakeLadder_PlayUI::onAppPause(bool paused) {
    if (!paused) {
        isInBackground = true;
    } else if (isInBackground) {
        // The rejoin snapshot rebuilds the table when the link returns.
        if (SocketHandler::Inst) SocketHandler::Inst->Close(0.2f);
        isInBackground = false;
    }
}

void SnakeLadder_PlayUI::PlaySFX(int id) {
    if (!GS::Inst || !GS::Inst->settings().sound() || id < 0 || id > 3) return;
    // The source is made on first use and kept on GS, so it outlives this screen.
    if (!GS::Inst->globalSFX) GS::Inst->globalSFX = new AudioSource(GS::Inst);
    GS::Inst->globalSFX->PlayOneShot(kClips[id]);
}

// ------------------------------------------------------------ layout
void SnakeLadder_PlayUI::resizeEvent(QResizeEvent*) { layoutChildren(); }

void SnakeLadder_PlayUI::layoutChildren() {
    const int W = width(), H = height();
    const auto px = Theme::DesignMap::fitting(this);
    const int top = px(50);
    backBtn->setGeometry(px(8), px(8), px(36), px(34));
    Theme::snakeBackKey(backBtn, px);
    tableAmountTxt->setGeometry(W / 2 - px(80), px(10), px(160), px(30));
    Theme::snakePotChip(tableAmountTxt, px);
    privateTableTxt->setGeometry(W - px(8) - px(150), px(10), px(150), px(30));
    Theme::snakeRoomKey(privateTableTxt, px);
    const int panelH = px(70), panelW = int(W * 0.4);
    // The side is limited by the width or by the height left over by both panel rows, divided by
    // 1.1 because the start strip adds a tenth. At a scale of 1, 400 by 800 gives min(392, 500) =
    // 392 and a boardH of 431.
    const int side = std::min(W - px(8), int((H - top - 2 * panelH - px(60)) / 1.1));
    const int boardH = int(side * 1.1);
    const int upperY = top + px(4);
    const int boardY = upperY + panelH + px(6);
    const int lowerY = boardY + boardH + px(2);
    board->setGeometry((W - side) / 2, boardY, side, boardH);
    // Indexed by slot, clockwise from the lower left, where slotFor puts the local player.
    const QRect seatRects[4] = {QRect(px(6), lowerY, panelW, panelH), QRect(px(6), upperY, panelW, panelH),
                                QRect(W - px(6) - panelW, upperY, panelW, panelH),
                                QRect(W - px(6) - panelW, lowerY, panelW, panelH)};
    for (int s = 0; s < 4; ++s) players[size_t(s)]->setGeometry(seatRects[s]);
    // The dice stands in the gap between two panels of a row.
    const int diceSide = std::min(px(56), W - 2 * panelW - px(12) - 8);
    dice->resize(diceSide, diceSide);
    waitingPanel->setGeometry(board->x() + side / 8, boardY + side / 2 - px(40), side * 3 / 4, px(80));
    waitingLbl->setGeometry(waitingPanel->rect().adjusted(8, 4, -8, -4));
    Theme::snakeWaitingText(waitingLbl, px);
    TimeOutObj->setGeometry(board->x() + side / 6, boardY + side * 2 / 3, side * 2 / 3, px(44));
    Theme::snakeTimeOut(TimeOutObj, px);
    watchingObj->setGeometry(board->x() + 6, boardY + 6, px(86), px(22));
    dateTime->setGeometry(W / 2, H - px(20), W / 2 - px(8), px(16));
    Theme::snakeClock(dateTime, px);
    YourTurnToolTip->resize(px(96), px(30));
    Theme::snakeTurnTip(YourTurnToolTip, px);
    if (waitingRoom) waitingRoom->setGeometry(rect());
    // The dice stays beside the seat whose turn it is.
    for (auto* v : playersData)
        if (v->isTurn) dice->move(v->diecPosRef(dice->size()));
    YourTurnToolTip->move(dice->x() + (dice->width() - YourTurnToolTip->width()) / 2,
                          dice->y() - YourTurnToolTip->height());
}

void SnakeLadder_PlayUI::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x1f, 0x6b, 0x4a));
    g.setColorAt(1, QColor(0x0c, 0x2e, 0x22));
    p.fillRect(rect(), g);
}

// ------------------------------------------------------------ seats
int SnakeLadder_PlayUI::slotFor(int si) const {
    const int ms = events() ? events()->_tableInfo.maxSeat : 4;
    // The snapshot sets the local seat first; a watcher sees the table from seat 0.
    const int mine = GS::Inst ? GS::Inst->session().player().si : 0;
    // Adding 4 keeps the offset positive: with the local seat 3, seat 0 gives -3 and lands in slot
    // 1.
    const int offset = ((si - mine) % 4 + 4) % 4;
    // With two seats the opponent sits diagonally opposite in slot 2, whichever seat index the
    // server gave.
    if (ms == 2) return offset == 0 ? 0 : 2;
    return offset;
}

SnakeLadder_SPlayer* SnakeLadder_PlayUI::seatView(int si) const {
    // Null for a seat outside the board or without a player, so callers have to test the result.
    if (!validSeat(si)) return nullptr;
    for (auto* v : playersData)
        if (v->_player.si == si) return v;
    return nullptr;
}

SnakeLadder_SPlayer* SnakeLadder_PlayUI::localView() const {
    for (auto* v : playersData)
        if (v->isLocalUser()) return v;
    return nullptr;
}

bool SnakeLadder_PlayUI::reportsFor(int si, bool autoMove) const {
    // A watcher has no local view and so reports nothing; otherwise only the local player's own
    // rolls count, and not those flagged autoMove.
    const SnakeLadder_SPlayer* me = localView();
    return !autoMove && me && me->_player.si == si;
}

void SnakeLadder_PlayUI::AddTablePlayerDetail(const SnakeSeat& seat) {
    const int si = seat.seat;
    if (!validSeat(si) || seatView(si)) return;
    // Has to come before slotFor, which counts slots from the local seat.
    if (GS::Inst && !Ui::myId().isEmpty() && seat.userId == Ui::myId()) GS::Inst->session().setSeat(si);
    SnakeLadder_SPlayer* v = players[size_t(slotFor(si))];
    // On a two-seat table different seats can map to slot 2; the first one bound keeps it.
    if (v->seated()) return;
    v->bind(seat);
    playersData.push_back(v);
    if (waitingRoom) waitingRoom->AddPlayer(seat.data);
    syncPawns();
    dice->move(v->diecPosRef(dice->size()));
    if (playersData.size() > 1) hideWaiting();
    else showWaiting(tr("Waiting for other players"));
}

// Goes by the panels bound so far, so the seats have to be filled first.
void SnakeLadder_PlayUI::InitPrivateUI() { watchingObj->setVisible(!localView()); }

void SnakeLadder_PlayUI::showWaiting(const QString& text) {
    waitingLbl->setText(text);
    waitingPanel->show();
    waitingPanel->raise();
    // The panel was just raised, so an open waiting room is lifted above it again.
    if (waitingRoom && waitingRoom->isOpened && waitingRoom->isVisible()) waitingRoom->raise();
}

void SnakeLadder_PlayUI::hideWaiting() { waitingPanel->hide(); }

void SnakeLadder_PlayUI::setToolTip(bool shown) {
    YourTurnToolTip->setVisible(shown);
    if (shown) {
        // Placed from the dice's position, so the dice has to be moved first.
        YourTurnToolTip->move(dice->x() + (dice->width() - YourTurnToolTip->width()) / 2,
                              dice->y() - YourTurnToolTip->height());
        YourTurnToolTip->raise();
    }
}

// ------------------------------------------------------------ countdown, boot, pot
void SnakeLadder_PlayUI::StartRoundTIMER(double time) {
    // Two countdowns would write to the same label by turns, so a new one replaces the old.
    if (roundTimerId_) Engine::get().stop(roundTimerId_);
    roundTimerId_ = Engine::get().start(this, roundTimer(time), "_roundTimerRoutine");
}

// A time of 3 shows 3, 2 and 1 and then hides the panel. If players leave until one is left, the
// count stops and the waiting text returns.
Routine SnakeLadder_PlayUI::roundTimer(double time) {
    Ui::closeAlert();
    int n = Read::checkedInt(time, 0, 0, 86400);
    while (n > 0 && playersData.size() > 1) {
        showWaiting(tr("Game starting in %1 second").arg(n));
        co_await WaitRealSeconds{1};
        --n;
    }
    if (n > 0 || playersData.size() <= 1) showWaiting(tr("Waiting for other players"));
    else hideWaiting();
    roundTimerId_ = 0;
}

void SnakeLadder_PlayUI::CollectBootAmount(const std::vector<int>& seats) {
    PlaySFX(0);
    const double bv = bootValue();
    // Seats without a panel are skipped and add nothing to the pot: with a boot of 10 and seats 0,
    // 1 and 2 listed but 2 empty, the pot grows by 20.
    for (const int si : seats) {
        SnakeLadder_SPlayer* v = seatView(si);
        if (!v) continue;
        if (v->_player.chips != 0) v->_player.chips -= bv;
        v->ShowPlayerChip();
        flyChip(v, bv);
        // The boots make the pot.
        UpdatePotValue(bv);
    }
}

void SnakeLadder_PlayUI::flyChip(SnakeLadder_SPlayer* from, double amount) {
    auto* chip = new collectChip(this);
    chip->adjustSize();
    chip->move(from->geometry().center() - QPoint(chip->width() / 2, chip->height() / 2));
    chip->show();
    chip->InitChipsAndAnimation(tableAmountTxt->geometry().center(), amount, 3.0);
}

void SnakeLadder_PlayUI::UpdatePotValue(double amount) {
    _tableAmount += amount;
    showPot();
}

void SnakeLadder_PlayUI::showPot() {
    tableAmountTxt->setText(QString::fromUtf8("Pot : ") + Format::number(_tableAmount));
    tableAmountTxt->setVisible(!tournament && _tableAmount != 0);
}

void SnakeLadder_PlayUI::InitGame() {
    hideWaiting();
    // false keeps the pot, so boots collected before this call stay counted.
    CleanPlay(false);
    // Every match starts with every pawn off the board (a rejoin places them after this).
    board->ResetBoard();
    board->show();
    privateTableTxt->hide();
    dice->show();
    isPlaying = true;
}

void SnakeLadder_PlayUI::CleanPlay(bool isResetHandDetail) {
    for (auto* v : playersData) {
        v->isTurn = false;
        v->isActive = false;
        v->update();
    }
    if (isResetHandDetail) {
        _tableAmount = 0;
        showPot();
    }
}

void SnakeLadder_PlayUI::SetReJoinData() {
    // SetRejoinData ignores cells below 1, so without this reset a pawn the snapshot has off the
    // board would stay on its old cell.
    board->ResetBoard();
    for (auto* v : playersData) board->SetRejoinData(v->_player.si, v->movePos);
    board->ReArrangePieceInSameNumber();
}

// ------------------------------------------------------------ turns and rolls
void SnakeLadder_PlayUI::PlayerTurn(int seatIndex, double turnTime) {
    hideWaiting();
    // The empty id ends the running rings before a seat is looked up, so they stop even when
    // seatIndex has no player.
    onTimerStart()("", 0);
    for (auto* v : players) v->EnableTimer(false);
    dice->SetDiceColor(seatIndex);
    SnakeLadder_SPlayer* v = seatView(seatIndex);
    if (!v) return;
    dice->show();
    dice->raise();
    dice->move(v->diecPosRef(dice->size()));
    for (auto* o : playersData) {
        o->isTurn = o == v;
        o->update();
    }
    // isTurn was set above because the ring's loop ends as soon as it finds it false.
    onTimerStart()(v->_player._id, turnTime);
    if (v->isLocalUser()) {
        board->TurnIndicator(seatIndex);
        dice->ShowToolTip(false);
        isDiceRotateComplete = false;
        isMyTurn = true;
        if (GS::Inst) {
            GS::Inst->PlaySFX(1);
            GS::Inst->Vibrate();
        }
    } else {
        dice->HideToolTip();
        board->TurnIndicator(-1);
        isMyTurn = false;
    }
}

void SnakeLadder_PlayUI::RotateDice(const SnakeRoll& roll) {
    // A value the dice has no face for, or a seat the board has no pawn for, is not a roll.
    if (!roll.valid()) {
        qWarning() << "snakes: ignored a roll without a face or a seat";
        return;
    }
    // No pawn is moved here: the dice gets the whole roll, with the server's cell and the autoMove
    // flag.
    dice->RollTheDice(roll.value, roll.seat, roll.cell, roll.autoMove);
}

void SnakeLadder_PlayUI::showTimeOut() {
    // Without the cancel, the hide set by an earlier timeout could cut this notice short of its 2
    // seconds.
    Engine::get().cancelInvoke(this, "HideTimeOut");
    TimeOutObj->show();
    TimeOutObj->raise();
    Engine::get().invoke(this, "HideTimeOut", 2, [this] { HideTimeOut(); });
}

void SnakeLadder_PlayUI::HideTimeOut() {
    TimeOutObj->hide();
    if (auto* me = localView()) {
        me->autoShown = false;
        me->update();
    }
}

void SnakeLadder_PlayUI::LeaveUser(const SnakeLeave& e) {
    const int si = e.seat;
    const QString& uid = e.leave.userId;
    SnakeLadder_SPlayer* v = seatView(si);
    // A named player has to be the one on the seat, so a late message for someone who left does
    // not remove the player who sits there now. With no user id the seat alone decides.
    if (v && (uid.isEmpty() || v->_player._id == uid)) {
        board->LeaveUser(si);
        v->clear();
        std::erase(playersData, v);
        // Has to follow the erase, as it hides pawns of seats no longer in playersData.
        syncPawns();
    }
    // The waiting room goes by user id, so the player is taken out there even when the seat did
    // not match.
    if (waitingRoom && !uid.isEmpty()) waitingRoom->RemoveUser(uid);
}

// Panels are cleared before the list that leads to them is emptied; with the list empty, syncPawns
// hides all four pawns and CleanPlay has just the pot left to reset.
void SnakeLadder_PlayUI::ClearPlayTable() {
    for (auto* v : playersData) v->clear();
    playersData.clear();
    board->ResetBoard();
    syncPawns();
    CleanPlay(true);
}

void SnakeLadder_PlayUI::syncPawns() {
    for (int si = 0; si < 4; ++si) board->playersTokenList[size_t(si)]->setVisible(seatView(si) != nullptr);
}

// ------------------------------------------------------------ buttons
QString SnakeLadder_PlayUI::privateShareText(const QString& code, double bv) {
    return "Hey, Let's go! Use my private table code '" + code +
           "' of Snake & Ladder and come on the game to play a private table on " + Format::number(bv) +
           " Tokens. If you had not installed yet then go to play store and download now! You can download that ZERU "
           "from" +
           (GS::Inst ? GS::Inst->getShareRateUrl() : QString());
}

void SnakeLadder_PlayUI::onButton(const QString& key) {
    if (key == "diceClick") {
        Ui::click();
        if (dice) dice->OnDiceClick();
    } else if (key == "private") {
        Ui::copy(privateTableCode);
        Ui::toast(tr("Private code coppied"), 2);
        ShareSheet::get().share({GS::Inst ? GS::Inst->shareIconFile() : QString(),
                                 DeviceInfo::productName() + DeviceInfo::appVersion(),
                                 privateShareText(privateTableCode, bootValue()), QString()});
    } else if (key == "back") {
        if (AlertUI::Inst) AlertUI::Inst->InitTableExitAlert(false);
    }
}
