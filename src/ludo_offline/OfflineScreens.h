#pragma once
// What the offline Ludo subsystem offers the lobby: the pass-and-play set-up,
// opened by the key "passnplay". Startup calls it once; screen tests call it themselves.
void provideLudoOfflineScreens();
