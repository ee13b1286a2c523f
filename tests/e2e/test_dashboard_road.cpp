// The typical road of one public Ludo game, played through the whole program
// against the scripted peer as a signed-in player would: the dashboard, the
// wager picker, the waiting screen, the match, the results, another match and
// leaving the table back to the dashboard.
#include <gtest/gtest.h>

#include <QLabel>

#include "ProgramRun.h"
#include "Wire.h"
#include "core/AlertUI.h"
#include "core/SocketHandler.h"
#include "lobby/DashboardUI.h"
#include "lobby/WagerUI.h"
#include "ludo_offline/PassNPlay.h"
#include "ludo_online/LPlayUI.h"
#include "ludo_online/Ludo_MatchMaking.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "ludo_online/Ludo_WinUI.h"
#include "platform/AppSettings.h"

namespace {
using wire::envelope;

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
    return {{"_id", id}, {"si", si},       {"name", name},   {"referralCode", std::string(id) + "R"},
            {"pp", "1"}, {"chips", chips}, {"color", color}, {"dvp", {-1, -1, -1, -1}}};
}

Json tableSnapshot() {
    return {{"_id", "tbl-1"},        {"ms", 2},       {"bv", 950},
            {"gameMode", "classic"}, {"modeType", 4}, {"_ip", 0},
            {"userTurnTimer", 30},   {"tst", ""},     {"pi", {seat("u77", 0, "asha", "red", 50000)}}};
}

// Closed popups delete themselves later; let that happen before asking.
bool resultsGone() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Ludo_WinUI::Inst.isNull();
}
bool pickerGone() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return WagerUI::Inst.isNull();
}

class DashboardRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.ok()) << peer.error().toStdString();
        peer.setConfig({{"host_local", "127.0.0.1"},
                        {"port", std::to_string(peer.port())},
                        {"proto", "http"},
                        {"commissionPer", 10}});
        peer.script("GAME_LOGIN", loginReply());
        peer.script("getLiveUserCountFromDB", liveCounts());
    }
    // A player who signed in before: the program signs in by itself.
    void push(const char* en, const Json& data) { peer.push(envelope(en, data, "ludo")); }
    void startSignedIn() {
        app.start([](Prefs& p) {
            p.setInt("session", 1);
            p.setString("mobile", "9876543210");
            p.save();
        });
        // The window is up with the splash; the dashboard waits for the sign-in.
        ASSERT_TRUE(DashboardUI::Inst);
        EXPECT_FALSE(DashboardUI::Inst->isVisible());
        ASSERT_TRUE(waitFor([&] { return app.broadcasts.contains("Dashboard") && app.sent("GAME_LOGIN") == 1; }, 20));
        ASSERT_TRUE(DashboardUI::Inst);
        ASSERT_TRUE(waitFor([&] { return DashboardUI::Inst->isVisible(); }, 5));
        ASSERT_TRUE(waitFor([&] { return DashboardUI::Inst->playOnlineCount->text() == "Players: 60"; }, 10));
    }

    Peer peer;
    ProgramRun app{peer};
};
}  // namespace

TEST_F(DashboardRoad, OnePublicGameFromTheDashboardAndBack) {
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
    EXPECT_EQ(picker->betValue, 20);
    EXPECT_EQ(picker->winningAmount->text(), "36");  // 20 x 2 seats, less 10 %
    app.shot("road_wager_picker");
    app.click("play");

    ASSERT_TRUE(waitFor([&] { return app.sent("selectTableAndJoin") == 1; }, 15));
    const Json req = peer.receivedEvents("req", "selectTableAndJoin")[0]["data"];
    EXPECT_EQ(req.dump(),
              R"({"bv":20,"ms":2,"_ip":0,"gameType":"normal","modeType":4,"scoreBased":false,"timeBased":false,)"
              R"("gameTimer":300,"color":"red","game":"ludo","gameMode":"classic"})");
    ASSERT_TRUE(waitFor([] { return Ludo_ServerEvents::Inst && Ludo_ServerEvents::Inst->L_Table._id == "tbl-1"; }, 15));
    EXPECT_TRUE(waitFor(pickerGone, 5));
    EXPECT_EQ(GS::Inst->session().pawnColor(), 2);

    // Seated: the waiting screen shows until an opponent joins and the match starts.
    ASSERT_TRUE(waitFor([] { return Ludo_MatchMaking::Inst && Ludo_MatchMaking::Inst->isOpened; }, 10));
    push("JT", seat("op1", 1, "ravi", "green", 8000));
    ASSERT_TRUE(waitFor([] { return Ludo_ServerEvents::Inst->ludoplayerInfoList.size() == 2u; }, 10));
    waitFor([] { return false; }, 0.4);
    app.shot("road_waiting");
    push("RTS", {{"rts", 3}, {"qId", "Q1"}});
    push("CBV", {{"s", {0, 1}}, {"bv", 1900}});
    push("GameStart", Json::object());
    ASSERT_TRUE(waitFor([&] { return app.broadcasts.contains("LudoPlay"); }, 10));
    ASSERT_TRUE(waitFor([] { return !Ludo_MatchMaking::Inst || !Ludo_MatchMaking::Inst->isOpened; }, 10));
    EXPECT_FALSE(dash->isVisible());
    ASSERT_TRUE(Ludo_ServerEvents::table());

    // The opponent's turn, then the match ends with the player second.
    const Json turn = {{"nt", 1}, {"turnTime", 30}};
    push("UTS", turn);
    ASSERT_TRUE(waitFor([] { return Ludo_ServerEvents::table()->ludoBackBtn->isEnabled(); }, 10));
    const Json result = {{"gameMode", "classic"},
                         {"pi", Json::array({{{"_id", "op1"},
                                              {"si", 1},
                                              {"name", "ravi"},
                                              {"isWin", true},
                                              {"winPosition", 1},
                                              {"userWinnerChips", 3420},
                                              {"chips", 9520},
                                              {"color", "green"},
                                              {"dvp", {56, 56, 56, 56}}},
                                             {{"_id", "u77"},
                                              {"si", 0},
                                              {"name", "asha"},
                                              {"isWin", true},
                                              {"winPosition", 2},
                                              {"userWinnerChips", 0},
                                              {"chips", 48100},
                                              {"color", "red"},
                                              {"dvp", {56, 30, 12, -1}}}})}};
    push("userWinner", result);
    ASSERT_TRUE(waitFor([] { return Ludo_WinUI::Inst && Ludo_WinUI::Inst->isVisible(); }, 10));
    EXPECT_EQ(Ludo_WinUI::Inst->title->text(), "Second Winner");
    waitFor([] { return false; }, 0.6);
    app.shot("road_results");

    // Play again: the next match's countdown closes the results, the table stays.
    app.click("playAgain");
    ASSERT_TRUE(waitFor([&] { return app.sent("playAgain") == 1; }, 10));
    push("RTS", {{"rts", 3}, {"qId", "Q2"}});
    ASSERT_TRUE(waitFor(resultsGone, 10));
    ASSERT_TRUE(Ludo_ServerEvents::table());
    push("UTS", turn);
    ASSERT_TRUE(
        waitFor([] { return Ludo_ServerEvents::table() && Ludo_ServerEvents::table()->ludoBackBtn->isEnabled(); }, 10));

    // Leave through the table's back button and the leave question.
    peer.script("leaveTable", envelope("leaveTable", {{"uid", "u77"}}, "ludo"));
    QTest::mouseClick(Ludo_ServerEvents::table()->ludoBackBtn, Qt::LeftButton);
    ASSERT_TRUE(
        waitFor([] { return AlertUI::Inst && AlertUI::Inst->shownPanel() == AlertUI::Inst->tableExitAlert; }, 5));
    waitFor([] { return false; }, 0.4);
    app.click("leave");
    ASSERT_TRUE(waitFor([&] { return app.sent("leaveTable") == 1; }, 10));
    ASSERT_TRUE(waitFor([] { return !Ludo_ServerEvents::table(); }, 10));
    ASSERT_TRUE(waitFor([&] { return dash->isVisible(); }, 10));
    EXPECT_EQ(GS::Inst->session().state(), UIState::Dashboard);

    // The server's balance push after the match lands on the header.
    peer.push(envelope("UC", {{"chips", 48100}}));
    ASSERT_TRUE(waitFor([&] { return dash->_userChip->text() == "48100"; }, 10));
    waitFor([] { return false; }, 0.5);
    app.shot("road_back_on_dashboard");
    EXPECT_TRUE(resultsGone());
}

// No network at start: the dashboard opens on what the last sign-in stored, its
// online keys only say so, and pass and play still opens.
TEST_F(DashboardRoad, OfflineStartShowsTheStoredHeader) {
    AppSettings s = AppSettings::current();
    s.internetCheckUrl = "http://127.0.0.1:1/";  // nothing answers there
    // Reachability is only a hint: offline means the server cannot be reached either.
    s.versionUrls = QStringList{s.internetCheckUrl, s.internetCheckUrl, s.internetCheckUrl};
    AppSettings::setCurrent(s);
    GS::setPlatformReachability(false);
    app.start([](Prefs& p) {
        p.setInt("session", 1);
        p.setString("mobile", "9876543210");
        p.setString("referralCode", "ASH77");
        p.setString("userName", "asha verma");
        p.setString("chips", "4200");
        p.setString("diamond", "7");
        p.save();
    });
    ASSERT_TRUE(waitFor([&] { return DashboardUI::Inst && DashboardUI::Inst->isVisible(); }, 10));
    DashboardUI* dash = DashboardUI::Inst;
    EXPECT_EQ(dash->_userId->text(), "ID : ASH77");
    EXPECT_EQ(dash->_userName->text(), "asha verma");
    EXPECT_EQ(dash->_userChip->text(), "4200");
    EXPECT_EQ(dash->_userDiamonds->text(), "7");

    app.click("wallet");
    EXPECT_TRUE(dash->bannerShown());
    waitFor([] { return false; }, 0.5);
    app.shot("road_offline_dashboard");
    EXPECT_TRUE(waitFor([&] { return !dash->bannerShown(); }, 5));
    app.click("goti2");
    EXPECT_TRUE(pickerGone());
    app.click("passnplay");
    EXPECT_TRUE(waitFor([] { return PassNPlay::Inst && PassNPlay::Inst->isVisible(); }, 5));
    EXPECT_EQ(app.sent("GAME_LOGIN"), 0);
}
