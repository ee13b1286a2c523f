#include "ludo_offline/OfflineScreens.h"

#include "core/ScreenRegistry.h"
#include "ludo_offline/PassNPlay.h"

void provideLudoOfflineScreens() {
    // Over the lobby layer; a second tap keeps the open popup.
    ScreenRegistry::provide("passnplay", [](const Json&) { PassNPlay::open(nullptr); });
}
