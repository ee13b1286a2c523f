#pragma once
// The shared UI services the table-side screens (waiting screens, results,
// chat, emoji, table menu) use, gathered in one place so each screen reads as
// its own logic.
#include <QString>

class QLabel;

#include "platform/Json.h"

namespace tableui {
// Button click sound.
void click();
// Busy overlay with no text for at most `seconds`.
void busy(double seconds);
// The table-exit confirmation; `red` is the "Do You Want To Leave This Room?" form.
void exitAlert(bool red);
// Background music: muted exactly when music is off, and (re)started.
void applyMusic();
// Unmute the background music unless music is switched off.
void restoreMusic();
// Copy a text to the clipboard (with the system's "copied" notice).
void copy(const QString& text);
// One request to the server.
void send(const QString& en, const Json& data);
// The signed-in player's user id.
QString myId();
// Local time as the table screens show it: "dd MMM yyyy hh:mm:ss tt".
QString clockText();
// Shows clockText() in `label` and renews it as each second turns, for as long as the label lives.
void keepClock(QLabel* label);
}  // namespace tableui
