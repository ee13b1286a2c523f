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
#include "core/GS.h"
#include "core/ScreenRegistry.h"
#include "core/SocketHandler.h"
#include "core/UiServices.h"
#include "ludo_online/DiceScript.h"
#include "ludo_online/LPlayer.h"
#include "ludo_online/LudoArt.h"
#include "ludo_online/LudoBoard.h"
#include "ludo_online/Ludo_MatchMaking.h"
#include "ludo_online/Ludo_MatchMakingPrivate.h"
#include "ludo_online/TableBackOptions.h"
#include "ludo_online/Ludo_WinUI.h"
#include "core/MainWindow.h"
#include "core/SharedWidgets.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "ludo_online/PinCell.h"
#include "ludo_online/TableUi.h"
#include "platform/DeviceInfo.h"
#include "platform/ShareSheet.h"

namespace {
const QSizeF kBase{35, 40}, kAlone{38, 44}, kStacked{22, 26};

Ludo_ServerEvents* events() { return Ludo_ServerEvents::Inst.data(); }

QString myId() { return GS::Inst ? GS::Inst->_myDetail._id : QString(); }

QLabel* makeLabel(QWidget* parent, const QString& style) {
    auto* l = new QLabel(parent);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(style);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}
}  // namespace

// ---------------------------------------------------------------- board view
LudoBoardView::LudoBoardView(QWidget* parent) : QWidget(parent) {
    otherParent = new QWidget(this);
    otherParent->setAttribute(Qt::WA_TransparentForMouseEvents);
    pinParent = new QWidget(this);
}

double LudoBoardView::unit() const {
    const double w = LudoBoard::get().size().width();
    return w > 0 ? width() / w : 1;
}

void LudoBoardView::resizeEvent(QResizeEvent*) {
    otherParent->setGeometry(rect());
    pinParent->setGeometry(rect());
    for (auto* p : pinParent->findChildren<PinCell*>(Qt::FindDirectChildrenOnly)) p->relayout();
}

void LudoBoardView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = unit();
    // The board art is painted once per size and colour.
    static QImage cache;
    static int cacheColour = -1;
    if (cache.size() != size() * devicePixelRatioF() || cacheColour != localColour) {
        cache = QImage(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
        cache.setDevicePixelRatio(devicePixelRatioF());
        cache.fill(Qt::transparent);
        QPainter cp(&cache);
        cp.scale(u, u);
        LudoArt::paintBoard(cp, localColour);
        cacheColour = localColour;
    }
    p.drawImage(0, 0, cache);

    auto* t = qobject_cast<LPlayUI*>(parentWidget());
    if (!t) return;
    p.scale(u, u);
    const double cell = LudoBoard::get().cellSize();
    for (auto* v : t->LPlayerList) {
        if (!v) continue;
        QRectF yard;
        for (const auto* c : v->arm->homePositions) yard = yard.isNull() ? c->rect : yard.united(c->rect);
        const QRectF square(yard.center() - QPointF(3 * cell, 3 * cell), QSizeF(6 * cell, 6 * cell));
        if (v->BoxIndicateObj) {
            // The turn frame pulses between the seat colour and white.
            const double period = 0.3;
            double tt = std::fmod(Engine::get().time() * 1.2, 2 * period);
            if (tt > period) tt = 2 * period - tt;
            QColor a = v->userPinColor.lighter(120), b = Qt::white;
            const double k = tt / period;
            QColor c(int(a.red() + (b.red() - a.red()) * k), int(a.green() + (b.green() - a.green()) * k),
                     int(a.blue() + (b.blue() - a.blue()) * k));
            p.setPen(QPen(c, 7));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(square.adjusted(4, 4, -4, -4), 12, 12);
        }
        if (!v->PlayerKookriObj) {
            // An empty corner is dimmed.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 110));
            p.drawRoundedRect(square.adjusted(4, 4, -4, -4), 12, 12);
        }
        if (v->leftUserIcon) {
            QFont f = font();
            f.setPixelSize(22);
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(0x40, 0x30, 0x30));
            p.drawText(square, Qt::AlignCenter, "LEFT");
        }
        if (v->crownShown) {
            const QPointF c = square.center();
            QPainterPath crown;
            crown.moveTo(c + QPointF(-40, 20));
            crown.lineTo(c + QPointF(-44, -22));
            crown.lineTo(c + QPointF(-20, 0));
            crown.lineTo(c + QPointF(0, -32));
            crown.lineTo(c + QPointF(20, 0));
            crown.lineTo(c + QPointF(44, -22));
            crown.lineTo(c + QPointF(40, 20));
            crown.closeSubpath();
            p.setPen(QPen(QColor(0xa8, 0x74, 0x00), 2.5));
            p.setBrush(QColor(0xff, 0xc8, 0x2e));
            p.drawPath(crown);
            QFont f = font();
            f.setPixelSize(26);
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(0x5a, 0x3a, 0x00));
            p.drawText(QRectF(c.x() - 30, c.y() - 14, 60, 36), Qt::AlignCenter, QString::number(v->crownNumber + 1));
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

// ---------------------------------------------------------------- the screen
Event<const QString&, double>& LPlayUI::onLudoTimer() {
    static Event<const QString&, double> e;
    return e;
}

void LPlayUI::OnLudoTimer(const QString& userId, double seconds) { onLudoTimer()(userId, seconds); }

LPlayUI::LPlayUI(QWidget* parent) : QWidget(parent) {
    Inst = this;
    setObjectName("LPlayUI");
    setFocusPolicy(Qt::StrongFocus);
    if (!parent) resize(450, 800);
    board = new LudoBoardView(this);
    for (int i = 0; i < 4; ++i) playersList[size_t(i)] = new LSubPlayer(this, i);
    for (int s = 0; s < 4; ++s) originalPlayerList[size_t(s)] = new LPlayer(this, s);
    LPlayerList = originalPlayerList;
    const int ms = events() ? events()->L_Table.ms : 4;
    for (int s = 0; s < 4; ++s) originalPlayerList[size_t(s)]->Init(ms, s);

    const QString chip = "color:white; background:rgba(20,10,50,170); border-radius:10px; padding:3px 8px;";
    gameIDText = makeLabel(this, "color:rgba(255,255,255,200); font-size:11px;");
    ludoTablePotTxt = makeLabel(this, chip + "font-weight:bold; font-size:14px; color:#ffd66b;");
    winningAmountText = makeLabel(this, "color:#9ae6b4; font-size:11px; font-weight:bold;");
    winningAmountText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    winningCaption = makeLabel(this, "color:rgba(255,255,255,150); font-size:10px;");
    winningCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    winningCaption->setText("Winner gets");
    versionTxt = makeLabel(this, "color:rgba(255,255,255,120); font-size:10px;");
    versionTxt->setText("version: " + DeviceInfo::appVersion());
    dateTime = makeLabel(this, "color:rgba(255,255,255,150); font-size:10px;");
    ludoBackBtn = new QPushButton(QString::fromUtf8("\u2190"), this);
    ludoBackBtn->setStyleSheet("QPushButton{color:white; background:#6c3fd1; border-radius:18px; font-size:20px;"
                               "font-weight:bold;} QPushButton:disabled{background:#4a4068; color:#9990b0;}");
    connect(ludoBackBtn, &QPushButton::clicked, this, [this] { OnUIClick("back"); });
    ludoPrivateCodeTxt = new QPushButton(this);
    ludoPrivateCodeTxt->setStyleSheet("QPushButton{color:white; background:rgba(20,10,50,170); border-radius:10px;"
                                      "padding:4px 10px; font-size:13px; font-weight:bold;}");
    connect(ludoPrivateCodeTxt, &QPushButton::clicked, this, [this] { OnUIClick("private"); });
    ludoPrivateCodeTxt->hide();

    dice = new DiceScript(this);
    reRotate = new Ludo_ReRotateDice(this);

    waitingPanel = new QWidget(this);
    waitingPanel->setAttribute(Qt::WA_TransparentForMouseEvents);
    waitingPanel->setStyleSheet("background:rgba(20,10,50,205); border-radius:14px;");
    waitingLbl = makeLabel(waitingPanel, "color:white; font-size:17px; font-weight:bold; background:transparent;");
    waitingLbl->setWordWrap(true);
    waitingPanel->hide();
    gameTimerPanel = new QWidget(this);
    gameTimerPanel->setStyleSheet("background:rgba(20,10,50,205); border-radius:10px;");
    gameTimerText = makeLabel(gameTimerPanel, "color:#ffd66b; font-size:16px; font-weight:bold; background:transparent;");
    gameTimerPanel->hide();
    TimeOutObj = makeLabel(this, "color:white; background:#d93636; border-radius:12px; font-size:16px; font-weight:bold;");
    TimeOutObj->setText("Time Out! You lost a life");
    TimeOutObj->hide();
    timeUpPopup = makeLabel(this, "color:white; background:rgba(20,10,50,230); border:2px solid #ffd66b;"
                                  "border-radius:16px; font-size:22px; font-weight:bold;");
    timeUpPopup->setText("Time Up!");
    timeUpPopup->hide();
    watchingObj = makeLabel(this, "color:white; background:#d9365e; border-radius:8px; font-size:11px; font-weight:bold;");
    watchingObj->setText("WATCHING");
    watchingObj->hide();

    GS::OnOpenUI().connect(this, [this](const QString& name) { onScreenName(name); });
    qApp->installEventFilter(this);
    ScreenRegistry::answer(this, "ludoTableOpen", [] { return true; });
    ScreenRegistry::answer(this, "ludoTableHandlesBack", [this] { return isBackPressed; });
    GS::OnApplicationPause().connect(this, [this](bool paused) { onAppPause(paused); });
    // The clock label and the pulses of the turn frame and pawn halos.
    Engine::get().onUpdate(this, [this] {
        const QString now = tableui::clockText();
        if (dateTime->text() != now) dateTime->setText(now);
        bool pulse = false;
        for (auto* v : LPlayerList) pulse = pulse || (v && v->BoxIndicateObj);
        if (pulse) board->update();
        for (auto* p : allPin())
            if (p->pinIndicatorObj) p->update();
        if (dice->Arrow) update(dice->geometry().adjusted(-10, -40, 10, 0));
        if (reRotate->toolTip != toolTipShown_) {
            toolTipShown_ = reRotate->toolTip;
            update(toolTipRect());
        }
        if (GS::Inst)
            for (auto* panel : playersList)
                if (panel->shown && panel->isLocalUser()) {
                    const QString d = QString::number(GS::Inst->_myDetail.diamond);
                    if (panel->playerDiamond != d) {
                        panel->playerDiamond = d;
                        panel->update();
                    }
                }
    });
    layoutChildren();
    TableSideControls::Attach(this);  // waiting screens, chat, emoji and the table menu
}

LPlayUI::~LPlayUI() {
    if (Inst == this) Inst = nullptr;
    qApp->removeEventFilter(this);
}

void LPlayUI::closeScreen() {
    if (closing_) return;
    closing_ = true;
    if (roundTimerId_) Engine::get().stop(roundTimerId_);
    hide();
    if (Inst == this) Inst = nullptr;
    if (DiceScript::Inst == dice) DiceScript::Inst = nullptr;
    if (Ludo_ReRotateDice::Inst == reRotate) Ludo_ReRotateDice::Inst = nullptr;
    Engine::get().post([self = QPointer<LPlayUI>(this)] { delete self.data(); });
}

void LPlayUI::onScreenName(const QString& name) {
    if (name == "LudoPlay") {
        if (GS::Inst) GS::Inst->currentState = UIState::LudoPlay;
        gameUIOpacity = 1;
        show();
        raise();
        return;
    }
    closeScreen();
}

void LPlayUI::onAppPause(bool paused) {
    for (auto* v : originalPlayerList) v->onPause(paused);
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
    for (auto* v : LPlayerList)
        if (v && v->_playerData.userType == currentTurnType) return v;
    return nullptr;
}

std::vector<PinCell*> LPlayUI::allPin() const {
    std::vector<PinCell*> out;
    for (auto* o : board->pinParent->children())
        if (auto* p = qobject_cast<PinCell*>(o)) out.push_back(p);
    return out;
}

void LPlayUI::PlaySFX(int id) {
    // 0 boot collection (the coin click), 1 the local player's turn starts.
    if (GS::Inst) GS::Inst->PlaySFX(id == 1 ? 1 : 0);
}

// ---------------------------------------------------------------- layout and paint
void LPlayUI::layoutChildren() {
    const int W = width(), H = height();
    const int top = int(H * 0.075);
    ludoBackBtn->setGeometry(10, (top - 36) / 2 + 4, 36, 36);
    ludoTablePotTxt->setGeometry(W - 10 - int(W * 0.36), (top - 30) / 2 + 4, int(W * 0.36), 30);
    winningAmountText->setGeometry(W - 14 - int(W * 0.12), top + 2, int(W * 0.12), 14);
    winningCaption->setGeometry(W - 18 - int(W * 0.36), top + 2, int(W * 0.24), 14);
    gameIDText->setGeometry(52, (top - 20) / 2 + 4, W - 104 - int(W * 0.36) + 52, 20);
    const int side = std::min(W - 12, int(H * 0.58));
    const int panelH = std::max(54, int(H * 0.095));
    const int panelW = int(W * 0.39);
    const int gap = int(H * 0.012);
    const int boardY = top + gap * 2 + panelH + 14;
    board->setGeometry((W - side) / 2, boardY, side, side);
    const int upperY = boardY - gap - panelH;
    const int lowerY = boardY + side + gap;
    const QRect panels[4] = {QRect(8, lowerY, panelW, panelH), QRect(8, upperY, panelW, panelH),
                             QRect(W - 8 - panelW, upperY, panelW, panelH),
                             QRect(W - 8 - panelW, lowerY, panelW, panelH)};
    for (int i = 0; i < 4; ++i) playersList[size_t(i)]->setGeometry(panels[i]);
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
    if (auto* cp = currentPlayer(); cp && cp->_subPlayer) dice->move(cp->_subPlayer->diecPosRef(dice->size()));
}

void LPlayUI::resizeEvent(QResizeEvent*) { layoutChildren(); }

void LPlayUI::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x4a, 0x2a, 0x9a));
    g.setColorAt(1, QColor(0x1c, 0x10, 0x44));
    p.fillRect(rect(), g);
    // Soft light behind the board.
    QRadialGradient halo(board->geometry().center(), board->width() * 0.75);
    halo.setColorAt(0, QColor(255, 255, 255, 45));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(rect(), halo);
    if (toolTipShown_ && reRotate->isVisible()) {
        // The one-time hint beside the re-roll button.
        const QRectF r = toolTipRect().adjusted(6, 2, -2, -2);
        QPainterPath bubble;
        bubble.addRoundedRect(r, 9, 9);
        bubble.moveTo(r.left(), r.center().y() - 6);
        bubble.lineTo(r.left() - 7, r.center().y());
        bubble.lineTo(r.left(), r.center().y() + 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xf4, 0xdc));
        p.drawPath(bubble.simplified());
        p.setPen(QColor(0x3a, 0x1a, 0x0a));
        QFont f = font();
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, "Not happy? Roll again with diamonds");
    }
    if (dice->Arrow && dice->isVisible()) {
        // The hint over the dice bounces on the local player's turn.
        const double b = 6 * std::sin(Engine::get().realTime() * 8);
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
        p.setPen(QPen(QColor(0x7a, 0x4a, 0x00), 1.5));
        p.setBrush(QColor(0xff, 0xd6, 0x2e));
        p.drawPath(a);
    }
}

QRect LPlayUI::toolTipRect() const {
    const QRect g = reRotate->geometry();
    const int w = std::min(150, width() - (g.right() + 8));
    return QRect(g.right() + 4, g.top() + 8, std::max(w, 90), 40);
}

// A panel open over the table (menu, chat) takes the back key first.
bool LPlayUI::panelOnBackStack() {
    return GS::Inst && !GS::Inst->screenUIStack.empty() && GS::Inst->screenUIStack.back();
}

bool LPlayUI::eventFilter(QObject* watched, QEvent* e) {
    // The back key opens the table-exit alert; while isBackPressed holds the
    // global back handling leaves the key to this screen.
    if (e->type() == QEvent::KeyPress && !closing_ && isVisible()) {
        auto* ke = static_cast<QKeyEvent*>(e);
        auto* w = qobject_cast<QWidget*>(watched);
        if ((ke->key() == Qt::Key_Escape || ke->key() == Qt::Key_Back) && !ke->isAutoRepeat() && w &&
            w->window() == window() && ludoBackBtn->isEnabled() && !isBackPressed &&
            !(AlertUI::Inst && AlertUI::Inst->isAlertOpen) && !panelOnBackStack()) {
            isBackPressed = true;
            if (AlertUI::Inst) AlertUI::Inst->InitTableExitAlert(gameUIOpacity != 1);
            Engine::get().invoke(this, "ResetBackPressed", 0.2, [this] { isBackPressed = false; });
        }
    }
    return QWidget::eventFilter(watched, e);
}

void LPlayUI::setBackInteractable(bool on) { ludoBackBtn->setEnabled(on); }

void LPlayUI::showWaiting(const QString& text) {
    waitingLbl->setText(text);
    waitingPanel->show();
    waitingPanel->raise();
    // An open waiting screen covers the whole table; the table's own notice stays beneath it.
    if (auto* w = Ludo_ServerEvents::waitingScreen(); w && w->isOpened && w->parentWidget() == this) w->raise();
}

void LPlayUI::hideWaiting() { waitingPanel->hide(); }

void LPlayUI::setGameId(const QString& qId) { gameIDText->setText("Game Id : " + qId); }

void LPlayUI::setGameClock(int seconds) {
    if (seconds <= 0) {
        gameTimerPanel->hide();
        return;
    }
    gameTimerText->setText(GS::getStringTimeSpanWithSecondsWithoutHMS(seconds));
    gameTimerPanel->show();
    gameTimerPanel->raise();
}

// ---------------------------------------------------------------- set-up
void LPlayUI::Init() {
    StartTable();
    if (events()) ludoPrivateCodeTxt->setText("Code - " + events()->privateTableCode);
    ludoPrivateCodeTxt->setVisible(events() && events()->_isPrivate && !isPlaying);
    setWindowOpacity(1);
}

void LPlayUI::InitPrivateUI() {
    bool seated = false;
    for (auto* v : LPlayerList) seated = seated || v->isLocalUser();
    watchingObj->setVisible(!seated);
}

void LPlayUI::StartTable() {
    ClearPlay();
    int c = 0;
    if (auto* ev = events())
        if (auto* me = ev->storedPlayer(myId()); me && !myId().isEmpty())
            c = ludoColorIndex(GS::STRING_ParseAndGetValue(me->data, "color", "blue"));
    board->localColour = c;
    board->update();
    PlayerReOrder(0, c, true);
}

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
    for (auto* v : LPlayerList) v->ClearLudoPlayer();
    for (auto* p : allPin()) delete p;
    for (auto* v : LPlayerList) v->playerPins.clear();
    gamePlayers.clear();
    if (auto* ev = events(); ev && int(ev->ludoplayerInfoList.size()) < ev->L_Table.ms)
        showWaiting("Please Waiting For Other Players");
}

void LPlayUI::PlayerReOrder(int, int c, bool isGT) {
    auto* ev = events();
    if (!ev) return;
    if (isGT) {
        for (int k = 0; k < 4; ++k) originalPlayerList[size_t(k)]->applyColour(LudoGeometry::slotColour(c, k));
        LPlayerList = originalPlayerList;
        for (auto& info : ev->ludoplayerInfoList) PlayerJoinTable(info);
    } else if (!ev->ludoplayerInfoList.empty()) {
        PlayerJoinTable(ev->ludoplayerInfoList.back());
    }
    layoutChildren();
}

void LPlayUI::PlayerJoinTable(LudoPlayerInformation& info) {
    const int slot = getPlayerPosIndex(GS::INT_ParseAndGetValue(info.data, "si", 0));
    LPlayer* v = LPlayerList[size_t(slot)];
    v->UpdatePlayerInfo(info.data);
    v->leftUserIcon = false;
    v->leftCorner = false;
    std::optional<PawnPositions> dvp;
    if (info.data.contains("dvp")) {
        // A malformed "dvp" gives the mode's start positions.
        dvp = parseDvp(info.data["dvp"]);
        info.data.erase("dvp");
    }
    InitPlayerData(slot, dvp);
    InitPin(slot);
    board->update();
}

void LPlayUI::ResetAllKukari() {
    if (auto* ev = events()) {
        const auto start = startPositions(ev->L_Table.gameMode);
        for (auto& info : ev->ludoplayerInfoList)
            if (info.data.contains("dvp")) info.data["dvp"] = Json(std::vector<int>(start.begin(), start.end()));
    }
    StartTable();
}

int LPlayUI::getPlayerPosIndex(int si) const {
    const int ms = events() ? events()->L_Table.ms : 4;
    return LudoGeometry::slotOfSeat(si, GS::Inst ? GS::Inst->_myDetail.si : 0, ms);
}

LPlayer* LPlayUI::seatView(int si) const {
    // Empty seat views hold seat -1; they are never a seat's view.
    if (si < 0) return nullptr;
    for (auto* v : LPlayerList)
        if (v && !v->_playerData.isEmpty() && v->_playerData.seatIndex == si) return v;
    return nullptr;
}

void LPlayUI::InitPlayerData(int slot, const std::optional<PawnPositions>& indexs) {
    LPlayer* v = LPlayerList[size_t(slot)];
    LudoTablePlayerInfo rec(v->_playerData.userType);
    rec.homePositions.assign(v->arm->homePositions.begin(), v->arm->homePositions.end());
    rec.pinColor = v->userPinColor;
    rec.movePositions = LudoBoard::get().movePositions(slot);
    rec.homeLockMovePositions = LudoBoard::get().homeLockMovePositions(slot);
    rec.userID = v->_playerData.userID;
    rec.seatIndex = v->_playerData.seatIndex;
    if (indexs) rec.kukriPos = *indexs;
    gamePlayers.push_back(std::move(rec));
}

void LPlayUI::InitPin(int) {
    if (gamePlayers.empty()) return;
    const auto& rec = gamePlayers.back();
    LPlayer* v = nullptr;
    for (auto* lp : LPlayerList)
        if (lp->_playerData.userID == rec.userID && lp->_playerData.seatIndex == rec.seatIndex) v = lp;
    if (!v) return;
    v->playerPins.clear();
    for (int i = 0; i < 4; ++i) {
        PIN pin;
        pin.pinNumber = i;
        pin.pinColor = rec.pinColor;
        pin.pinType = rec.userType;
        pin.seatIndex = rec.seatIndex;
        pin.pinIndex = rec.kukriPos[size_t(i)];
        pin.movePath.push_back(rec.homePositions[size_t(i)]);
        pin.movePath.insert(pin.movePath.end(), rec.movePositions.begin(), rec.movePositions.end());
        pin.homeLockMovePath = rec.homeLockMovePositions;
        auto* view = new PinCell(board, board->pinParent);
        view->InitPin(pin, pin.pinIndex + 1);
        v->playerPins.push_back(view);
    }
    RepositionPlayerKukari();
}

bool LPlayUI::isHorizonalSet(const BoardCell* c) const { return LudoBoard::get().isHorizonalSet(c); }

void LPlayUI::RepositionPlayerKukari() {
    auto pins = allPin();
    // Lowest on screen first; each visited pawn goes to the back of the
    // drawing order, so pawns lower on screen are drawn over higher ones.
    std::stable_sort(pins.begin(), pins.end(), [](PinCell* a, PinCell* b) { return a->boardPos.y() > b->boardPos.y(); });
    for (auto* p : pins) p->isReset = false;
    for (auto* P : pins) {
        if (P->isReset) continue;
        std::vector<PinCell*> stack;
        if (P->_pin.pinIndex != -1)
            for (auto* q : pins)
                if (q->_pin.pinIndex != -1 && LudoGeometry::samePlace(q->sourceRect, P->sourceRect)) stack.push_back(q);
        std::stable_sort(stack.begin(), stack.end(),
                         [](PinCell* a, PinCell* b) { return a->_pin.pinNumber < b->_pin.pinNumber; });
        const bool h = isHorizonalSet(P->sourceRect);
        const int n = int(stack.size());
        for (int k = 0; k < n; ++k) {
            PinCell* q = stack[size_t(k)];
            q->isReset = true;
            q->lower();
            q->placeOn(P->sourceRect, LudoGeometry::stackOffset(n, k, h), n == 1 ? kAlone : kStacked);
        }
        if (P->_pin.pinIndex == -1) P->placeOn(P->sourceRect, {0, 4}, kBase);
    }
}

void LPlayUI::RepositionEnableKookriCells(const std::vector<PinCell*>& moveble) {
    std::vector<PinCell*> done;
    auto isIn = [](const std::vector<PinCell*>& v, PinCell* p) { return std::find(v.begin(), v.end(), p) != v.end(); };
    for (auto* P : moveble) {
        if (isIn(done, P) || P->_pin.pinIndex == -1) continue;
        auto order = allPin();
        std::vector<PinCell*> stack;
        for (auto* q : order)
            if (q->_pin.pinIndex != -1 && LudoGeometry::samePlace(q->sourceRect, P->sourceRect)) stack.push_back(q);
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
        const bool h = isHorizonalSet(P->sourceRect);
        if (h) std::reverse(stack.begin(), stack.end());
        else std::reverse(positions.begin(), positions.end());
        for (size_t k = 0; k < stack.size(); ++k) order[size_t(positions[k])] = stack[k];
        for (auto* q : order) q->raise();
        const int n = int(stack.size());
        for (int k = 0; k < n; ++k) {
            PinCell* q = stack[size_t(k)];
            done.push_back(q);
            const QSizeF size = isIn(moveble, q) ? q->boardSize : (n == 1 ? kAlone : kStacked);
            q->placeOn(P->sourceRect, LudoGeometry::stackOffset(n, k, h), size);
        }
        P->setBoardSize(kAlone);
    }
}

// ---------------------------------------------------------------- countdown, boot, pot
void LPlayUI::StartRoundTIMER(double seconds) {
    if (roundTimerId_) Engine::get().stop(roundTimerId_);
    roundTimerId_ = Engine::get().start(this, roundTimer(seconds), "roundTimer");
}

Routine LPlayUI::roundTimer(double seconds) {
    setBackInteractable(false);
    Ui::closeAlert();
    int count = GS::checkedInt(seconds, 0, 0, 86400);
    while (count > 0) {
        showWaiting("Game Starting In " + QString::number(count) + " Seconds");
        co_await WaitRealSeconds{1};
        --count;
    }
    hideWaiting();
}

void LPlayUI::CollectBootAmount(const Json& s) {
    ludoPrivateCodeTxt->hide();
    PlaySFX(0);
    isPlaying = true;
    hideWaiting();
    if (!s.is_array()) return;
    for (const auto& item : s) {
        // An item that is not a seat index is skipped: reading it as -1 would
        // charge an empty seat view.
        bool ok = false;
        const int si = GS::jsonText(item).trimmed().toInt(&ok);
        if (!ok) continue;
        LPlayer* v = seatView(si);
        if (!v) continue;
        v->_playerData.userchips -= ludoBootVal;
        if (auto* ev = events()) ev->updateStoredChips(v->_playerData.userID, v->_playerData.userchips);
        if (v->_subPlayer) {
            v->_subPlayer->playerChips = GS::FormatNumber(v->_playerData.userchips);
            v->_subPlayer->_player.chips = v->_playerData.userchips;
            v->_subPlayer->update();
        }
        collectChip(v, ludoBootVal);
    }
}

void LPlayUI::collectChip(LPlayer* v, double amount) {
    if (v->_subPlayer) {
        // From the seat panel's name to the pot, in one second.
        auto* chip = new ::collectChip(this);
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
    ludoTablePotTxt->setText(QString::fromUtf8("Pot : ₹") + GS::FormatNumber(ludoPotVal));
    winningCaption->setVisible(ludoPotVal > 0);
    const double commission = GS::Inst && GS::Inst->_config ? GS::Inst->_config->commissionPer : 0;
    winningAmountText->setText(GS::FormatNumber(ludoPotVal - ludoPotVal * commission / 100));
}

void LPlayUI::UpdatePotAmount() {
    ludoPotVal = events() ? events()->L_Table.pv : 0;
    refreshPotLabels();
}

// ---------------------------------------------------------------- leaving
void LPlayUI::LeaveUser(const Json& data) {
    const QString uid = GS::STRING_ParseAndGetValue(data, "uid", "");
    // Without a user id nobody is matched: an empty id would be an empty seat.
    if (uid.isEmpty()) return;
    if (uid == myId()) {
        if (!Ludo_WinUI::Inst && GS::Inst && GS::Inst->BgSfx) GS::Inst->BgSfx->setMute(!GS::Inst->isMusic);
        if (auto* ev = events()) Engine::get().stopAll(ev);
        Ui::closeAlert();
        Ui::openScreen("Dashboard");
    }
    LPlayer* v = nullptr;
    for (auto* lp : LPlayerList)
        if (lp->_playerData.userID == uid) v = lp;
    if (!v) {
        if (auto* w = Ludo_ServerEvents::waitingScreen()) w->RemoveUser(uid);
        return;
    }
    RemoveParticularUser(v);
    if (auto* w = Ludo_ServerEvents::waitingScreen()) w->RemoveUser(uid);
}

void LPlayUI::RemoveParticularUser(LPlayer* v) {
    for (auto& p : v->playerPins) delete p.data();
    // Only the leaver's clock stops; the player on turn keeps his ring.
    v->StopTimer();
    v->playerPins.clear();
    if (auto* ev = events()) {
        const QString id = v->_playerData.userID;
        std::erase_if(ev->ludoplayerInfoList, [&](const LudoPlayerInformation& i) { return i._id == id; });
    }
    v->leftCorner = v->leftUserIcon = true;
    v->ClearLudoPlayer();
    board->update();
}

QString LPlayUI::privateShareText(const QString& code, double bootValue) {
    return "Hey, Let's go! Use my private table code '" + code +
           "' of Ludo and come on the game to play a private table on " + GS::FormatNumber(bootValue) +
           " Tokens. If you had not installed yet then go to play store and download now! You can download that ZERU "
           "from" + (GS::Inst ? GS::Inst->getShareRateUrl() : QString());
}

void LPlayUI::OnUIClick(const QString& key) {
    if (GS::Inst) GS::Inst->PlaySFX(0);
    if (key == "private") {
        const QString code = events() ? events()->privateTableCode : QString();
        if (GS::Inst) GS::Inst->CopyToClipboard(code);
        Ui::toast("Private code coppied", 2);
        ShareSheet::get().share({GS::Inst ? GS::Inst->GameIconPath : QString(),
                                 DeviceInfo::productName() + DeviceInfo::appVersion(), privateShareText(code, ludoBootVal),
                                 QString()});
    } else if (key == "back") {
        if (AlertUI::Inst) AlertUI::Inst->InitTableExitAlert(false);
    }
}

// ---------------------------------------------------------------- turn flow
void LPlayUI::PlayerTurn(const Json& data) {
    hideWaiting();
    const int nt = GS::INT_ParseAndGetValue(data, "nt", 0);
    const double turnTime = GS::DOUBLE_ParseAndGetValue(data, "turnTime", 0);
    if (data.contains("PiValue") && data["PiValue"].is_array()) {
        for (const auto& item : data["PiValue"]) {
            LPlayer* v = seatView(GS::INT_ParseAndGetValue(item, "si", 0));
            if (!v) continue;
            v->isHomeLocked = GS::BOOL_ParseAndGetValue(item, "homeLock", false);
            v->Ldv = GS::INT_ParseAndGetValue(item, "Ldv", 0);
            if (v->isHomeLocked) v->makeHomeLock();
            if (item.contains("dvp"))
                if (const auto dvp = parseDvp(item["dvp"]))
                    for (auto& p : v->playerPins)
                        if (p) p->updateForcePinPosition((*dvp)[size_t(p->_pin.pinNumber & 3)]);
        }
        RepositionPlayerKukari();
    }
    LPlayer* turn = seatView(nt);
    if (!turn || !turn->isLocalUser()) {
        isMyTurn = false;
        reRotate->Enable(false);
    }
    startPlayerTurn(nt, 2, turnTime - 1.2);
}

void LPlayUI::startPlayerTurn(int seat, double, double turnTimer) {
    OnLudoTimer("", 0);
    dice->interactable = false;
    setBackInteractable(true);
    ispinMoving = false;
    LPlayer* v = seatView(seat);
    if (!v) return;
    currentTurnType = v->_playerData.userType;
    isMyTurn = v->isLocalUser();
    reRotate->isRotateOnce = isMyTurn;
    dice->Arrow = isMyTurn;
    dice->Ldv = v->Ldv;
    isDiceRolled = false;
    isdiceRotating = false;
    dice->interactable = isMyTurn;
    TurnINDICATE();
    RepositionPlayerKukari();
    OnLudoTimer(v->_playerData.userID, turnTimer);
    if (v->_subPlayer) dice->move(v->_subPlayer->diecPosRef(dice->size()));
    dice->tint = v->userPinColor;
    dice->raise();
    dice->ResetDiceInit();
    update();
}

void LPlayUI::TurnINDICATE() {
    DisablePinIndicater();
    if (isMyTurn) {
        PlaySFX(1);
        if (GS::Inst) GS::Inst->Vibrate();
    }
}

void LPlayUI::DisablePinIndicater() {
    for (auto* p : allPin()) p->setIndicator(false);
}

void LPlayUI::OpponentPlayerMoveKukari(const Json& data, bool autoMove) {
    LPlayer* v = seatView(GS::checkedInt(GS::DOUBLE_ParseAndGetValue(data, "si", 0), -1));
    if (!v) return;
    const int dv = GS::INT_ParseAndGetValue(data, "dv", 0);
    if (!v->isLocalUser() && dice->isRotateInDelay) dice->RotateOtherUserDice(dv, false);
    dice->steps = dv;
    if (v->_subPlayer) v->_subPlayer->UpdateScore(GS::INT_ParseAndGetValue(data, "score", 0));
    if (v->isLocalUser() && !autoMove) return;
    const int kukari = GS::checkedInt(GS::DOUBLE_ParseAndGetValue(data, "kukari", 0), -1);
    for (auto& p : v->playerPins)
        if (p && p->_pin.pinNumber == kukari) {
            p->MoveKukri(false, data.contains("dvp") ? parseDvp(data["dvp"]) : std::nullopt);
            return;
        }
}

void LPlayUI::showTimeOut() {
    Engine::get().cancelInvoke(this, "HideTimeOut");
    TimeOutObj->show();
    TimeOutObj->raise();
    Engine::get().invoke(this, "HideTimeOut", 2, [this] { HideTimeOut(); });
}

void LPlayUI::HideTimeOut() {
    TimeOutObj->hide();
    for (auto* v : LPlayerList)
        if (v->isLocalUser() && v->_subPlayer) {
            v->_subPlayer->autoShown = false;
            v->_subPlayer->update();
        }
}

void LPlayUI::ShowTimeUp() {
    timeUpPopup->show();
    timeUpPopup->raise();
}

void LPlayUI::ShowPartialWinner(const Json& data) {
    LPlayer* v = seatView(GS::INT_ParseAndGetValue(data, "si", 0));
    if (!v || !data.contains("isWin")) return;
    const bool isWin = GS::BOOL_ParseAndGetValue(data, "isWin", false);
    const bool win = GS::BOOL_ParseAndGetValue(data, "win", false);
    const int wp = GS::INT_ParseAndGetValue(data, "winPosition", 0);
    const int place = win && !isWin && wp == 0 ? 1 : wp;
    if (place >= 1) v->ShowWinner(place - 1);
}

void LPlayUI::OpenWinUI(const Json& data) {
    timeUpPopup->hide();
    showWaiting("New game starts shortly");
    // The results carry each player's balance after the match; the stored
    // records take it so the board reset below seats with current balances.
    if (auto* ev = events(); ev && data.contains("pi") && data["pi"].is_array())
        for (const auto& row : data["pi"])
            if (row.is_object() && row.contains("chips"))
                ev->updateStoredChips(GS::STRING_ParseAndGetValue(row, "_id", ""),
                                      GS::DOUBLE_ParseAndGetValue(row, "chips", 0));
    QWidget* layer = GS::Inst && GS::Inst->gameServerEvents ? GS::Inst->gameServerEvents.data() : MainWindow::tableLayer();
    Ludo_WinUI* win = Ludo_WinUI::Inst ? Ludo_WinUI::Inst.data() : Ludo_WinUI::Create(layer, events() ? events()->L_Table.ms : 4);
    win->OpenWinUI(data, false);
    StartTable();
    showWaiting("New game starts shortly");
}
