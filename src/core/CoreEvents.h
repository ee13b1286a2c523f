#pragma once
// Signals the core raises for screens from its own state, where no single
// server reply says it: the player's balances or picture changed, the live
// player counts changed, the configuration arrived... Server replies themselves
// go on the ScreenBus; these are typed and, like the bus, end with their owner.
// GS's OnOpenUI, onLanguageChanged and OnApplicationPause are of the same kind.
#include <QString>

#include "platform/Event.h"

namespace CoreEvents {
// The player's name, balances or picture changed: refresh what shows them.
Event<>& headerChanged();
// The session's live player counts were replaced (dashboard first, then the wager picker).
Event<>& playerCountsChanged();
// The configuration document arrived and the link is being set up: a remembered
// sign-in may go ahead.
Event<>& configReady();
// The link came back while signed in: the sign-in request is due again.
Event<>& reloginNeeded();
// The configuration says this version is too old to play.
Event<>& forcedUpdate();
// The daily bonus' state as a text, and whether its spin may be taken.
Event<const QString&, bool>& dayBonusMessage();
// Sound, music or vibration was switched (GS::settings() holds the new values).
Event<>& settingsChanged();

// Drops every subscription (test isolation).
void clear();
}  // namespace CoreEvents
