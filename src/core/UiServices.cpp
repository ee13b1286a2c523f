#include "core/UiServices.h"

#include <QDebug>

#include "core/AlertUI.h"
#include "core/GS.h"
#include "core/PreLoader.h"
#include "core/SocketHandler.h"

namespace Ui {
void click() {
    if (GS::Inst) GS::Inst->PlaySFX(0);
}
void toast(const QString& message, double seconds) { GS::ShowToastMsg(message, int(seconds)); }
void alert(const QString& message, const QString& title) {
    if (AlertUI::Inst) AlertUI::Inst->InitAlert(message, title);
    else qInfo().noquote() << "alert:" << title << message.left(200);
}
void closeAlert() {
    if (AlertUI::Inst) AlertUI::Inst->CloseAlert();
}
void showBusy(double seconds, const QString& text) {
    if (PreLoader::Inst) PreLoader::Inst->EnablePreloader(text, seconds);
}
void hideBusy() {
    if (PreLoader::Inst) PreLoader::Inst->DisablePreloader();
}
bool linkReady() {
    return SocketHandler::Inst && SocketHandler::Inst->isSocketConnected() && GS::Inst && !GS::Inst->onceTry &&
           !GS::Inst->isReloginCalled;
}
bool online() { return GS::Inst && (GS::Inst->internetAvail() || GS::Inst->isReachable); }
void openScreen(const QString& name) { GS::OpenScreenUI(name); }
void send(const QString& en, const Json& data) {
    if (GS::Inst) GS::Inst->SocketHandler_OnSocketEmit(en, data);
}
void copy(const QString& text) {
    if (GS::Inst) GS::Inst->CopyToClipboard(text);
}
QString myId() { return GS::Inst ? GS::Inst->_myDetail._id : QString(); }
}  // namespace Ui
