#include "ludo_online/TableUi.h"

#include <QDateTime>
#include <QLocale>

#include "core/GS.h"

namespace tableui {
void click() {}
void busy(double) {}
void exitAlert(bool) {}
void applyMusic() {}
void restoreMusic() {}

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
