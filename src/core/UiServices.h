#pragma once
// The shared UI services every screen uses, in one place: the click sound,
// toasts, alerts, the busy overlay, the link state, requests, the clipboard.
#include <QString>

#include "platform/Json.h"

namespace Ui {
void click();
void toast(const QString& message, double seconds = 2);
void alert(const QString& message, const QString& title = "Alert");
void closeAlert();
// Busy overlay for at most `seconds`, with an optional text.
void showBusy(double seconds, const QString& text = {});
void hideBusy();
// Linked to the server: the socket is up and no reconnect or re-login is under way.
bool linkReady();
// The device is online (platform reachability or the probe).
bool online();
// The screen-name broadcast ("LoginUI", "Dashboard", "LudoPlay", "SnakeLadderPlay").
void openScreen(const QString& name);
// One request to the server in the common envelope.
void send(const QString& en, const Json& data);
void copy(const QString& text);
// The signed-in player's user id ("" before sign-in).
QString myId();
}  // namespace Ui
