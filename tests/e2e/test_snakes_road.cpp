// Snake & Ladder through the whole program against the scripted peer, as a
// new player tries it: the dashboard's Snake & Ladder button, a friends table
// created, its code read off the waiting room, a friend's own link joining by
// that code, Play, a whole match to the winner, the results, leaving back to
// the dashboard; and a drop mid-match after which the rejoin puts every pawn
// back on its cell.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "ProgramRun.h"
#include "core/MainWindow.h"
#include "platform/SocketIOClient.h"
#include "snakes_ladders/Dice.h"
#include "snakes_ladders/SnakeLadder_GameControl.h"
#include "snakes_ladders/SnakeLadder_MatchMakingPrivate.h"
#include "snakes_ladders/SnakeLadder_PlayUI.h"
#include "snakes_ladders/SnakeLadder_ServerEvents.h"
#include "snakes_ladders/SnakeLadder_WinUI.h"

namespace {
Json loginReply(const std::string& tbid = "") {
    return {{"en", "GAME_LOGIN"},
            {"status", "success"},
            {"token", "tok-1"},
            {"data",
             {{"_id", "u77"},
              {"userName", "Asha"},
              {"mobile", "9876543210"},
              {"countryCode", "IN"},
              {"ult", "guest"},
              {"chips", 5000},
              {"tbid", tbid}}}};
}

// The friend: a second player on a link of its own, answering its turns like a client would.
struct Friend {
    SocketIOClient link;
    std::vector<Json> heard;
    explicit Friend(Peer& peer) {
        link.setUrl(QUrl(peer.url()));
        link.on("res", [this](const Json& env) { heard.push_back(env); });
        link.open();
    }
    void send(const char* en, const Json& data) {
        link.emitEvent("req", {{"en", en}, {"did", "friend-device"}, {"token", "tok-f"}, {"data", data}});
    }
    int count(const std::string& en) const {
        int n = 0;
        for (const auto& e : heard) n += e.value("en", "") == en;
        return n;
    }
    int lastIndex(const std::string& en) const {
        for (int i = int(heard.size()) - 1; i >= 0; --i)
            if (heard[size_t(i)].value("en", "") == en) return i;
        return -1;
    }
};

struct SnakesRoad : ::testing::Test {
    Peer peer;
    std::unique_ptr<ProgramRun> app;

    void SetUp() override {
        ASSERT_TRUE(peer.ok()) << peer.error().toStdString();
        peer.call(
            "/_ctl/snakes/players",
            {{"players",
              Json::array(
                  {{{"token", "tok-1"}, {"_id", "u77"}, {"name", "Asha"}, {"referralCode", "ASH7"}, {"chips", 5000}},
                   {{"token", "tok-f"},
                    {"_id", "f1"},
                    {"name", "Farah"},
                    {"referralCode", "FAR1"},
                    {"chips", 5000}}})}});
        peer.call("/_ctl/snakes/options", {{"startSeconds", 2}, {"gapMs", 150}});
        peer.configPointsHere();
        peer.script("GAME_LOGIN", loginReply(), 0, std::nullopt, 1);
        app = std::make_unique<ProgramRun>(peer);
        app->start([](Prefs& p) {
            p.setInt("session", 1);
            p.setString("mobile", "9876543210");
            p.save();
        });
        ASSERT_TRUE(waitFor([&] { return app->broadcasts.contains("Dashboard"); }, 15));
    }
    void TearDown() override { app.reset(); }

    static SnakeLadder_PlayUI* table() { return SnakeLadder_ServerEvents::table(); }
    static SnakeLadder_MatchMakingPrivate* room() { return table() ? table()->waitingRoom : nullptr; }

    // Dashboard -> Snake & Ladder -> create; returns the code the waiting room shows.
    QString createTable() {
        app->click("snakeLadder");
        EXPECT_TRUE(waitFor([] { return PrivateUI_open(); }, 5));
        waitFor([] { return false; }, 0.4);
        app->shot("snakes_road_popup");
        app->click("createTable");
        EXPECT_TRUE(waitFor([] { return room() && room()->isOpened; }, 10));
        return room() ? room()->roomCode->text() : QString();
    }
    static bool PrivateUI_open() {
        for (auto* w : MainWindow::Inst->findChildren<QWidget*>("PrivateUI"))
            if (w->isVisible()) return true;
        return false;
    }
    // The friend joins with the code and the creator starts the match.
    void joinAndStart(Friend& f, const QString& code) {
        ASSERT_TRUE(waitFor([&] { return f.link.isConnected(); }, 10));
        f.send("joinPrivateTable", {{"code", ss(code)}, {"game", "SnakesAndLadders"}});
        ASSERT_TRUE(waitFor([&] { return f.count("GT") == 1; }, 10));
        ASSERT_TRUE(waitFor([] { return room()->btnPlay->isVisible(); }, 10));
        EXPECT_EQ(room()->players[1]->playersName->text(), "Farah");
        waitFor([] { return false; }, 0.3);
        app->shot("snakes_road_waiting_ready");
        app->click("btnPlay");
        ASSERT_TRUE(waitFor([] { return !room()->isOpened && table()->isMyTurn; }, 15));
    }
    // One turn of each: my tap and walk, then the friend's roll and report.
    void myTurn() {
        ASSERT_TRUE(waitFor([] { return table() && table()->isMyTurn && !table()->isDiceRotateComplete; }, 15));
        QTest::mouseClick(table()->dice, Qt::LeftButton);
    }
    void friendsTurn(Friend& f) {
        // The friend's turn has come when the last turn message is its own and no roll followed it.
        ASSERT_TRUE(waitFor(
            [&] {
                const int uts = f.lastIndex("UTS");
                return uts >= 0 && f.heard[size_t(uts)]["data"]["nt"] == 1 && f.lastIndex("rotateDice") < uts;
            },
            15));
        const int uts = f.lastIndex("UTS");
        f.send("rotateDice", Json::array());
        ASSERT_TRUE(waitFor([&] { return f.lastIndex("rotateDice") > uts; }, 10));
        f.send("saveMove", {{"movePos", f.heard[size_t(f.lastIndex("rotateDice"))]["data"]["movePos"]}});
    }
    Json tables() { return peer.call("/_ctl/snakes/tables"); }
};
}  // namespace

TEST_F(SnakesRoad, CreateJoinByCodePlayAWholeMatchAndLeave) {
    const QString code = createTable();
    ASSERT_FALSE(code.isEmpty());
    EXPECT_FALSE(room()->btnPlay->isVisible());  // alone at the table
    const Json create = peer.receivedEvents("req", "createPrivateTable")[0]["data"];
    EXPECT_EQ(create["game"], "SnakesAndLadders");
    EXPECT_EQ(create["bv"], 100);

    Friend f(peer);
    // Me: 1 enters, 2 climbs 3->21, 6, 5 climbs 32->48, 2 climbs 50->70, 6, 4 climbs 80->99, 1 wins.
    // Farah: 3 stays off, 1 enters, 2 climbs to 21, 1, 1 bitten at 23 down to 5, 1, 1.
    peer.call("/_ctl/snakes/dice", {{"values", {1, 3, 2, 1, 6, 2, 5, 1, 2, 1, 6, 1, 4, 1, 1}}});
    joinAndStart(f, code);
    EXPECT_EQ(peer.receivedEvents("req", "startLudoPrivateGame")[0]["data"]["tbid"], tables()[0]["_id"]);
    EXPECT_DOUBLE_EQ(table()->_tableAmount, 200);

    const int expected[] = {1, 21, 27, 48, 70, 76, 99};
    for (int cell : expected) {
        myTurn();
        ASSERT_TRUE(waitFor([&] { return table()->board->cellOf(0) == cell && !table()->board->isMoving(); }, 10))
            << "to " << cell;
        friendsTurn(f);
        if (cell == 70) {
            ASSERT_TRUE(waitFor([&] { return table()->board->cellOf(1) == 5; }, 10));  // the friend was bitten
            app->shot("snakes_road_mid_match");
        }
    }
    myTurn();
    ASSERT_TRUE(
        waitFor([] { return SnakeLadder_ServerEvents::results() && SnakeLadder_ServerEvents::results()->isVisible(); },
                15));
    SnakeLadder_WinUI* win = SnakeLadder_ServerEvents::results();
    EXPECT_TRUE(win->won);
    EXPECT_EQ(win->renders[0]->playerName->text(), "Asha");
    EXPECT_EQ(win->renders[0]->chipsText->text(), "180");
    EXPECT_EQ(win->killByYou->text(), "4");  // four ladders climbed
    EXPECT_EQ(win->mode->text(), "Room Code: " + code);
    // Every move I reported is the cell the server expected.
    const Json peerTables = tables();  // a range over a temporary's member would dangle
    for (const auto& r : peerTables[0]["reported"]) EXPECT_EQ(r["cell"], r["expected"]) << r.dump();
    waitFor([] { return false; }, 0.6);
    app->shot("snakes_road_results");

    const int dashboards = int(app->broadcasts.count("Dashboard"));
    app->click("exit");
    ASSERT_TRUE(waitFor([&] { return app->broadcasts.count("Dashboard") > dashboards; }, 10));
    EXPECT_TRUE(waitFor([] { return table() == nullptr; }, 5));
    EXPECT_EQ(peer.receivedEvents("req", "leaveTable")[0]["data"].dump(), "{}");
    f.link.close();
}

TEST_F(SnakesRoad, ADropMidMatchRejoinsWithEveryPawnOnItsCell) {
    const QString code = createTable();
    Friend f(peer);
    // Me 1 then 2 (to 21 by the ladder); Farah 1 then 3 (to 4).
    peer.call("/_ctl/snakes/dice", {{"values", {1, 1, 2, 3}}});
    joinAndStart(f, code);
    myTurn();
    friendsTurn(f);
    ASSERT_TRUE(waitFor([] { return table()->board->cellOf(1) == 1 && !table()->board->isMoving(); }, 10));
    myTurn();
    friendsTurn(f);
    ASSERT_TRUE(waitFor([&] { return tables()[0]["seats"][1]["movePos"] == 4; }, 10));
    ASSERT_TRUE(waitFor([] { return table()->isMyTurn; }, 10));

    // The link drops; the login that follows names the table, and the rejoin rebuilds it.
    const QString tbid = QString::fromStdString(tables()[0]["_id"].get<std::string>());
    peer.script("GAME_LOGIN", loginReply(tbid.toStdString()));
    QPointer<SnakeLadder_PlayUI> before = table();
    peer.drop("close");
    ASSERT_TRUE(waitFor([&] { return app->sent("RJT") == 1; }, 20));
    EXPECT_EQ(peer.receivedEvents("req", "RJT")[0]["data"]["tbid"], ss(tbid));
    ASSERT_TRUE(waitFor([&] { return table() && table() != before.data(); }, 10));
    auto* b = table()->board;
    EXPECT_EQ(b->cellOf(0), 21);
    EXPECT_EQ(b->cellOf(1), 4);
    EXPECT_EQ(b->playersTokenList[0]->pos, b->cellPoint(21));
    EXPECT_EQ(b->playersTokenList[1]->pos, b->cellPoint(4));
    EXPECT_TRUE(table()->isMyTurn);  // the snapshot's turn is mine
    waitFor([] { return false; }, 0.3);
    app->shot("snakes_road_rejoined");

    // The match goes on from there.
    peer.call("/_ctl/snakes/dice", {{"values", {6}}});
    myTurn();
    ASSERT_TRUE(waitFor([] { return table()->board->cellOf(0) == 27; }, 10));
    f.link.close();
}

TEST_F(SnakesRoad, FourSeatsWithARobotAndATimedOutTurn) {
    app->click("snakeLadder");
    ASSERT_TRUE(waitFor([] { return PrivateUI_open(); }, 5));
    app->click("players1");  // four players
    app->click("createTable");
    ASSERT_TRUE(waitFor([] { return room() && room()->isOpened; }, 10));
    EXPECT_EQ(peer.receivedEvents("req", "createPrivateTable")[0]["data"]["ms"], 4);
    const QString code = room()->roomCode->text();

    Friend f(peer);
    ASSERT_TRUE(waitFor([&] { return f.link.isConnected(); }, 10));
    f.send("joinPrivateTable", {{"code", ss(code)}, {"game", "SnakesAndLadders"}});
    ASSERT_TRUE(waitFor([] { return table() && table()->playersData.size() == 2; }, 10));
    EXPECT_FALSE(room()->btnPlay->isVisible());  // two of four: not yet
    peer.call("/_ctl/snakes/robot", {{"code", ss(code)}, {"name", "Robo"}});
    ASSERT_TRUE(waitFor([] { return room()->btnPlay->isVisible(); }, 10));  // three of four may start

    // Me 1 (enter), Farah times out and the server plays her 1, Robo rolls 1 by itself.
    peer.call("/_ctl/snakes/dice", {{"values", {1, 1, 1}}});
    app->click("btnPlay");
    ASSERT_TRUE(waitFor([] { return !room()->isOpened && table()->isMyTurn; }, 15));
    EXPECT_DOUBLE_EQ(table()->_tableAmount, 300);
    myTurn();
    ASSERT_TRUE(waitFor(
        [&] {
            const int uts = f.lastIndex("UTS");
            return uts >= 0 && f.heard[size_t(uts)]["data"]["nt"] == 1;
        },
        15));
    peer.call("/_ctl/snakes/timeout", Json::object());
    ASSERT_TRUE(waitFor([] { return table()->board->cellOf(1) == 1; }, 10));
    EXPECT_EQ(table()->seatView(1)->lifeCount, 4);
    ASSERT_TRUE(waitFor([] { return table()->board->cellOf(2) == 1 && !table()->board->isMoving(); }, 10));
    // Three pawns share cell 1; only my own move was reported by this client.
    EXPECT_EQ(app->sent("saveMove"), 1);
    EXPECT_DOUBLE_EQ(table()->board->playersTokenList[0]->scale, 0.8);
    ASSERT_TRUE(waitFor([] { return table()->isMyTurn; }, 10));
    waitFor([] { return false; }, 0.3);
    app->shot("snakes_road_four_seats");
    f.link.close();
}
