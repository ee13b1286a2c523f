/*
 * Free functions over three singletons; those that go through an instance check it first, so
 * without it a call does nothing or returns false.
 */
#include "lobby/LobbyServices.h"

#include "core/GS.h"
#include "core/PreLoader.h"
#include "core/SocketHandler.h"

namespace LobbyServices {
void click() {
    if (GS::Inst) GS::Inst->PlaySFX(0);
}
void toast(const QString& message, int duration) { GS::ShowToastMsg(message, duration); }
void showBusy(double seconds) {
    if (PreLoader::Inst) PreLoader::Inst->EnablePreloader("", seconds);
}
void hideBusy() {
    if (PreLoader::Inst) PreLoader::Inst->DisablePreloader();
}

bool linkReady() {
    return SocketHandler::Inst && SocketHandler::Inst->isSocketConnected() && GS::Inst && !GS::Inst->onceTry &&
           !GS::Inst->isReloginCalled;
}

// Either source is enough: with internetAvail() false and isReachable true this still returns
// true.
bool online() { return GS::Inst && (GS::Inst->internetAvail() || GS::Inst->isReachable); }

void send(const QString& en, const Json& data) {
    if (GS::Inst) GS::Inst->SocketHandler_OnSocketEmit(en, data);
}
}  // namespace LobbyServices
