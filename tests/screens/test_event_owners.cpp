// Which server events reach a screen once the whole program is built. The list
// of events nobody listens to yet shrinks as screens land: a screen that starts
// listening takes its event off the list, and a new name in the dispatcher with
// no listener goes on it.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/Startup.h"
#include "core/GS.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
#include "platform/Prefs.h"

namespace {
// Handled wholly by the core (balances, counts, busy overlay, alerts), heard
// only while a table or a screen is open ("UD" by the re-roll dice, the play
// ground's join requests, the buddies' requests, the wallet forms' answers), or
// waiting for a screen that has not landed.
const QStringList kNoListenerYet = {
    "AMTA",
    "GOD",
    "HP",
    "UC",
    "UCash",
    "UD",
    "UMP",
    "addBankDetails",
    "buddyListForWatch",
    "buddyNotification",
    "cancelWithdrawReuest",
    "changeProfile",
    "createPrivateTable",
    "getLiveGameRoom",
    "getLiveUserCount",
    "getLiveUserCountFromDB",
    "getLudoKingRules",
    "getNotificationData",
    "leaderBoard",
    "leaderBoardWinRatio",
    "manualDeposit",
    "manualWithdrawReq",
    "placeWithdrawReuest",
    "popLiveGameRoom",
    "pushLiveGameRoom",
    "removeRequest",
    "requestToJoinPrivateTable",
    "transferCashToFriend",
    "updateLiveGameRoom",
    "userBankDetails",
    "userDepositHistory",
    "userGameHistory",
    "verifyAdhaar",
};
}  // namespace

TEST(EventOwners, TheProgramListensToEveryEventButTheListedOnes) {
    Prefs::install(Prefs::memory());
    {
        Startup program;
        program.start();
        QStringList unheard;
        for (const QString& en : GS::knownEvents())
            if (!ScreenBus::heard(en)) unheard << en;
        for (const QString& en : unheard)
            EXPECT_TRUE(kNoListenerYet.contains(en)) << "no screen listens to " << en.toStdString() << ": list it";
        for (const QString& en : kNoListenerYet)
            EXPECT_TRUE(unheard.contains(en)) << en.toStdString() << " is heard now: take it off the list";
        // The table messages of each game have their listener too.
        EXPECT_TRUE(ScreenBus::heardTable("ludo"));
        EXPECT_TRUE(ScreenRegistry::has("passnplay"));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
