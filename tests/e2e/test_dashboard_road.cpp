// The typical road of one public Ludo game, played through the whole program
// against the scripted peer as a signed-in player would: the dashboard, the
// wager picker, the seat at a table and back to the dashboard.
#include <gtest/gtest.h>

#include <QLabel>

#include "ProgramRun.h"
#include "core/SocketHandler.h"
#include "lobby/DashboardUI.h"
#include "lobby/WagerUI.h"
#include "ludo_online/Ludo_ServerEvents.h"

namespace {
Json envelope(const char* en, const Json& data, const char* game = nullptr) {
    Json e = {{"en", en}};
    if (game) e["game"] = game;
    e["status"] = "success";
    e["data"] = data;
    return e;
}

Json loginReply() {
    return Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"tok-1","data":{"_id":"u77",
        "userName":"asha verma","mobile":"9876543210","countryCode":"IN","ult":"guest","chips":50000,
        "diamond":12,"referralCode":"ASH77"}})");
}

Json liveCounts() {
    return envelope("getLiveUserCountFromDB",
                    Json::parse(R"({"playOnline":{"classic":40,"popular":15,"quick":5},)"
                                R"("playWithFriend":{"classic":2,"popular":1,"quick":0},"SnakesAndLadders":7})"));
}

// A seat record of the table snapshot.
Json seat(const char* id, int si, const char* name, const char* color, double chips) {
    return {{"_id", id}, {"si", si}, {"name", name}, {"referralCode", std::string(id) + "R"}, {"pp", "1"},
            {"chips", chips}, {"color", color}, {"dvp", {-1, -1, -1, -1}}};
}

Json tableSnapshot() {
    return {{"_id", "tbl-1"},  {"ms", 2},          {"bv", 950},  {"gameMode", "classic"}, {"modeType", 4},
            {"_ip", 0},        {"userTurnTimer", 30}, {"pi", {seat("u77", 0, "asha", "red", 50000)}}};
}

class DashboardRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.ok()) << peer.error().toStdString();
        peer.setConfig({{"host_local", "127.0.0.1"}, {"port", std::to_string(peer.port())}, {"proto", "http"},
                        {"commissionPer", 10}});
        peer.script("GAME_LOGIN", loginReply());
        peer.script("getLiveUserCountFromDB", liveCounts());
    }
    // A player who signed in before: the program signs in by itself.
    void startSignedIn() {
        app.start([](Prefs& p) {
            p.setInt("session", 1);
            p.setString("mobile", "9876543210");
            p.save();
        });
        ASSERT_TRUE(waitFor([&] { return app.broadcasts.contains("Dashboard") && app.sent("GAME_LOGIN") == 1; }, 20));
        ASSERT_TRUE(DashboardUI::Inst);
        ASSERT_TRUE(waitFor([&] { return DashboardUI::Inst->isVisible(); }, 5));
        ASSERT_TRUE(waitFor([&] { return DashboardUI::Inst->playOnlineCount->text() == "Players: 60"; }, 10));
    }

    Peer peer;
    ProgramRun app{peer};
};
}  // namespace

TEST_F(DashboardRoad, ThePickerSeatsThePlayerAtAPublicTable) {
    startSignedIn();
    DashboardUI* dash = DashboardUI::Inst;
    EXPECT_TRUE(dash->isVisible());
    EXPECT_EQ(dash->_userName->text(), "Asha");
    EXPECT_EQ(dash->_userId->text(), "ID : ASH77");
    EXPECT_EQ(dash->_userChip->text(), "50000");
    app.shot("road_dashboard");

    peer.script("selectTableAndJoin", envelope("GT", tableSnapshot(), "ludo"));
    app.click("goti4");
    ASSERT_TRUE(WagerUI::Inst);
    WagerUI* picker = WagerUI::Inst;
    EXPECT_EQ(picker->classicCount->text(), "Players: 40");
    // Taps land once the card has opened to its size.
    ASSERT_TRUE(waitFor([&] { return picker->fade() >= 1.0; }, 10));
    app.click("plus");
    app.click("colour_red");
    EXPECT_EQ(picker->betValue, 1900);
    EXPECT_EQ(picker->winningAmount->text(), "3420");  // 1900 x 2 seats, less 10 %
    app.shot("road_wager_picker");
    app.click("play");

    ASSERT_TRUE(waitFor([&] { return app.sent("selectTableAndJoin") == 1; }, 15));
    const Json req = peer.receivedEvents("req", "selectTableAndJoin")[0]["data"];
    EXPECT_EQ(req.dump(),
              R"({"bv":1900,"ms":2,"_ip":0,"gameType":"normal","modeType":4,"scoreBased":false,"timeBased":false,)"
              R"("gameTimer":300,"color":"red","game":"ludo","gameMode":"classic"})");
    ASSERT_TRUE(waitFor([] { return Ludo_ServerEvents::Inst && Ludo_ServerEvents::Inst->L_Table._id == "tbl-1"; }, 15));
    EXPECT_TRUE(waitFor([] { return WagerUI::Inst.isNull(); }, 2));
    EXPECT_EQ(GS::Inst->myGotiColor, 2);
}
