#pragma once
// The wallet's screens, opened by key ("wallet", "addMoney", "transferToFriend",
// "depositHistory", "withdrawHistory", "transferToFriendHistory", "withdraw",
// "payoutAccounts", "kyc"), and its handlers for the whole run.
class QObject;

// Call once at start (again in tests: the handlers are made afresh).
void provideWalletScreens(QObject* owner = nullptr);
