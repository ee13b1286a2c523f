/*
 * Gives every screen one set of free functions that pass requests on to the core singletons. Apart
 * from toast and openScreen, which go through static GS calls, those that need a singleton test
 * its Inst pointer first, so a call made before it exists does nothing or returns a false or empty
 * value. State such as settings, session and music is read from GS at each call rather than kept
 * here.
 */
#include "core/UiServices.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QLabel>
#include <QLocale>

#include "core/AlertUI.h"
#include "core/AudioFX.h"
#include "core/CoreEvents.h"
#include "core/GS.h"
#include "core/Language.h"
#include "core/PreLoader.h"
#include "core/SocketHandler.h"
#include "platform/Engine.h"

namespace Ui {
void click() {
    if (GS::Inst) GS::Inst->PlaySFX(0);
}
// The duration is cut to whole seconds, so 2.9 is passed on as 2 and anything below 1 as 0.
void toast(const QString& message, double seconds) { GS::ShowToastMsg(message, int(seconds)); }
void alert(const QString& message, const QString& title) {
    // The default title is the alert's own word, shown in the player's language.
    if (AlertUI::Inst)
        AlertUI::Inst->InitAlert(message, title == QLatin1String("Alert") ? AlertUI::tr("Alert") : title);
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
    return SocketHandler::Inst && SocketHandler::Inst->isLinkSteady() && GS::Inst &&
           !GS::Inst->session().reconnecting() && !GS::Inst->session().reloginSent();
}
bool moveMayGo() {
    if (linkReady()) return true;
    // The player is told here, so a caller that gets false only has to drop the move.
    toast(QCoreApplication::translate("Ui", "Waiting for the connection…"), 2);
    return false;
}
bool online() { return GS::Inst && (GS::Inst->networkReachable() || GS::Inst->isReachable); }
void openScreen(const QString& name) { GS::OpenScreenUI(name); }
void confirmLeaveTable(bool red) {
    if (AlertUI::Inst) AlertUI::Inst->InitTableExitAlert(red);
}
void confirmLogout() {
    if (AlertUI::Inst) AlertUI::Inst->InitLogOutAlert();
}
void restoreMusic() {
    if (GS::Inst && GS::Inst->BgSfx) GS::Inst->BgSfx->setMute(!GS::Inst->settings().music());
}
namespace {
QString clockText(const QDateTime& at) {
    // 12-hour clock with AM/PM, month and day words in the player's language.
    return Language::locale().toString(at, "dd MMM yyyy hh:mm:ss AP");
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
    // The extra 2 ms puts the next run past the turn of the second. At 250 ms into a second the
    // wait is 0.752 s.
    const double untilNext = (1000 - now.time().msec()) / 1000.0 + 0.002;
    Engine::get().invoke(
        label, "clock", untilNext, [label] { keepClock(label); }, true);
}
bool openLink(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The host test also refuses addresses such as "http:" that carry a web scheme but lead
    // nowhere. The scheme is compared in lower case.
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) {
        qWarning().noquote() << "link not opened: not a web address";
        return false;
    }
    if (linkOpener) linkOpener(url);
    else QDesktopServices::openUrl(url);
    // True means the address passed the checks and was handed on, not that a browser opened it.
    return true;
}
void quitApp() {
    if (quitter) quitter();
    else QCoreApplication::quit();
}
void send(const QString& en, const Json& data) {
    if (GS::Inst) GS::Inst->SocketHandler_OnSocketEmit(en, data);
}
void copy(const QString& text) {
    if (GS::Inst) GS::Inst->CopyToClipboard(text);
}
QString myId() { return GS::Inst ? GS::Inst->session().player()._id : QString(); }

bool toggle(Setting setting) {
    GS* gs = GS::Inst;
    if (!gs) return false;
    PlayerSettings& s = gs->settings();
    bool flag = false;
    if (setting == Setting::Sound) s.setSound(flag = !s.sound());
    else if (setting == Setting::Music) s.setMusic(flag = !s.music());
    else s.setVibration(flag = !s.vibration());
    if (setting == Setting::Music && gs->BgSfx) {
        // Muting comes before Play, so switching music off does not make it heard for a moment.
        gs->BgSfx->setMute(!flag);
        gs->BgSfx->Play();
    }
    return flag;
}
}  // namespace Ui
