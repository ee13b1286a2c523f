// The table side of the typical roads through the whole program against the
// scripted peer: a private table (the creator reads the room code on the
// waiting screen, a friend's link joins with that code, the creator's Play
// starts it), and a public match's results with play-again and leaving.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "ProgramRun.h"
#include "Wire.h"
#include "core/Format.h"
#include "lobby/TableRequest.h"
#include "ludo_online/LPlayUI.h"
#include "ludo_online/Ludo_MatchMaking.h"
#include "ludo_online/Ludo_MatchMakingPrivate.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "ludo_online/Ludo_WinUI.h"
#include "platform/SocketIOClient.h"

namespace {
using wire::envelope;

// Builds one player entry, used both in a table's "pi" list and as the whole data of a "JT" push.
// The referral code is the id plus "R", so "u77" gives "u77R". Seat 0 is blue and any other seat
// green.
Json seat(const char* id, int si, const char* name) {
    return {{"_id", id},
            {"si", si},
            {"name", name},
            {"referralCode", std::string(id) + "R"},
            {"pp", "1"},
            {"chips", 5000},
            {"color", si == 0 ? "blue" : "green"}};
}

// Only the seated players vary. Both the create reply and the join reply use it, so they describe
// the same table with the same room code, first with one seat taken and then with two.
Json privateTable(const Json& players) {
    return {{"_id", "ptb-1"},
            {"ms", 2},
            {"bv", 200},
            {"gameMode", "classic"},
            {"modeType", 4},
            {"_ip", 1},
            {"privateTableCode", "481516"},
            {"isPractice", true},
            {"creatore", {{"_id", "u77"}, {"userName", "Asha"}}},
            {"pi", players},
            {"tst", ""}};
}
// The results screen deletes itself once closed; a bare event pump leaves that pending.
bool resultsGone() {
    // A null receiver delivers the pending deletes of every object, not just the results screen,
    // so a raw pointer to anything else closed with deleteLater is dead after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Ludo_WinUI::Inst.isNull();
}

// A player who signed in before: the program signs in by itself.
void startSignedIn(Peer& peer, ProgramRun& app) {
    // The configuration and the login reply must be in place before start, because the program
    // signs in without any click.
    peer.configPointsHere();
    peer.script("GAME_LOGIN", Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"tok-1","data":{
        "_id":"u77","userName":"Asha","mobile":"9876543210","countryCode":"IN","ult":"guest","chips":5000}})"));
    app.start([](Prefs& p) {
        p.setInt("session", 1);
        p.setString("mobile", "9876543210");
        p.save();
    });
}
}  // namespace

TEST(PrivateTableRoad, CodeShownFriendJoinsCreatorStarts) {
    Peer peer;
    ASSERT_TRUE(peer.ok()) << peer.error().toStdString();
    // The replies are scripted before the program runs. Creating answers with Asha alone at the
    // table, joining with Asha and Farah.
    peer.script("createPrivateTable", envelope("GT", privateTable(Json::array({seat("u77", 0, "Asha")})), "ludo"));
    peer.script("joinPrivateTable",
                envelope("GT", privateTable(Json::array({seat("u77", 0, "Asha"), seat("f1", 1, "Farah")})), "ludo"));
    peer.script("startLudoPrivateGame", envelope("RTS", {{"rts", 5}, {"qId", "PQ-7"}}, "ludo"));

    ProgramRun app{peer};
    startSignedIn(peer, app);
    ASSERT_TRUE(waitFor([&] { return app.broadcasts.contains("Dashboard"); }, 15));

    // The friends popup sends this request; the server seats the creator.
    const TableRequest req = TableRequest::ludoFriends(200, 2, 4, "classic", "blue");
    // Sends the request straight through GS, without opening the popup. Event name and payload
    // both come from the same TableRequest.
    GS::Inst->SocketHandler_OnSocketEmit(req.eventName(), req.toJson());
    ASSERT_TRUE(waitFor([] { return Ludo_MatchMakingPrivate::Inst && Ludo_MatchMakingPrivate::Inst->isOpened; }, 10));
    // A raw pointer used until the end of the test, so it relies on the waiting screen staying
    // alive through the countdown.
    Ludo_MatchMakingPrivate* waiting = Ludo_MatchMakingPrivate::Inst;
    const QString code = waiting->roomCode->text();
    EXPECT_EQ(code, "481516");
    EXPECT_FALSE(waiting->btnPlay->isVisible());  // alone at the table
    EXPECT_TRUE(waiting->search2->isVisible());
    waitFor([] { return false; }, 0.3);
    app.shot("private_waiting_alone");

    // A friend's own link joins with the code read off the screen.
    SocketIOClient friendLink;
    // A second connection to the same peer stands in for the friend's device. Opening takes time,
    // so the test waits for isConnected before emitting.
    friendLink.setUrl(QUrl(peer.url()));
    friendLink.open();
    ASSERT_TRUE(waitFor([&] { return friendLink.isConnected(); }, 10));
    // This link has no program behind it, so the test writes the request envelope itself, with the
    // friend's own device id and token.
    friendLink.emitEvent("req", {{"en", "joinPrivateTable"},
                                 {"did", "friend-device"},
                                 {"token", "tok-f"},
                                 {"data", {{"code", ss(code)}, {"game", "ludo"}}}});
    ASSERT_TRUE(waitFor([&] { return app.sent("joinPrivateTable") == 1; }, 10));
    const Json join = peer.receivedEvents("req", "joinPrivateTable")[0];
    EXPECT_EQ(join["data"]["code"], "481516");
    // Different connection ids show that the join did not come over the creator's link.
    EXPECT_NE(join["sid"], peer.receivedEvents("req", "createPrivateTable")[0]["sid"]);
    // The server tells the table who sat down.
    peer.push(envelope("JT", seat("f1", 1, "Farah"), "ludo"));
    // The creator's screen learns of the friend from the "JT" push, and only then offers Play.
    ASSERT_TRUE(waitFor([&] { return waiting->btnPlay->isVisible(); }, 10));
    EXPECT_EQ(waiting->players[1]->playersName->text(), "Farah");
    waitFor([] { return false; }, 0.3);
    app.shot("private_waiting_ready");

    app.click("btnPlay");
    ASSERT_TRUE(waitFor([&] { return app.sent("startLudoPrivateGame") == 1; }, 10));
    // Comparing the dumped text also fails on an extra key, not only on a wrong table id.
    EXPECT_EQ(peer.receivedEvents("req", "startLudoPrivateGame")[0]["data"].dump(), R"({"tbid":"ptb-1"})");
    ASSERT_TRUE(waitFor([&] { return waiting->isTimerRunning; }, 10));
    // Once the countdown runs, Play is hidden and Leave is disabled.
    EXPECT_FALSE(waiting->btnPlay->isVisible());
    EXPECT_FALSE(waiting->btnLeave->isEnabled());
    friendLink.close();
}

TEST(ResultsRoad, ResultsPlayAgainNextMatchThenLeave) {
    Peer peer;
    ASSERT_TRUE(peer.ok()) << peer.error().toStdString();
    // Both seats are filled from the start, so this match needs no "JT" push before it begins.
    const Json table = {
        {"_id", "tbl-1"},        {"ms", 2},       {"bv", 500},
        {"gameMode", "classic"}, {"modeType", 1}, {"_ip", 0},
        {"userTurnTimer", 30},   {"tst", ""},     {"pi", Json::array({seat("u77", 0, "Asha"), seat("r2", 1, "Robo")})}};
    peer.script("selectTableAndJoin", envelope("GT", table, "ludo"));
    ProgramRun app{peer};
    startSignedIn(peer, app);
    ASSERT_TRUE(waitFor([&] { return app.broadcasts.contains("Dashboard"); }, 15));
    const TableRequest req = TableRequest::wager(500, 2, 1, false, false, "blue", "classic");
    GS::Inst->SocketHandler_OnSocketEmit(req.eventName(), req.toJson());
    ASSERT_TRUE(waitFor([] { return Ludo_MatchMaking::Inst && Ludo_MatchMaking::Inst->isOpened; }, 10));

    // The start of the game closes the matchmaking screen, which is awaited before any results are
    // pushed.
    peer.push(envelope("GameStart", Json::object(), "ludo"));
    ASSERT_TRUE(waitFor([] { return !Ludo_MatchMaking::Inst->isOpened; }, 10));
    // Pushed twice, once for each round of results. Only the first entry carries isWin and an
    // amount won.
    const Json result = {
        {"gameMode", "classic"},
        {"pi",
         Json::array({{{"_id", "u77"},
                       {"si", 0},
                       {"name", "Asha"},
                       {"isWin", true},
                       {"winPosition", 1},
                       {"userWinnerChips", 900},
                       {"chips", 5400},
                       {"dvp", {56, 56, 20, 3}}},
                      {{"_id", "r2"}, {"si", 1}, {"name", "Robo"}, {"winPosition", 2}, {"dvp", {-1, 12, 30, 40}}}})}};
    peer.push(envelope("userWinner", result, "ludo"));
    ASSERT_TRUE(waitFor([] { return Ludo_WinUI::Inst && Ludo_WinUI::Inst->isVisible(); }, 10));
    // Valid only until the results close. The second round goes through Inst again because this
    // screen has been deleted by then.
    Ludo_WinUI* win = Ludo_WinUI::Inst;
    EXPECT_FALSE(win->title->isVisible());  // first place
    ASSERT_EQ(win->renders.size(), 2u);
    // The row shows the 900 won, not the balance of 5400, and the expected text goes through the
    // same number formatter.
    EXPECT_EQ(win->renders[0]->chipsText->text(), Format::number(900));
    waitFor([] { return false; }, 0.6);
    app.shot("road_results");

    app.click("playAgain");
    ASSERT_TRUE(waitFor([&] { return app.sent("playAgain") == 1; }, 10));
    // The key here is "tbId", while the private start request uses "tbid". The exact text
    // comparison guards that spelling.
    EXPECT_EQ(peer.receivedEvents("req", "playAgain")[0]["data"].dump(), R"({"tbId":"tbl-1"})");
    // The next match's countdown closes the results.
    peer.push(envelope("RTS", {{"rts", 3}, {"qId", "Q2"}}, "ludo"));
    ASSERT_TRUE(waitFor(resultsGone, 10));
    // Closing the results must leave the table in place for the next match.
    ASSERT_TRUE(Ludo_ServerEvents::table());

    // The next results: this time the player leaves from them.
    peer.script("leaveTable", envelope("leaveTable", {{"uid", "u77"}}, "ludo"));
    peer.push(envelope("userWinner", result, "ludo"));
    ASSERT_TRUE(waitFor([] { return Ludo_WinUI::Inst && Ludo_WinUI::Inst->isVisible(); }, 10));
    waitFor([] { return false; }, 0.4);
    // Sign-in already broadcast "Dashboard", so checking contains would pass at once. Counting
    // before the click lets the later wait see a new broadcast, for example 1 growing to 2.
    const int dashboardsBefore = int(app.broadcasts.count("Dashboard"));
    app.click("exit");
    ASSERT_TRUE(waitFor([&] { return app.sent("leaveTable") == 1; }, 10));
    // Leaving sends an empty data object, without a table id.
    EXPECT_EQ(peer.receivedEvents("req", "leaveTable")[0]["data"].dump(), "{}");
    ASSERT_TRUE(waitFor([&] { return app.broadcasts.count("Dashboard") > dashboardsBefore; }, 10));
    // Leaving has to remove both the table and the results screen.
    EXPECT_TRUE(waitFor([] { return !Ludo_ServerEvents::table(); }, 5));
    EXPECT_TRUE(waitFor(resultsGone, 5));
}
