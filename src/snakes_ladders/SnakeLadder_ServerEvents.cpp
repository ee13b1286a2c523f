/*
 * Turns the server's Snakes and Ladders table events into calls on the table screen, its waiting
 * room and the results screen. A "GT" snapshot builds a new table screen, and most later events
 * act on that screen and are dropped while none is open. Handlers reach the current screens
 * through the static table() and results(), which look them up through Inst. The results open from
 * a delayed routine after a win, or directly from a history record.
 */
#include "snakes_ladders/SnakeLadder_ServerEvents.h"

#include "core/Read.h"
#include "ludo_online/Ludo_ServerEvents.h"

#include <QDebug>

#include "core/AudioFX.h"
#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
#include "core/UiServices.h"
#include "snakes_ladders/SnakeLadderEvents.h"
#include "snakes_ladders/SnakeLadder_GameControl.h"
#include "snakes_ladders/SnakeLadder_MatchMakingPrivate.h"
#include "snakes_ladders/SnakeLadder_PlayUI.h"
#include "snakes_ladders/SnakeLadder_WinUI.h"

namespace {
constexpr const char* kGame = "SnakesAndLadders";
}

SnakeLadder_ServerEvents::SnakeLadder_ServerEvents(QObject* parent) : QObject(parent) {
    Inst = this;
    ScreenBus::onTable(this, kGame, [this](const Json& env) { SocketHandler_OnSocketResponse(env); });
    // A finished game from the history: every game but Ludo opens these results.
    ScreenBus::on(this, "getCompleteGameHistory", [this](const Json& data, const Json&) {
        // A record without a "game" field reads as an empty string, so it counts as not Ludo and
        // opens here.
        if (Read::text(data, "game", "") != "ludo") onHistoryResult(data);
    });
}

SnakeLadder_ServerEvents::~SnakeLadder_ServerEvents() {
    if (Inst == this) Inst = nullptr;
    if (table() && !tableParent) delete table();
}

void SnakeLadder_ServerEvents::SocketHandler_OnSocketResponse(const Json& obj) {
    // Dropped before the busy notice is hidden, so an event of another game leaves that notice up.
    if (Read::text(obj, "game", "") != kGame) return;
    Ui::hideBusy();
    const QString en = Read::text(obj, "en", "");
    static const Json empty = Json::object();
    // A missing or non-object "data" becomes the shared empty object, so the handlers below always
    // receive an object. It is static because data is a reference.
    const Json& data = obj.is_object() && obj.contains("data") && obj["data"].is_object() ? obj["data"] : empty;
    // Handled ahead of the table check below, because the snapshot is what creates the table.
    if (en == "GT") return onGT(data);
    // Only asks the server to leave; the table is cleared when "leaveTable" comes back with the
    // local player's id. For anyone but the table's creator, _isForceLeave makes onLeaveTable show
    // the expiry alert then.
    if (en == "leaveUserFromTb") {
        if (!table()) return;
        Ui::showBusy(10);
        Ui::send("leaveTable", Json::object());
        if (!_isTableCreator) _isForceLeave = true;
        return;
    }
    if (en == "PlayAgain") {
        if (results()) results()->closeNow();
        return;
    }
    // Every other event acts on the table screen of an earlier snapshot.
    SnakeLadder_PlayUI* t = table();
    if (!t || t->isDEstroy) return;
    auto* room = t->waitingRoom;
    if (en == "JT") {
        const SnakeSeat seat = SnakeSeat::from(data);
        // A repeated join for a seat that already has a view is ignored, so no player is added
        // twice.
        if (!seat.valid() || t->seatView(seat.seat)) return;
        t->AddTablePlayerDetail(seat);
        t->InitPrivateUI();
    } else if (en == "RTS") {
        t->CleanPlay(false);
        // The next match at the same table: the results close, the pawns go home.
        if (results() && !results()->isHistory) results()->closeNow();
        t->board->ResetBoard();
        t->board->show();
        const SnakeRoundTimer e = SnakeRoundTimer::from(data);
        qId = e.gameId;
        t->StartRoundTIMER(e.seconds);
        if (room) room->StartRoundTIMER(e.seconds);
    } else if (en == "CBV") {
        const SnakeBoot e = SnakeBoot::from(data);
        // The game id is optional here; without it, the one stored by "RTS" stays in force.
        if (e.gameId) qId = *e.gameId;
        _tableInfo.boot_amount = e.boot;
        t->CollectBootAmount(e.seats);
        t->InitGame();
        if (room) room->CollectBootAmount(e.seats);
    } else if (en == "startgame") {
        t->InitGame();
        if (room) room->Show(false);
        if (GS::Inst && GS::Inst->settings().sound()) t->PlaySFX(3);
    } else if (en == "UTS") {
        const SnakeTurn e = SnakeTurn::from(data);
        // The ring gets half a second less than the server's turn: a 15 second turn runs for 14.5.
        t->PlayerTurn(e.seat, e.turnSeconds - 0.5);
        if (room) room->Show(false);
    } else if (en == "rotateDice") {
        t->RotateDice(SnakeRoll::from(data));
    } else if (en == "TUT") {
        const SnakeTimeout e = SnakeTimeout::from(data);
        SnakeLadder_SPlayer* v = t->seatView(e.seat);
        if (!v) return;
        v->lifeCount = e.lives();
        v->UpdateLife();
        // Every seat's lives are updated, but the automatic-play mark and the time-out banner are
        // set here only for the local player.
        if (v->isLocalUser()) {
            v->autoShown = true;
            v->update();
            t->showTimeOut();
        }
    } else if (en == "userWinner") {
        t->isPlaying = false;
        // Stopping the earlier routine first means a repeated "userWinner" restarts the delay
        // instead of opening the results twice.
        Engine::get().stop(this, "WinnerDeclare");
        Engine::get().start(this, winnerDeclare(data), "WinnerDeclare");
    } else if (en == "leaveTable") {
        onLeaveTable(data);
    }
}

void SnakeLadder_ServerEvents::onGT(const Json& data) {
    if (table()) table()->closeScreen();
    // Results still waiting from the previous table must not open over the new one.
    Engine::get().stop(this, "WinnerDeclare");
    auto* t = new SnakeLadder_PlayUI(tableParent ? tableParent.data() : MainWindow::screensLayer());
    table_ = t;
    if (GS::Inst && GS::Inst->BgSfx) GS::Inst->BgSfx->setMute(true);

    const SnakeSnapshot snap = SnakeSnapshot::from(data);
    _tableInfo = snap.table;
    privateTableCode = snap.privateCode;
    t->privateTableCode = privateTableCode;
    isPrivate = _tableInfo.isPrivate;
    _isTournament = snap.isTournament;
    t->tournament = _isTournament;
    _isCreator = _isTableCreator = false;
    if (snap.creator) {
        // The empty check keeps a client without an id from matching a creator whose id is empty
        // too.
        _isTableCreator = !Ui::myId().isEmpty() && snap.creator->id == Ui::myId();
        _privateTableCreatorName = snap.creator->name;
    }
    // On a practice table _isCreator stays false even for the player who created it, while
    // _isTableCreator is still set.
    if (!_tableInfo.isPractice) _isCreator = _isTableCreator;
    if (t->waitingRoom) t->waitingRoom->Init();
    GS::OpenScreenUI("SnakeLadderPlay");
    // Opening a screen can close others, so the rest is skipped if the table is gone by now.
    if (!table()) return;

    if (GS::Inst) {
        // Set before any seat is added. Seat 0 remains when the local player is not among the
        // snapshot's seats.
        GS::Inst->session().setSeat(0);
        for (const SnakeSeat& s : snap.seats)
            if (s.userId == Ui::myId()) GS::Inst->session().setSeat(s.seat);
    }
    for (const SnakeSeat& s : snap.seats) t->AddTablePlayerDetail(s);
    t->InitPrivateUI();

    if (!snap.hasPhase) return;
    const QString& tst = snap.phase;
    // A phase that is present but empty shows the waiting room; a snapshot with no phase at all
    // has already returned above.
    if (tst.isEmpty()) {
        if (t->waitingRoom) t->waitingRoom->Show(true);
        return;
    }
    if (tst != TableState::WinnerDeclare && !_isTournament) t->UpdatePotValue(snap.pot);
    if (tst == TableState::WinnerDeclare) {
        if (snap.players >= 4) t->showWaiting(tr("Wait for next round to start"));
    } else if (tst == TableState::RoundStarted) {
        t->InitGame();
        t->SetReJoinData();
        // Joining mid-turn uses the snapshot's timer as it is, without the half second taken off
        // in "UTS".
        t->PlayerTurn(snap.turnSeat, snap.timer);
    } else if (tst == TableState::RoundTimerStarted) {
        // The snapshot's timer counts up towards 10, so a value of 4 leaves a countdown of 6
        // seconds.
        const double left = 10 - snap.wholeTimer;
        t->StartRoundTIMER(left);
        if (t->waitingRoom) {
            t->waitingRoom->Show(true);
            t->waitingRoom->StartRoundTIMER(left);
        }
    }
}

void SnakeLadder_ServerEvents::onLeaveTable(const Json& data) {
    SnakeLadder_PlayUI* t = table();
    const SnakeLeave e = SnakeLeave::from(data);
    const QString& uid = e.leave.userId;
    // An empty id is treated as another player leaving, so it never closes the local player's
    // table.
    if (uid.isEmpty() || uid != Ui::myId()) {
        t->LeaveUser(e);
        return;
    }
    // Undoes the mute from onGT according to the music setting, unless a results screen is still
    // open.
    if (!results() && GS::Inst && GS::Inst->BgSfx) GS::Inst->BgSfx->setMute(!GS::Inst->settings().music());
    t->ClearPlayTable();
    Ui::closeAlert();
    Engine::get().stop(this, "WinnerDeclare");
    GS::OpenScreenUI("Dashboard");
    // The expiry alert takes precedence over the seat-taken notice. The flag is then cleared so
    // that a later ordinary leave does not show it.
    if (_isForceLeave) Ui::alert(tr("Table Expired! Please Join Another One"), tr("Alert"));
    else if (e.leave.seatTaken) Ludo_ServerEvents::tellSeatTaken();
    _isForceLeave = false;
}

// Takes the data by value because the routine resumes after the event handler has returned, when a
// reference could dangle.
Routine SnakeLadder_ServerEvents::winnerDeclare(Json data) {
    co_await WaitRealSeconds{0.5};
    // The table may have closed meanwhile (a broadcast, a new snapshot): then no results.
    SnakeLadder_PlayUI* t = table();
    if (!t || t->isDEstroy) co_return;
    t->board->hide();
    for (auto* v : t->playersData) {
        v->isTurn = false;
        v->isActive = false;
        v->EnableTimer(false);
    }
    // Falls back from the gameServerEvents widget to the table layer, and to the table itself if
    // neither exists.
    QWidget* layer =
        GS::Inst && GS::Inst->gameServerEvents ? GS::Inst->gameServerEvents.data() : MainWindow::tableLayer();
    if (results()) results()->closeNow();
    auto* win = new SnakeLadder_WinUI(layer ? layer : t);
    results_ = win;
    win->OpenWinUI(data, false);
}

SnakeLadder_PlayUI* SnakeLadder_ServerEvents::table() {
    // A screen already marked isDEstroy counts as closed even while its object still exists, so
    // callers need only a null check.
    if (!Inst || !Inst->table_ || Inst->table_->isDEstroy) return nullptr;
    return Inst->table_.data();
}

SnakeLadder_WinUI* SnakeLadder_ServerEvents::results() { return Inst ? Inst->results_.data() : nullptr; }

void SnakeLadder_ServerEvents::onHistoryResult(const Json& data) {
    // A second reply while the screen is open refills it.
    if (!results_) results_ = new SnakeLadder_WinUI(MainWindow::lobbyLayer());
    results_->OpenWinUI(data, true);
}

void provideSnakeLadderScreens(QObject* owner) {
    // Calling this again keeps the existing instance.
    if (!SnakeLadder_ServerEvents::Inst) new SnakeLadder_ServerEvents(owner);
    // The results of a finished game, by key (the game history opens them with the server's record).
    ScreenRegistry::provide("snakeLadderResults", [](const Json& args) {
        // Looks up Inst on each call instead of capturing a pointer, so the key does nothing once
        // the handler is gone.
        if (auto* ev = SnakeLadder_ServerEvents::Inst.data()) ev->onHistoryResult(args);
    });
}
