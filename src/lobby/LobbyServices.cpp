#include "lobby/LobbyServices.h"

#include <QDebug>

#include "core/GS.h"
#include "core/SocketHandler.h"

namespace LobbyServices {
void click() {}
void toast(const QString& message, int) { qInfo().noquote() << "toast:" << message; }
void showBusy(double) {}
void hideBusy() {}

bool linkReady() {
    return SocketHandler::Inst && SocketHandler::Inst->isSocketConnected() && GS::Inst && !GS::Inst->onceTry &&
           !GS::Inst->isReloginCalled;
}

bool online() { return GS::Inst && (GS::Inst->internetAvail() || GS::Inst->isReachable); }

void send(const QString& en, const Json& data) {
    if (GS::Inst) GS::Inst->SocketHandler_OnSocketEmit(en, data);
}
}  // namespace LobbyServices
