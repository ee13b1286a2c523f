#pragma once
// The account subsystem's whole-run wiring: the replies that create their own
// screen, and the screens other subsystems open by key. Startup calls it once;
// screen tests call it themselves.
//   "profile"        the own profile (asks the server first)
//   "oppProfile"     any player's profile, args {"userId": id}
//   "support"        the support form; "contactUs" the other ways to reach support
//   "changePassword", "forgotPassword"  the password forms
#include <QString>

#include "platform/Json.h"

void provideAccountScreens();

namespace AccountScreens {
// Sends "userProfile" for `userId` behind the busy overlay.
void askProfile(const QString& userId);
// Opens the own profile or another player's for a "userProfile" reply: the
// own one only in the lobby, everything else as another player's profile,
// above the table while a table is open.
void OpenProfile(const Json& data);
}  // namespace AccountScreens
