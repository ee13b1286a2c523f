#include "core/UiHooks.h"

#include <QDebug>

#include "core/GS.h"
#include "ludo_online/Ludo_ServerEvents.h"

// Each screen fills its own calls here as it lands.
namespace UiHooks {
void alert(const QString& message, const QString& title) {
    qInfo().noquote() << "alert:" << title << message;
}
void closeAlert() {}
void toast(const QString& message, double) { qInfo().noquote() << "toast:" << message; }
void showBusy(double) {}
void hideBusy() {}
void openScreen(const QString& name) {
    if (GS::Inst) GS::OnOpenUI()(name);
}
void startMusic() {}

void logOut() {}
void hideSplash() {}
void closeRegister() {}
void closeSetting() {}
void loadSuccessDashboard() {
    hideBusy();
    openScreen("Dashboard");
}
bool blockNoticeOpen() { return false; }
void showBlockNotice(const QString& message, const QString& title) { alert(message, title); }

void refreshHeader() {}
void playerCounts() {}
void bonusFlight(int, bool) {}
void openFreeChips() {}
void freeChipsBalance(double) {}

void tableMessage(const QString& game, const Json& envelope) {
    if (game == "ludo" && Ludo_ServerEvents::Inst) Ludo_ServerEvents::Inst->SocketHandler_OnSocketResponse(envelope);
}
void reRollDiamonds(double) {}
void leaveTablesForBlock() {}

void screenEvent(const QString&, const Json&) {}
}  // namespace UiHooks
