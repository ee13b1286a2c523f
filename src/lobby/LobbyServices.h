#pragma once
// The shared UI services the lobby screens use, in one place: the click sound,
// toasts, the busy overlay, the link state and the request emit.
#include <QString>

#include "platform/Json.h"

namespace LobbyServices {
void click();
void toast(const QString& message, int duration);
void showBusy(double seconds);
void hideBusy();
// Linked to the server: the socket is up and no reconnect or re-login is under way.
bool linkReady();
// The device is online (platform reachability or the probe).
bool online();
void send(const QString& en, const Json& data);
}  // namespace LobbyServices
