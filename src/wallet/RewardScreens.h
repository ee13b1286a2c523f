#pragma once
// The reward screens the lobby opens by key: "coins" and "diamonds" (the
// store), "refer", "freeChips", and "dailyBonus" (the wheel: a spin when the
// bonus is due, else the time until it is).
void provideRewardScreens();
