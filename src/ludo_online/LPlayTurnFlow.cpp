// The turn flow of the online table: a turn starting, a move reported by the
// server, the time-out and time-up notices, a seat finishing and the results.
#include <QDebug>
#include <QWidget>

#include <utility>

#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/SocketHandler.h"
#include "core/UiServices.h"
#include "ludo_online/DiceScript.h"
#include "ludo_online/LPlayUI.h"
#include "ludo_online/LPlayer.h"
#include "ludo_online/LudoRules.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "ludo_online/Ludo_WinUI.h"
#include "ludo_online/PinCell.h"
#include "platform/Rng.h"

namespace {
// May return null, so callers test the result before using it.
Ludo_ServerEvents* events() { return Ludo_ServerEvents::Inst.data(); }

std::vector<int> indicesOf(const std::vector<PinCell*>& pawns) {
    std::vector<int> v;
    for (auto* p : pawns) v.push_back(p->_pawn.pawnIndex);
    return v;
}
}  // namespace

// ---------------------------------------------------------------- the local player's intents
namespace {
// The pawns of the colour whose turn it is, by pawn number.
std::vector<PinCell*> turnPawns(const LPlayUI* t) {
    // The order matters to callers: LudoRules works on a plain list of board indices, and the
    // positions it returns are looked up again in this list. Sorting by pawn number gives the same
    // order each time.
    std::vector<PinCell*> own;
    for (auto* p : t->allPawns())
        if (p->_pawn.pawnType == t->currentTurnType) own.push_back(p);
    std::stable_sort(own.begin(), own.end(),
                     [](PinCell* a, PinCell* b) { return a->_pawn.pawnNumber < b->_pawn.pawnNumber; });
    return own;
}
}  // namespace

void LPlayUI::OnDiceTapped() {
    if (isDiceEnable() && Ui::moveMayGo()) RollDice(false);
}

// Draws the value here, before the dice moves, and reports it as "RC" at once; the animation only
// reveals it afterwards. dice->Ldv, the last value recorded for this seat at the start of the
// turn, goes into the draw.
void LPlayUI::RollDice(bool isReRoll) {
    const int value = LudoRules::drawDice(indicesOf(turnPawns(this)), dice->Ldv, Rng::global());
    isDiceRolled = true;
    Json d = Json::object();
    d["diceValue"] = value;
    d["si"] = GS::Inst ? GS::Inst->session().player().si : 0;
    d["reRotation"] = isReRoll;
    Ui::send("RC", d);
    dice->RotateOtherUserDice(value, false);
    dice->Arrow = false;
    update();
}

void LPlayUI::MarkMovablePawns() {
    // A roll the server made for an expired turn marks nothing: the server moves.
    if (!isMyTurn || dice->_isTimeOut) return;
    const auto own = turnPawns(this);
    LPlayer* v = currentPlayer();
    const auto* ev = events();
    const auto r = LudoRules::afterResult(indicesOf(own), dice->steps, ev && ev->L_Table.isClassic(),
                                          v && v->isHomeLocked, ev && ev->L_Table.isQuick());
    std::vector<PinCell*> selectable;
    // These are positions in own, not pawn numbers: with pawns 0 to 3 present, a mark of 2 picks
    // the third in pawn-number order.
    for (int i : r.marked) {
        PinCell* p = own[size_t(i)];
        p->setIndicator(true);
        if (r.autoMove) {
            p->setIndicator(false);
            // The move runs 0.55 seconds later, so the pawn is held weakly in case it is destroyed
            // meanwhile.
            QPointer<PinCell> pp(p);
            Engine::get().invoke(
                p, "MoveKukriAfterDelay", 0.55,
                [this, pp] {
                    if (pp) MoveLocalPawn(pp);
                },
                true);
        } else {
            p->setBoardSize({38, 44});
            selectable.push_back(p);
        }
    }
    RepositionEnablePawnCells(selectable);
}

// A tap counts only for a marked pawn of the turn's colour, with the dice and pawns at rest.
// MoveLocalPawn() clears isMyTurn, so a quick second tap ends here.
void LPlayUI::OnPawnTapped(PinCell* p) {
    if (!p || !p->pawnIndicatorObj || isdiceRotating || ispinMoving || !isMyTurn ||
        currentTurnType != p->_pawn.pawnType)
        return;
    // On a suspect link the pawn stays selectable and nothing goes out.
    if (!Ui::moveMayGo()) return;
    MoveLocalPawn(p);
}

bool LPlayUI::MoveLocalPawn(PinCell* p) {
    // Read before MoveKukri() can change it: resendLostMove() later compares the pawn's position
    // with this start. When MoveKukri() refuses, nothing is sent and the turn stays open.
    const int from = p->_pawn.pawnIndex;
    if (!p->MoveKukri()) return false;
    reRotate->Enable(false);
    isMyTurn = false;
    DisablePawnIndicator();
    OnLudoTimer("", 0);
    Json d = Json::object();
    d["kukari"] = p->_pawn.pawnNumber;
    PinCell* victim = p->victim();
    // okukari and osi go along only when there is a victim. Pawn 2 meeting pawn 1 of seat 3 sends
    // kukari 2, wk true, okukari 1, osi 3.
    d["wk"] = victim != nullptr;
    if (victim) {
        d["okukari"] = victim->_pawn.pawnNumber;
        d["osi"] = victim->_pawn.seatIndex;
    }
    Ui::send("MUK", d);
    if (auto* ev = events())
        ev->sentMove = Ludo_ServerEvents::SentMove{d, p->_pawn.pawnNumber, from,
                                                   SocketHandler::Inst ? SocketHandler::Inst->linkDrops() : 0,
                                                   Engine::get().realTime()};
    return true;
}

// Sends the last move again only when every sign says it was lost. If it went out at drop count 2
// and the count is now 3, it is repeated provided that kResendWindow has not passed, the turn is
// still the local player's and the pawn still stands where it started.
void LPlayUI::resendLostMove(int turnSeat) {
    auto* ev = events();
    if (!ev || !ev->sentMove) return;
    // Taken out before the checks, so each early return below forgets the move too.
    const Ludo_ServerEvents::SentMove m = *std::exchange(ev->sentMove, std::nullopt);  // never twice
    // The link held: the server's answer is still to come, or the move was refused.
    if (!SocketHandler::Inst || SocketHandler::Inst->linkDrops() == m.drops) return;
    if (Engine::get().realTime() - m.at > kResendWindow || !GS::Inst || turnSeat != GS::Inst->session().player().si)
        return;
    LPlayer* me = seatView(turnSeat);
    if (!me || !me->isLocalUser()) return;
    for (auto& pawn : me->playerPawns)
        if (pawn && pawn->_pawn.pawnNumber == m.pawn) {
            if (pawn->_pawn.pawnIndex != m.from) return;  // applied before the drop
            qInfo() << "a move sent before the link dropped was not applied: sending it again";
            Ui::send("MUK", m.data);
            return;
        }
}

// Applies the server's view of the seats before starting the turn, because startPlayerTurn()
// copies the seat's Ldv to the dice and repositions the pawns.
void LPlayUI::PlayerTurn(const TurnEvent& e) {
    hideWaiting();
    // A new turn: the server has taken the move, or moved for the player.
    if (auto* ev = events()) ev->sentMove.reset();
    if (e.hasSeats) {
        for (const auto& s : e.seats) {
            LPlayer* v = seatView(s.seat);
            if (!v) continue;
            v->isHomeLocked = s.homeLock;
            v->Ldv = s.lastDice;
            if (v->isHomeLocked) v->makeHomeLock();
            // Pawn positions are optional in the event. The mask keeps the lookup within entries 0
            // to 3, so a pawn number of 5 would read entry 1.
            if (s.pawns)
                for (auto& p : v->playerPawns)
                    if (p) p->updateForcePawnPosition((*s.pawns)[size_t(p->_pawn.pawnNumber & 3)]);
        }
        RepositionPlayerPawn();
    }
    LPlayer* turn = seatView(e.seat);
    // Needed although startPlayerTurn() also sets isMyTurn: for a seat without a view it returns
    // before reaching that line, and the old turn would stay open.
    if (!turn || !turn->isLocalUser()) {
        isMyTurn = false;
        reRotate->Enable(false);
    }
    // The clock shown is 1.2 seconds shorter than the server's: 15 becomes 13.8.
    startPlayerTurn(e.seat, 2, e.turnSeconds - 1.2);
}

void LPlayUI::startPlayerTurn(int seat, double, double turnTimer) {
    OnLudoTimer("", 0);
    // Locked before the seat is looked up, so an unknown seat leaves the dice closed. It opens
    // again further down for the local player only.
    dice->interactable = false;
    setBackInteractable(true);
    ispinMoving = false;
    LPlayer* v = seatView(seat);
    if (!v) return;
    // A turn is played on the board: never on a hidden one, whatever came first.
    if (gameUIOpacity != 1) showBoard();
    currentTurnType = v->_playerData.userType;
    isMyTurn = v->isLocalUser();
    // Arms the single re-roll offer of this turn; the control uses it up when the first result is
    // shown.
    reRotate->isRotateOnce = isMyTurn;
    dice->Arrow = isMyTurn;
    dice->Ldv = v->Ldv;
    isDiceRolled = false;
    isdiceRotating = false;
    dice->interactable = isMyTurn;
    TurnINDICATE();
    RepositionPlayerPawn();
    OnLudoTimer(v->_playerData.userID, turnTimer);
    if (v->_subPlayer) dice->move(v->_subPlayer->diecPosRef(dice->size()));
    dice->tint = v->userPawnColor;
    dice->raise();
    dice->ResetDiceInit();
    update();
}

void LPlayUI::TurnINDICATE() {
    DisablePawnIndicator();
    if (isMyTurn) {
        PlaySFX(1);
        if (GS::Inst) GS::Inst->Vibrate();
    }
}

void LPlayUI::DisablePawnIndicator() {
    for (auto* p : allPawns()) p->setIndicator(false);
}

// Handles the local seat too. A move the player made was already played by MoveLocalPawn(), so for
// that seat only moves flagged autoMove are animated here.
void LPlayUI::OpponentPlayerMovePawn(const MoveEvent& e) {
    LPlayer* v = seatView(e.seat);
    if (!v) return;
    // The move came while the delayed roll was still waiting: start the roll now, which also
    // cancels the wait.
    if (!v->isLocalUser() && dice->isRotateInDelay) dice->RotateOtherUserDice(e.dice, false);
    dice->steps = e.dice;
    if (v->_subPlayer) v->_subPlayer->UpdateScore(e.score);
    if (v->isLocalUser() && events()) events()->sentMove.reset();  // the server has the move
    if (v->isLocalUser() && !e.autoMove) return;
    for (auto& p : v->playerPawns)
        if (p && p->_pawn.pawnNumber == e.pawn) {
            p->MoveKukri(e.pawns);
            return;
        }
}

void LPlayUI::showTimeOut() {
    // A second notice within the two seconds restarts the wait instead of being hidden by the
    // first one's timer.
    Engine::get().cancelInvoke(this, "HideTimeOut");
    TimeOutObj->show();
    TimeOutObj->raise();
    Engine::get().invoke(this, "HideTimeOut", 2, [this] { HideTimeOut(); });
}

void LPlayUI::HideTimeOut() {
    TimeOutObj->hide();
    for (auto* v : seats)
        if (v->isLocalUser() && v->_subPlayer) {
            v->_subPlayer->autoShown = false;
            v->_subPlayer->update();
        }
}

void LPlayUI::ShowTimeUp() {
    timeUpPopup->show();
    timeUpPopup->raise();
}

void LPlayUI::ShowPartialWinner(const FinishEvent& e) {
    LPlayer* v = seatView(e.seat);
    if (!v || !e.reported) return;
    // Places count from 1 and ShowWinner() from 0: first place passes 0, and a place of 0 shows
    // nothing.
    if (e.place >= 1) v->ShowWinner(e.place - 1);
}

// Order matters: balances are stored first, the results window opens next, and StartTable() then
// resets the board for the following game.
void LPlayUI::OpenWinUI(const Json& reply) {
    timeUpPopup->hide();
    showWaiting(tr("New game starts shortly"));
    // The results carry each player's balance after the match; the stored
    // records take it so the board reset below seats with current balances.
    if (auto* ev = events())
        for (const auto& b : WinnerEvent::from(reply).balances) ev->updateStoredChips(b.userId, b.chips);
    // The results go on the running table's own widget when there is one, otherwise on the main
    // window's table layer.
    QWidget* layer =
        GS::Inst && GS::Inst->gameServerEvents ? GS::Inst->gameServerEvents.data() : MainWindow::tableLayer();
    Ludo_WinUI* win = Ludo_WinUI::Open(layer, events() ? events()->L_Table.ms : 4);
    win->OpenWinUI(reply, false);
    StartTable();
    showWaiting(tr("New game starts shortly"));
}
