// The turn flow of the online table: a turn starting, a move reported by the
// server, the time-out and time-up notices, a seat finishing and the results.
#include <QWidget>

#include "core/GS.h"
#include "core/MainWindow.h"
#include "ludo_online/DiceScript.h"
#include "ludo_online/LPlayUI.h"
#include "ludo_online/LPlayer.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "ludo_online/Ludo_WinUI.h"
#include "ludo_online/PinCell.h"

namespace {
Ludo_ServerEvents* events() { return Ludo_ServerEvents::Inst.data(); }
}  // namespace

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
    LPlayer* v = seatView(int(GS::DOUBLE_ParseAndGetValue(data, "si", 0)));
    if (!v) return;
    const int dv = GS::INT_ParseAndGetValue(data, "dv", 0);
    if (!v->isLocalUser() && dice->isRotateInDelay) dice->RotateOtherUserDice(dv, false);
    dice->steps = dv;
    if (v->_subPlayer) v->_subPlayer->UpdateScore(GS::INT_ParseAndGetValue(data, "score", 0));
    if (v->isLocalUser() && !autoMove) return;
    const int kukari = int(GS::DOUBLE_ParseAndGetValue(data, "kukari", 0));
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
