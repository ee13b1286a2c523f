// Earning chips outside a match through the whole program against the
// scripted peer: the store's video, the grant that waits for the link, and the
// free-chips popup when a table refuses a player with too few chips.
#include <gtest/gtest.h>

#include <QLabel>

#include "ProgramRun.h"
#include "Wire.h"
#include "core/AdsManager.h"
#include "lobby/DashboardUI.h"
#include "wallet/FreeChips.h"
#include "wallet/StoreUI.h"

namespace {
using wire::envelope;

class RewardsRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.ok()) << peer.error().toStdString();
        peer.configPointsHere();
        peer.script("GAME_LOGIN", Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"tok-1","data":{
            "_id":"u77","userName":"asha verma","mobile":"9876543210","ult":"guest","chips":500,"diamond":2,
            "referralCode":"ASH77"}})"));
        peer.script("collectBonus", Json::array({envelope("collectBonus", {{"bonus", 250}, {"type", "chips"}}),
                                                 envelope("UC", {{"chips", 750}})}));
        app.start([](Prefs& p) {
            p.setInt("session", 1);
            p.setString("mobile", "9876543210");
            p.save();
        });
        ASSERT_TRUE(waitFor([] { return DashboardUI::Inst && DashboardUI::Inst->isVisible(); }, 20));
        ASSERT_TRUE(waitFor([] { return AdsManager::isRewardAdAvailable(); }, 10)) << "the desktop video never loaded";
    }
    // The store's coins video, watched to its end with the desktop stand-in.
    void watchCoinsVideo() {
        app.click("coins");
        ASSERT_TRUE(waitFor([] { return StoreUI::Inst && StoreUI::Inst->opacity() >= 1.0; }, 10));
        app.click("freeCoins");
    }

    Peer peer;
    ProgramRun app{peer};
};
}  // namespace

TEST_F(RewardsRoad, AWatchedVideoGrantsOnceAndTheChipsRiseWithTheServersPush) {
    watchCoinsVideo();
    ASSERT_TRUE(waitFor([] { return MainWindow::Inst->findChild<QWidget*>("DesktopRewardedAd"); }, 5));
    app.shot("rewards_road_video");
    ASSERT_TRUE(waitFor([&] { return app.sent("collectBonus") == 1; }, 15));
    EXPECT_EQ(peer.receivedEvents("req", "collectBonus")[0]["data"], Json::parse(R"({"bonus":250,"type":"chips"})"));
    ASSERT_TRUE(waitFor([] { return GS::Inst->session().player().chips == 750; }, 10));
    // The chip flight counts the label up to the new balance.
    EXPECT_TRUE(waitFor([] { return DashboardUI::Inst->_userChip->text() == "750"; }, 10))
        << DashboardUI::Inst->_userChip->text().toStdString();
    waitFor([] { return false; }, 2);
    EXPECT_EQ(app.sent("collectBonus"), 1);
}

TEST_F(RewardsRoad, AGrantEarnedWhileTheLinkIsDownIsSentOnceAfterTheLogin) {
    watchCoinsVideo();
    peer.drop("terminate");
    // The video ends while the link is down: the grant waits for the next login's reply.
    ASSERT_TRUE(waitFor([&] { return app.sent("GAME_LOGIN") >= 2; }, 30));
    ASSERT_TRUE(waitFor([&] { return app.sent("collectBonus") == 1; }, 20));
    const Json all = peer.received();
    int lastLogin = -1, grant = -1;
    for (int i = 0; i < int(all.size()); ++i) {
        if (all[i].value("en", "") == "GAME_LOGIN") lastLogin = i;
        if (all[i].value("en", "") == "collectBonus") grant = i;
    }
    EXPECT_GT(grant, lastLogin);
    waitFor([] { return false; }, 2);
    EXPECT_EQ(app.sent("collectBonus"), 1);
}

TEST_F(RewardsRoad, ATableRefusedForTooFewChipsOpensTheFreeChipsPopupOnce) {
    peer.script("selectTableAndJoin", Json{{"en", "GT"}, {"status", "error"}, {"message", "You have no enough chips"}});
    app.click("quickMatch");
    ASSERT_TRUE(waitFor([] { return !FreeChips::Inst.isNull(); }, 10));
    auto* first = FreeChips::Inst.data();
    app.click("quickMatch");
    ASSERT_TRUE(waitFor([&] { return app.sent("selectTableAndJoin") == 2; }, 10));
    waitFor([] { return false; }, 1);
    EXPECT_EQ(FreeChips::Inst.data(), first);
    EXPECT_EQ(MainWindow::Inst->findChildren<FreeChips*>().size(), 1);
    app.shot("rewards_road_free_chips");
}
