#include "ludo_online/TableUi.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>

#include "core/AlertUI.h"
#include "core/AudioFX.h"
#include "core/GS.h"
#include "core/PreLoader.h"
#include "platform/Engine.h"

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

void applyMusic() {
    if (!GS::Inst || !GS::Inst->BgSfx) return;
    GS::Inst->BgSfx->setMute(!GS::Inst->isMusic);
    GS::Inst->BgSfx->Play();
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

namespace {
QString clockText(const QDateTime& at) {
    // 12-hour clock with AM/PM, in English whatever the system locale.
    return QLocale::c().toString(at, "dd MMM yyyy hh:mm:ss AP");
}
}  // namespace

QString clockText() { return clockText(QDateTime::currentDateTime()); }

void keepClock(QLabel* label) {
    if (!label) return;
    // Reading the local time costs a time-zone lookup: once a second, just
    // after the second turns, not once a frame.
    const QDateTime now = QDateTime::currentDateTime();
    const QString text = clockText(now);
    if (label->text() != text) label->setText(text);
    const double untilNext = (1000 - now.time().msec()) / 1000.0 + 0.002;
    Engine::get().invoke(label, "clock", untilNext, [label] { keepClock(label); }, true);
}
}  // namespace tableui
