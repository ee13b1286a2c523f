#pragma once
// The account screens other subsystems open by key, and the handler that
// turns every "userProfile" reply into a profile popup.
//   "profile"        the own profile (asks the server first)
//   "oppProfile"     any player's profile, args {"userId": id}
//   "support"        the support form; "contactUs" the other ways to reach support
//   "changePassword", "forgotPassword"  the password forms
#include <QObject>

#include "platform/Json.h"

// Provides the keys and creates the "userProfile" handler under `runOwner`
// (an object that lives for the whole run).
void provideAccountScreens(QObject* runOwner);

namespace AccountScreens {
// Sends "userProfile" for `userId` behind the busy overlay.
void askProfile(const QString& userId);
// Opens the own profile or another player's for a "userProfile" reply: the
// own one only in the lobby, everything else as another player's profile,
// above the table while a table is open.
void OpenProfile(const Json& data);
}  // namespace AccountScreens
