/*
 * Ties screen keys to the popups they open; the handlers ignore their Json argument, and "coins"
 * and "diamonds" share the store, told apart by the flag passed to StoreUI::open.
 */
#include "wallet/RewardScreens.h"

#include "core/ScreenRegistry.h"
#include "wallet/DailyBonusUI.h"
#include "wallet/FreeChips.h"
#include "wallet/ReferUI.h"
#include "wallet/StoreUI.h"

void provideRewardScreens() {
    ScreenRegistry::provide("coins", [](const Json&) { StoreUI::open(true); });
    ScreenRegistry::provide("diamonds", [](const Json&) { StoreUI::open(false); });
    ScreenRegistry::provide("refer", [](const Json&) { ReferUI::open(); });
    ScreenRegistry::provide("freeChips", [](const Json&) { FreeChips::open(); });
    ScreenRegistry::provide("dailyBonus", [](const Json&) { DailyBonusUI::open(); });
}
