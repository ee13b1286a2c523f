/*
 * Receives the "ludo" table messages from ScreenBus and turns them into calls on the table screen
 * and on the public or private waiting screen. A "GT" message starts everything: it replaces the
 * table screen, resets the stored players and private-table flags, and resumes whatever phase the
 * snapshot is in. Later messages act on that table and are dropped when there is none. L_Table,
 * ludoplayerInfoList and the flags set by "GT" are the state the other handlers rely on.
 */
#include "ludo_online/Ludo_ServerEvents.h"

#include "core/AudioFX.h"
#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/PreLoader.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/UiServices.h"
#include "ludo_online/DiceScript.h"
#include "ludo_online/LPlayUI.h"
#include "ludo_online/LPlayer.h"
#include "ludo_online/LudoBoard.h"
#include "ludo_online/LudoEvents.h"
#include "ludo_online/Ludo_MatchMaking.h"
#include "ludo_online/Ludo_MatchMakingPrivate.h"
#include "ludo_online/Ludo_WinUI.h"
#include "platform/Engine.h"

Ludo_ServerEvents::Ludo_ServerEvents(QObject* parent) : QObject(parent) {
    Inst = this;
    ScreenBus::onTable(this, "ludo", [this](const Json& envelope) { SocketHandler_OnSocketResponse(envelope); });
}

// A table placed in tableParent is left to that parent; one put on the main window's layer is
// deleted here.
Ludo_ServerEvents::~Ludo_ServerEvents() {
    if (table() && !tableParent) delete table();
}

// A table that is closing counts as no table, so late messages do not reach it. The result can
// become null after a screen change, which is why handlers ask again instead of keeping an old
// pointer.
LPlayUI* Ludo_ServerEvents::table() {
    if (!Inst || !Inst->table_ || Inst->table_->isClosing()) return nullptr;
    return Inst->table_.data();
}

// Depends on _isPrivate, so onGT() must set that flag before its first call here. The screen may
// not exist, hence the null check at each use.
Ludo_MatchMaking* Ludo_ServerEvents::waitingScreen() {
    if (Inst && Inst->_isPrivate) return Ludo_MatchMakingPrivate::Inst.data();
    return Ludo_MatchMaking::Inst.data();
}

// The pointer leads into ludoplayerInfoList itself and must not be kept past the next "GT", which
// clears the list.
LudoPlayerInformation* Ludo_ServerEvents::storedPlayer(const QString& id) {
    for (auto& p : ludoplayerInfoList)
        if (p._id == id) return &p;
    return nullptr;
}

void Ludo_ServerEvents::updateStoredChips(const QString& id, double chips) {
    for (auto& p : ludoplayerInfoList)
        if (p._id == id) p.data["chips"] = chips;
}

void Ludo_ServerEvents::SocketHandler_OnSocketResponse(const Json& obj) {
    if (Read::view(obj, "game") != "ludo") return;
    // Read in place and matched against the names: every table event passes here.
    const std::string_view en = Read::view(obj, "en");
    // Static because data may refer to it. Handlers thus receive an object even when "data" is
    // missing or of another type.
    static const Json empty = Json::object();
    const Json& data = obj.is_object() && obj.contains("data") && obj["data"].is_object() ? obj["data"] : empty;
    auto* t = table();
    // "GT" and "leaveUserFromTb" are handled ahead of the table check: the first creates the
    // table, the second makes its own check. The handlers below can use table() on entry without
    // testing it.
    if (en == "GT") {
        onGT(data);
        return;
    }
    if (en == "leaveUserFromTb") {
        onLeaveUserFromTb();
        return;
    }
    // Every other event acts on the table screen of an earlier "GT".
    if (!t) return;
    if (en == "JT") onJT(data);
    else if (en == "RTS") onRTS(data);
    else if (en == "CBV") onCBV(data);
    else if (en == "GameStart") onGameStart();
    else if (en == "UTS") {
        // Hidden here as well as in onGameStart(), so the turn is visible even if the waiting
        // screen was still up.
        if (auto* w = waitingScreen()) w->Show(false);
        t->PlayerTurn(TurnEvent::from(data));
    } else if (en == "AD") onAD(data);
    else if (en == "RD") onRD(data);
    else if (en == "MUK") t->OpponentPlayerMovePawn(MoveEvent::from(data));
    else if (en == "KUK") {
        const SeatEvent e = SeatEvent::from(data);
        if (LPlayer* v = t->seatView(e.seat); v && v->_subPlayer) v->_subPlayer->UpdateScore(e.score);
    } else if (en == "TUT") onTUT(data);
    else if (en == "BreakHomeLock") {
        if (LPlayer* v = t->seatView(SeatEvent::from(data).seat)) v->openLock();
    } else if (en == "TimeUp") t->ShowTimeUp();
    else if (en == "PartialWiner") t->ShowPartialWinner(FinishEvent::from(data));
    else if (en == "userWinner") t->OpenWinUI(data);
    else if (en == "leaveTable") onLeaveTable(data);
}

// The order matters: the snapshot and _isPrivate come first, then the waiting screen is laid out,
// then the seats are added to it, and only then is the table initialised from them. The phase at
// the end decides whether to wait, count down or step into a running round.
void Ludo_ServerEvents::onGT(const Json& data) {
    if (GS::Inst && GS::Inst->BgSfx) GS::Inst->BgSfx->setMute(true);
    const TableSnapshot snap = TableSnapshot::from(data);
    L_Table = snap.table;
    // Without this a second "GT", for example after a reconnect, would leave two table screens
    // stacked.
    if (table()) delete table();
    auto* t = new LPlayUI(tableParent ? tableParent.data() : MainWindow::screensLayer());
    table_ = t;
    t->showWaiting(tr("Please Waiting For Other Players"));
    ludoplayerInfoList.clear();
    t->ludoBootVal = L_Table.bv;
    privateTableCode = snap.privateCode;
    _isPrivate = snap.isPrivate;
    _gameTimer = snap.gameSeconds;
    _isCreator = _isPrivateTableCreator = false;
    if (snap.creator) {
        _isPrivateTableCreator = GS::Inst && snap.creator->id == GS::Inst->session().player()._id;
        _privateTableCreatorName = snap.creator->name;
        _isCreator = _isPrivateTableCreator;
    }
    // A starting value only; storeSeat() replaces it when the signed-in player's own seat is
    // found.
    if (GS::Inst) GS::Inst->session().setSeat(0);
    if (auto* w = waitingScreen()) {
        MatchMakingTable mt;
        mt.ms = L_Table.ms;
        mt.modeType = L_Table.modeType;
        mt.gameMode = L_Table.gameMode;
        mt.isPractice = L_Table.isPractice;
        mt.tableId = L_Table._id;
        mt.privateCode = privateTableCode;
        mt.creatorName = _privateTableCreatorName;
        mt.isCreator = _isPrivateTableCreator;
        mt.bootValue = L_Table.bv;
        w->Init(mt);
    }
    t->reRotate->setScale(L_Table.gameMode == "quick" || L_Table.gameMode == "populer" ? 1 : 0);
    for (const TableSeat& s : snap.seats) storeSeat(s);
    t->Init();
    t->InitPrivateUI();
    t->show();
    if (!snap.hasPhase) return;
    const QString& tst = snap.phase;
    const double timer = snap.timer;
    if (!tst.isEmpty()) t->setGameId(snap.gameId);
    if (tst.isEmpty())
        if (auto* w = waitingScreen()) w->Show(true);
    if (tst == TableState::RoundTimerStarted) {
        // The snapshot's timer is taken off a ten-second countdown: a timer of 4 starts it at 6.
        // onRTS() passes its seconds on unchanged.
        if (auto* w = waitingScreen()) w->StartRoundTIMER(10 - timer);
        t->StartRoundTIMER(10 - timer);
    } else if (tst == TableState::RoundStarted) {
        Ui::openScreen("LudoPlay");
        // Opening a screen can close the table, and t would then be stale, so table() is asked
        // again before t is used.
        if (!table()) return;
        t->isPlaying = true;
        t->ludoPrivateCodeTxt->hide();
        t->ludoBackBtn->setEnabled(true);
        t->hideWaiting();
        t->UpdatePotAmount();
        t->startPlayerTurn(snap.turnSeat, 0, timer);
        t->resendLostMove(snap.resendSeat);
        // A round entered midway takes its clock from the snapshot, while onGameStart() uses the
        // _gameTimer stored earlier.
        if (L_Table.timeBased) startGameClock(snap.gameClock);
    } else if (tst == TableState::WinnerDeclare) {
        Ui::openScreen("LudoPlay");
        if (table() && ludoplayerInfoList.size() > 1) t->showWaiting(tr("Wait for next round to start"));
    }
}

// Shared by "GT" and "JT", so the stored list, the waiting screen's cards and the session's own
// seat change together.
void Ludo_ServerEvents::storeSeat(const TableSeat& seat) {
    ludoplayerInfoList.emplace_back(seat.data);
    if (auto* w = waitingScreen()) w->AddPlayer(seat.data);
    if (GS::Inst && seat.userId == GS::Inst->session().player()._id) GS::Inst->session().setSeat(seat.seat);
}

void Ludo_ServerEvents::onJT(const Json& data) {
    auto* t = table();
    // A seat outside the table would take the place of a seated player's view.
    const TableSeat seat = TableSeat::from(data, L_Table.seatCount());
    // A seat that already has a view is skipped, so a repeated "JT" does not store the same player
    // twice.
    if (!seat.valid() || t->seatView(seat.seat)) return;
    storeSeat(seat);
    t->PlayerReOrder(0, 0, false);
    t->InitPrivateUI();
}

void Ludo_ServerEvents::onRTS(const Json& data) {
    auto* t = table();
    Ludo_WinUI::CloseForNextMatch();
    QPointer<LPlayUI> tp(t);
    // The reset runs 0.2 seconds later, when a new "GT" may have deleted this table; the QPointer
    // is null by then and the call does nothing.
    Engine::get().invoke(t, "ResetAllKukari", 0.2, [tp] {
        if (tp) tp->ResetAllPawns();
    });
    const RoundTimerEvent e = RoundTimerEvent::from(data);
    t->setGameId(e.gameId);
    if (auto* w = waitingScreen()) w->StartRoundTIMER(e.seconds);
    t->StartRoundTIMER(e.seconds);
}

void Ludo_ServerEvents::onCBV(const Json& data) {
    const BootEvent e = BootEvent::from(data);
    table()->CollectBootAmount(e.seats);
    if (auto* w = waitingScreen()) w->CollectBootAmount(e.seats);
}

void Ludo_ServerEvents::onGameStart() {
    Ui::openScreen("LudoPlay");
    if (L_Table.timeBased) startGameClock(_gameTimer);
    // Asked for after openScreen(), not before, for the same reason as in onGT().
    if (auto* t = table()) LPlayUI::PlayTableSound(t->boardStartSFX);
    if (auto* w = waitingScreen()) w->Show(false);
}

// A blank roll goes through even for an empty seat. For the local player only blank or expired
// rolls are shown from here. An expired or repeated roll, and any roll in classic mode, turns the
// dice at once; the others wait for the delayed version.
void Ludo_ServerEvents::onAD(const Json& data) {
    auto* t = table();
    const RollEvent e = RollEvent::from(data);
    LPlayer* v = t->seatView(e.seat);
    if (!v && !e.blank) return;
    const bool local = v && v->isLocalUser();
    if (local && !e.blank && !e.expired) return;  // the own roll is already on screen
    if (L_Table.isClassic() || e.reRoll || e.expired) t->dice->RotateOtherUserDice(e.value, e.expired);
    else t->dice->RotateOtherUserDiceAfterDelay(e.value);
}

void Ludo_ServerEvents::onRD(const Json& data) {
    const RollEvent e = RollEvent::from(data);
    auto* t = table();
    // Only blank rolls of an occupied seat count here, the reverse of onAD(), which also lets a
    // blank roll through without a seat.
    if (!e.blank || !t->seatView(e.seat)) return;
    t->dice->ShowDiceResult(e.value);
}

void Ludo_ServerEvents::onTUT(const Json& data) {
    auto* t = table();
    // Done before the seat lookup, so the dice are reset even when the seat has no view.
    t->dice->ResetDiceInit();
    const SeatEvent e = SeatEvent::from(data);
    LPlayer* v = t->seatView(e.seat);
    if (!v) return;
    if (v->isLocalUser()) {
        if (v->_subPlayer) v->_subPlayer->autoShown = true;
        t->showTimeOut();
        t->dice->Arrow = false;
    }
    if (v->_subPlayer) {
        // The count is set from the message rather than lowered by one, so receiving the same
        // message twice costs no extra life.
        v->_subPlayer->lifeCount = e.lives();
        v->_subPlayer->UpdateLife(v->_subPlayer->lifeCount);
    }
}

void Ludo_ServerEvents::onLeaveTable(const Json& data) {
    const LeaveEvent e = LeaveEvent::from(data);
    table()->LeaveUser(e);
    // The empty check keeps a missing own id from matching a message without a user id.
    const bool mine = !Ui::myId().isEmpty() && e.userId == Ui::myId();
    if (_isForceLeave) Ui::alert(tr("Table Expired! Please Join Another One"), tr("Alert"));
    // The server takes the seat of a player who let five turns run out: say so
    // over the lobby, or the player is back there without knowing why.
    else if (mine && e.seatTaken) tellSeatTaken();
    // Cleared after one "leaveTable" so that the expiry alert does not come up again for a later
    // departure.
    _isForceLeave = false;
}

void Ludo_ServerEvents::tellSeatTaken() {
    Ui::alert(tr("You missed 5 turns, so you were taken off the table."), tr("Auto Exit"));
}

void Ludo_ServerEvents::onLeaveUserFromTb() {
    if (!table() || !GS::Inst) return;
    Ui::showBusy(10);
    Ui::send("leaveTable", Json::object());
    // Read by onLeaveTable() when the answer arrives: everyone but the creator is then told that
    // the table expired.
    if (!_isCreator) _isForceLeave = true;
}

void Ludo_ServerEvents::startGameClock(double seconds) {
    // The earlier countdown is stopped first, otherwise two routines would write different values
    // to the same clock.
    Engine::get().stop(this, "LudoGameTimer");
    Engine::get().start(this, gameClock(seconds), "LudoGameTimer");
}

// Starting from 3 it shows 3, 2 and 1 a second apart, then 0; starting from 0 it shows 0 at once.
// The routine belongs to this object, not to the table, so table() is looked up on each tick and a
// closed table is simply skipped.
Routine Ludo_ServerEvents::gameClock(double seconds) {
    int count = Read::checkedInt(seconds, 0, 0, 86400);
    while (count > 0) {
        if (table()) table()->setGameClock(count);
        co_await WaitRealSeconds{1};
        --count;
    }
    if (table()) table()->setGameClock(0);
}
