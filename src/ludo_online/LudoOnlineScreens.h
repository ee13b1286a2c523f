#pragma once
// The online Ludo subsystem's whole-run wiring: the replies that create their
// screen when it is absent (the table chat, a past match from the game
// history). Startup calls it once; screen tests call it themselves.
void provideLudoOnlineScreens();
