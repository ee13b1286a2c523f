// The lobby's rooms through the whole program against the peer's lobby
// module, as a new player would try them: a play-ground table that another
// player asks to join, a buddy request, the history of a past game, the
// leaderboard and the notifications.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "ProgramRun.h"
#include "lobby/BuddiesUI.h"
#include "lobby/DashboardUI.h"
#include "lobby/LeaderboardUI.h"
#include "lobby/NotificationScreen.h"
#include "lobby/PlayGroundUI.h"
#include "lobby/PlayWithFriendsUIHistory.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "ludo_online/Ludo_WinUI.h"

namespace {
// Gives each test its own scripted peer and its own run of the program. A fatal failure in SetUp
// stops the test body from running, so a test can count on a signed-in player and a visible
// dashboard.
class LobbyRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.ok()) << peer.error().toStdString();
        // The configuration has to name the port this peer really got, so it is set after the ok()
        // check and before the program starts.
        peer.setConfig(
            {{"host_local", "127.0.0.1"}, {"port", std::to_string(peer.port())}, {"proto", "http"}, {"rmvReq", 60}});
        peer.script("GAME_LOGIN", Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"tok-1","data":{
            "_id":"u77","userName":"asha verma","mobile":"9876543210","ult":"guest","chips":5000,"cash":300,
            "diamond":2,"referralCode":"ASH77"}})"));
        app.start([](Prefs& p) {
            p.setInt("session", 1);
            p.setString("mobile", "9876543210");
            p.save();
        });
        ASSERT_TRUE(waitFor([] { return DashboardUI::Inst && DashboardUI::Inst->isVisible(); }, 20));
    }
    // True once the popup exists, is open and has fully faded in. A QPointer turns null when its
    // object is destroyed, so polling this is also fine before the popup is created or after it is
    // gone.
    template <typename T>
    static bool shown(const QPointer<T>& p) {
        return p && p->isOpen() && p->opacity() >= 1.0;
    }
    Peer peer;
    // Declared after peer because it is built from it. Members are destroyed in reverse order, so
    // the program goes down while the peer still exists.
    ProgramRun app{peer};
};
}  // namespace

TEST_F(LobbyRoad, APlayGroundTableSeatsItsCreatorAndTheAcceptedPlayer) {
    app.click("playGround");
    ASSERT_TRUE(waitFor([] { return shown(PlayGroundUI::Inst); }, 10));
    // Two rows is the starting point for the later wait, which expects three once the new table is
    // listed.
    EXPECT_EQ(PlayGroundUI::Inst->rowCount(), 2);
    app.shot("lobby_road_play_ground");
    app.click("betNow");
    ASSERT_TRUE(waitFor([] { return shown(PlayGroundBetNow::Inst); }, 10));
    app.click("gameNext");  // Ludo, the game chosen from the start
    app.type(PlayGroundBetNow::Inst->bootAmount, "50");
    app.click("betNext");
    app.click("play");
    // The server confirms, lists the new table, and the list opens again with it.
    ASSERT_TRUE(waitFor([&] { return app.sent("getPlayGroundTableList") == 2; }, 10));
    // Inst is tested again on each poll, since the list is opened a second time and the earlier
    // popup may no longer be there.
    ASSERT_TRUE(waitFor([] { return PlayGroundUI::Inst && PlayGroundUI::Inst->rowCount() == 3; }, 10));
    EXPECT_FALSE(PlayGroundUI::Inst->btnBetNow->isEnabled());
    // The boot was typed as text but has to arrive as the number 50.
    EXPECT_EQ(peer.receivedEvents("req", "createPrivateTable")[0]["data"]["bv"], 50);

    // This control call makes the peer play the other player. The session's count is awaited
    // first, then the label that displays it.
    peer.call("/_ctl/lobby/askToJoin", Json::object());
    ASSERT_TRUE(waitFor([] { return GS::Inst->session().requestCount() == 1; }, 10));
    ASSERT_TRUE(waitFor([] { return PlayGroundUI::Inst->reqCount->text() == "1"; }, 5));
    app.click("request");
    ASSERT_TRUE(waitFor([] { return PlayGroundRequestUI::Inst && PlayGroundRequestUI::Inst->rowCount() == 1; }, 10));
    ASSERT_TRUE(waitFor([] { return shown(PlayGroundRequestUI::Inst); }, 5));
    app.shot("lobby_road_join_request");
    app.click("accept");
    // Two entries mean the creator and the accepted player both sit at the table.
    ASSERT_TRUE(
        waitFor([] { return Ludo_ServerEvents::Inst && Ludo_ServerEvents::Inst->ludoplayerInfoList.size() == 2u; },
                15));
    EXPECT_EQ(app.sent("joinPrivateTable"), 1) << "the accept seats the creator once";
    const Json accept = peer.receivedEvents("req", "AcceptTableJoinRequest")[0]["data"];
    EXPECT_EQ(accept["type"], "Accept");
    EXPECT_EQ(accept["sender"], "u31");
}

TEST_F(LobbyRoad, ABuddyRequestAcceptedFromItsNoticeListsTheBuddy) {
    app.click("tab_buddies");
    ASSERT_TRUE(waitFor([] { return BuddiesUI::Inst && BuddiesUI::Inst->rowCount() == 2; }, 10));
    ASSERT_TRUE(waitFor([] { return shown(BuddiesUI::Inst); }, 5));
    app.shot("lobby_road_buddies");
    BuddiesUI::Inst->OnClose();
    peer.call("/_ctl/lobby/buddyRequest", Json::object());
    // The notice is looked up among the main window's children, not through an Inst pointer.
    ASSERT_TRUE(waitFor([] { return MainWindow::Inst->findChild<BuddyReqCell*>() != nullptr; }, 10));
    app.click("acceptbuddyreq");
    ASSERT_TRUE(waitFor([&] { return app.sent("handelBuddyReq") == 1; }, 10));
    EXPECT_EQ(peer.receivedEvents("req", "handelBuddyReq")[0]["data"]["accepted"], 1);
    // The buddies popup must be gone before the tab is clicked again, otherwise the next wait
    // could be met by the old popup. The count goes from 2 to 3.
    ASSERT_TRUE(waitFor([] { return !PopupBase::showing(BuddiesUI::Inst); }, 5));
    app.click("tab_buddies");
    ASSERT_TRUE(waitFor([] { return PopupBase::showing(BuddiesUI::Inst) && BuddiesUI::Inst->rowCount() == 3; }, 10));
}

TEST_F(LobbyRoad, HistoryReopensAPastGameAndTheBoardsOpenWithRows) {
    app.click("tab_playWithFriendsHistory");
    ASSERT_TRUE(waitFor([] { return shown(PlayWithFriendsUIHistory::Inst); }, 10));
    EXPECT_EQ(PlayWithFriendsUIHistory::Inst->rowCount(), 2);
    app.shot("lobby_road_history");
    app.click("result");
    ASSERT_TRUE(waitFor([] { return !Ludo_WinUI::Inst.isNull(); }, 10));
    // A condition that never holds makes this a plain one-second wait before the screenshot, so
    // its result is ignored.
    waitFor([] { return false; }, 1);
    app.shot("lobby_road_history_result");
    // The result was opened from the history, so it is closed first and the history after it.
    Ludo_WinUI::Inst->closeNow();
    PlayWithFriendsUIHistory::Inst->closeNow();

    app.click("leaderboard");
    ASSERT_TRUE(waitFor([] { return LeaderboardUI::Inst && LeaderboardUI::Inst->rowCount() == 4; }, 10));
    LeaderboardUI::Inst->closeNow();
    // Calls the dashboard's button handler directly instead of clicking the widget.
    DashboardUI::Inst->onButton("notification");
    ASSERT_TRUE(waitFor([] { return NotificationScreen::Inst && NotificationScreen::Inst->rowCount() == 2; }, 10));
    ASSERT_TRUE(waitFor([] { return shown(NotificationScreen::Inst); }, 5));
    app.shot("lobby_road_notifications");
}
