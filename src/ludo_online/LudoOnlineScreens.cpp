/*
 * Connects three server replies to the screens that show them: two feed the table chat, the third
 * opens a past match's results.
 */
#include "ludo_online/LudoOnlineScreens.h"

#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
#include "ludo_online/ChatUI.h"
#include "ludo_online/Ludo_WinUI.h"

void provideLudoOnlineScreens() {
    ScreenBus::on(nullptr, "sendMsg", [](const Json& data, const Json&) { ChatUI::Current()->RefreshScroll(data); });
    ScreenBus::on(nullptr, "chatHistory", [](const Json& data, const Json&) { ChatUI::Current()->SetHistory(data); });
    // Only a Ludo match has a results screen here; one at a time.
    ScreenBus::on(nullptr, "getCompleteGameHistory", [](const Json& data, const Json&) {
        // Other games' histories pass by here, and a second reply is dropped while a results
        // screen is open.
        if (Read::text(data, "game", "") != "ludo" || ScreenRegistry::ask("ludoResultsOpen")) return;
        Ludo_WinUI::Create(MainWindow::lobbyLayer(), Read::integer(data, "ms", 0))->OpenWinUI(data, true);
    });
}
