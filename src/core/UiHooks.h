#pragma once
// Where the core reaches the screens. Each call goes to a screen's single
// instance only while it exists; a screen that has not landed yet is absent.
#include <QString>
#include "platform/Json.h"

namespace UiHooks {
// shared UI services
void alert(const QString& message, const QString& title);
void closeAlert();
void toast(const QString& message, double duration);
void showBusy(double seconds);
void hideBusy();
void openScreen(const QString& name);
void startMusic();

// sign-in and settings
void logOut();
void hideSplash();
void closeRegister();
void closeSetting();
void loadSuccessDashboard();
bool blockNoticeOpen();
void showBlockNotice(const QString& message, const QString& title);

// dashboard and lobby
void refreshHeader();
void playerCounts();
void bonusFlight(int amount, bool isChips);
void openFreeChips();
void freeChipsBalance(double chips);

// tables
void tableMessage(const QString& game, const Json& envelope);
void reRollDiamonds(double diamonds);
void leaveTablesForBlock();

// Every event whose handling belongs wholly to a screen, by event name.
void screenEvent(const QString& en, const Json& data);
}  // namespace UiHooks
