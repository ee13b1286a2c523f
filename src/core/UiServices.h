#pragma once
// The shared UI services every screen uses, in one place: the click sound,
// toasts, alerts, the busy overlay, the link state, requests, the clipboard.
#include <QString>
#include <QUrl>
#include <functional>

class QLabel;

#include "platform/Json.h"

namespace Ui {
void click();
void toast(const QString& message, double seconds = 2);
void alert(const QString& message, const QString& title = "Alert");
void closeAlert();
// Busy overlay for at most `seconds`, with an optional text.
void showBusy(double seconds, const QString& text = {});
void hideBusy();
// Linked to the server: the socket is up, not silent past a heartbeat's answer
// (suspect), and no reconnect or re-login is under way.
bool linkReady();
// A table move (roll, pawn) may go out now; otherwise the player is told the
// table waits for the connection and nothing is sent.
bool moveMayGo();
// The device is online (platform reachability or the probe).
bool online();
// The table-exit confirmation; `red` is the "Do You Want To Leave This Room?" form.
void confirmLeaveTable(bool red);
// The log-out question; its confirm button logs out.
void confirmLogout();
// Unmute the background music unless music is switched off.
void restoreMusic();
// Local time as the table screens show it: "dd MMM yyyy hh:mm:ss AM", in English.
QString clockText();
// Keeps `label` showing clockText(), renewed once a second just after the second turns.
void keepClock(QLabel* label);
// Opens http(s) addresses with the system's link handler; anything else
// (empty, file:, custom schemes from the configuration) is refused.
bool openLink(const QString& address);
void quitApp();
// Test seams: see what would have been opened or quit.
inline std::function<void(const QUrl&)> linkOpener;
inline std::function<void()> quitter;
// The screen-name broadcast ("LoginUI", "Dashboard", "LudoPlay", "SnakeLadderPlay").
void openScreen(const QString& name);
// One request to the server in the common envelope.
void send(const QString& en, const Json& data);
void copy(const QString& text);
// The signed-in player's user id ("" before sign-in).
QString myId();

// The player's three switches. toggle flips one and raises CoreEvents::settingsChanged;
// music switched on plays at once, switched off it is muted. Returns the new value.
enum class Setting { Sound, Music, Vibration };
bool toggle(Setting setting);
}  // namespace Ui
