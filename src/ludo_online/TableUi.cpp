#include "ludo_online/TableUi.h"

#include <QDateTime>
#include <QLocale>

#include "core/AlertUI.h"
#include "core/AudioFX.h"
#include "core/GS.h"
#include "core/PreLoader.h"

namespace tableui {
void click() {
    if (GS::Inst) GS::Inst->PlaySFX(0);
}

void busy(double seconds) {
    if (PreLoader::Inst) PreLoader::Inst->EnablePreloader("", seconds);
}

void exitAlert(bool red) {
    if (AlertUI::Inst) AlertUI::Inst->InitTableExitAlert(red);
}

void restoreMusic() {
    if (GS::Inst && GS::Inst->BgSfx) GS::Inst->BgSfx->setMute(!GS::Inst->isMusic);
}

void copy(const QString& text) {
    if (GS::Inst) GS::Inst->CopyToClipboard(text);
}

void send(const QString& en, const Json& data) {
    if (GS::Inst) GS::Inst->SocketHandler_OnSocketEmit(en, data);
}

QString myId() { return GS::Inst ? GS::Inst->_myDetail._id : QString(); }

QString clockText() {
    // 12-hour clock with AM/PM, in English whatever the system locale.
    return QLocale::c().toString(QDateTime::currentDateTime(), "dd MMM yyyy hh:mm:ss AP");
}
}  // namespace tableui
