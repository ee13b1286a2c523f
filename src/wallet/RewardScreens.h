#pragma once
// The reward screens the lobby opens by key: "coins" and "diamonds" (the
// store), "refer", "freeChips", and "DailyBonusUI" (no control of the
// dashboard opens the wheel yet).
void provideRewardScreens();
