// The message dispatcher fed with envelopes as the server sends them.
#include <gtest/gtest.h>

#include <algorithm>

#include "CoreLink.h"
#include "LogCapture.h"
#include "Wire.h"
#include "core/CoreEvents.h"
#include "core/GS.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
#include "core/SocketHandler.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"

namespace {
// Fixture with a client on a scripted link. CoreLink brings gs and link, whose sent list keeps the
// requests, and broadcasts collects the names of the screens that the dispatcher asks to open.
struct Dispatch : ::testing::Test, CoreLink {
    QStringList broadcasts;

    void SetUp() override {
        GS::OnOpenUI().connect(&gs, [this](const QString& s) { broadcasts << s; });
    }
    void feed(const std::string& text) { wire::feed(text.c_str()); }
};
}  // namespace

// One login reply has many effects, and their order counts: the session is filled first, so the
// requests it triggers already carry the new token. The rejoin request goes out ahead of the live
// counts.
TEST_F(Dispatch, LoginReplyFillsThePlayerAndSendsRejoinBeforeLiveCounts) {
    feed(R"({"en":"GAME_LOGIN","status":"success","token":"tok-1","data":{
        "_id":"u1","userName":"Asha","chips":"1500","cash":20.5,"winnCash":10,"diamond":7,"pp":"3",
        "mobile":"9876543210","countryCode":"IN","referralCode":"R123","new":true,"day_bonus_time":3,
        "classicStatus":{"gameWon":150},"ult":"Gmail","tbid":"t9","bankDetails":{"upi":"x"}}})");
    EXPECT_EQ(gs.session().token(), "tok-1");
    EXPECT_EQ(gs.session().player()._id, "u1");
    EXPECT_DOUBLE_EQ(gs.session().player().chips, 1500);
    EXPECT_EQ(gs.session().referralCode(), "R123");
    EXPECT_TRUE(gs.session().isNew());
    // Level 2 comes from the 150 games won under classicStatus.
    EXPECT_EQ(gs.session().level(), 2);
    EXPECT_EQ(gs.session().loginKind(), GameSession::Guest);  // "Gmail" with a capital G is not "gmail"
    EXPECT_TRUE(gs.session().rejoining());
    EXPECT_EQ(gs.session().bankDetails()["upi"], "x");
    EXPECT_EQ(link->requestNames(), (QStringList{"RJT", "getLiveUserCountFromDB"}));
    // This refers into link->sent and is valid only until that list changes, so it is used up
    // before the clear further down.
    const Json& rjt = link->sent[0].data["data"];
    EXPECT_EQ(rjt.dump(), R"({"_id":"u1","tbid":"t9"})");
    EXPECT_EQ(link->sent[1].data["token"], "tok-1");
    EXPECT_TRUE(broadcasts.empty()) << "a pending table is rejoined without the lobby in between";
    auto& p = Prefs::get();
    // Balances are remembered as text in their shortest form, whether the server sent a string or
    // a number.
    EXPECT_EQ(p.getString("chips"), "1500");
    EXPECT_EQ(p.getString("cash"), "20.5");
    EXPECT_EQ(p.getInt("session", 0), 1);

    // "RJT" clears the rejoin flag; a reply without "tbid" sends only the counts.
    feed(R"({"en":"RJT","status":"success","data":{}})");
    EXPECT_FALSE(gs.session().rejoining());
    EXPECT_TRUE(broadcasts.empty());
    link->sent.clear();
    feed(R"({"en":"GAME_LOGIN","status":"success","token":"t","data":{"ult":"fb"}})");
    EXPECT_EQ(link->requestNames(), QStringList{"getLiveUserCountFromDB"});
    EXPECT_EQ(gs.session().loginKind(), GameSession::fb);
}

// A message comes at once and then every second: with 3 s to go that makes four, for 3, 2, 1 and 0
// seconds left. Only the last carries true, and with it the bonus is due.
TEST_F(Dispatch, DailyBonusCountdownFromTheLoginReply) {
    std::vector<std::pair<QString, bool>> shown;
    CoreEvents::dayBonusMessage().connect(&gs, [&](const QString& m, bool spin) { shown.push_back({m, spin}); });
    feed(R"({"en":"GAME_LOGIN","status":"success","data":{"day_bonus_time":3}})");
    // A little more than 3 s, so that the last step has surely run.
    Engine::get().advance(3.1);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_TRUE(shown[0].first.startsWith("Your Bonus Will Available After\n00h: 00m: 03s"));
    EXPECT_FALSE(shown[2].second);
    EXPECT_TRUE(shown[3].second);
    EXPECT_TRUE(gs.session().bonusDue());

    shown.clear();
    // Cleared by hand, as the first countdown left it set.
    gs.session().setBonusDue(false);
    // The "bonus" object overrides the 50 s: the bonus is ready within the two seconds that pass
    // here, and its index selects the slot.
    feed(R"({"en":"GAME_LOGIN","status":"success","data":{"day_bonus_time":50,"bonus":{"bonus_index":2}}})");
    Engine::get().advance(2);
    EXPECT_EQ(gs.session().bonusSlot(), 2);
    // The step at the reply, one more a second later, which finds the bonus ready.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FALSE(shown[1].second);
    EXPECT_TRUE(shown[2].second);
}

TEST_F(Dispatch, BalancePushesWithoutTheirKeyKeepTheBalance) {
    // The starting balances are not zero, so a push wrongly read as 0 would show.
    gs.session().setChips(100);
    gs.session().setDiamonds(4);
    gs.session().setCash(Money::Cash::whole(50));
    gs.session().setWinnings(Money::Cash::whole(800));
    feed(R"({"en":"UC","status":"success","data":{}})");
    feed(R"({"en":"UD","status":"success","data":{"other":1}})");
    EXPECT_DOUBLE_EQ(gs.session().player().chips, 100);
    EXPECT_DOUBLE_EQ(gs.session().player().diamond, 4);
    // A key that is there but holds no number changes nothing either.
    for (const char* bad : {"null", "\"\"", "\"abc\"", "true", "{}", "[]"}) {
        feed(std::string(R"({"en":"UC","status":"success","data":{"chips":)") + bad + "}}");
        feed(std::string(R"({"en":"UD","status":"success","data":{"diamond":)") + bad + "}}");
        feed(std::string(R"({"en":"UCash","status":"success","data":{"cash":)") + bad + "}}");
        EXPECT_DOUBLE_EQ(gs.session().player().chips, 100) << bad;
        EXPECT_DOUBLE_EQ(gs.session().player().diamond, 4) << bad;
        EXPECT_EQ(gs.session().player().cash.inPaise(), 5000) << bad;
    }
    // After all the refused pushes a proper one still gets through, here with its number as text.
    feed(R"({"en":"UC","status":"success","data":{"chips":"250"}})");
    EXPECT_DOUBLE_EQ(gs.session().player().chips, 250);

    struct Case {
        const char* type;
        // Kept as Json because the rows mix numbers, number texts and an unreadable text.
        Json action;
        // The running total after this row, not the change. The rows build on each other from
        // 80000 paise, so they cannot be reordered: -500 leaves 30000, the deposit changes
        // nothing, and 40 won makes 34000.
        qint64 winnPaise;
    };
    // Winnings are summed to the paisa: 8.62 - 43.92 + 26.26 + 40.04 after
    // 300 is exactly 331, never 330.99999999999994.
    const Case cases[] = {{"Withdrawal", -500, 30000},    {"Deposit", 100, 30000},
                          {"userWinner", 40, 34000},      {"Bonus", 99, 34000},
                          {"userWinner", -40, 30000},     {"userWinner", 8.62, 30862},
                          {"Withdrawal", -43.92, 26470},  {"TransferToFriend", 26.26, 29096},
                          {"userWinner", "40.04", 33100}, {"userWinner", "x", 33100}};
    for (const auto& c : cases) {
        Json env = Json::parse(R"({"en":"UCash","status":"success"})");
        env["data"] = {{"cash", 75}, {"type", c.type}, {"actionCash", c.action}};
        gs.SocketHandler_OnSocketResponse(env);
        EXPECT_EQ(gs.session().player().winnCash.inPaise(), c.winnPaise) << c.type << " " << c.action.dump();
        // Cash is replaced by the pushed value whatever the type says. Only the winnings are added
        // up from actionCash.
        EXPECT_EQ(gs.session().player().cash.inPaise(), 7500);
    }
    EXPECT_EQ(gs.session().player().winnCash, Money::Cash::whole(331));
}

TEST_F(Dispatch, LiveCountsAndCountersAndIgnoredNames) {
    feed(R"({"en":"getLiveUserCount","status":"ok","data":{"playOnline":{"classic":3,"popular":"4","quick":5},
        "SnakesAndLadders":9}})");
    EXPECT_EQ(gs.session().counts().onlineClassic, 3);
    EXPECT_EQ(gs.session().counts().onlinePopular, 4);
    EXPECT_EQ(gs.session().counts().friendsQuick, 0);  // a missing object counts as zeros
    EXPECT_EQ(gs.session().counts().snakes, 9);

    // An empty object is no request, so the counter stays at 0. The one with content raises it to
    // 1.
    feed(R"({"en":"requestToJoinPrivateTable","status":"ok","data":{}})");
    EXPECT_EQ(gs.session().requestCount(), 0);
    feed(R"({"en":"requestToJoinPrivateTable","status":"ok","data":{"a":1}})");
    EXPECT_EQ(gs.session().requestCount(), 1);

    feed(R"({"en":"getLudoKingRules","status":"ok","data":{"rules":["r1",2],"warning":["w"]}})");
    EXPECT_EQ(gs.ludoKing_rules, (QStringList{"r1", "2"}));
    // Each reply carries the whole list: a repeat replaces it, never grows it.
    feed(R"({"en":"getLudoKingRules","status":"ok","data":{"rules":["r1",2],"warning":["w"]}})");
    EXPECT_EQ(gs.ludoKing_rules, (QStringList{"r1", "2"}));
    EXPECT_EQ(gs.ludoKing_warning, QStringList{"w"});
    link->sent.clear();
    gs.RetriveLudoKingRules();
    EXPECT_EQ(link->requestNames(), QStringList{"getLudoKingRules"});  // create_challenge still empty

    feed(R"({"en":"noSuchEvent","status":"ok","data":{}})");
    feed(R"({"status":"ok"})");
    // Still the one request from above: neither an unknown name nor a message without "en" makes
    // the client send or fail.
    EXPECT_TRUE(link->sent.size() == 1);
}

// Being signed in elsewhere must also prevent the next start from signing in by itself, so the
// remembered keys are removed and the session mark goes to 0. The login kind is reset and the link
// closed once.
TEST_F(Dispatch, ForcedLogoutClearsTheRememberedSignIn) {
    auto& p = Prefs::get();
    p.setInt("session", 1);
    p.setString("mobile", "9876543210");
    p.setString("remember", "x");
    gs.session().setLoginKind(GameSession::Guest);
    feed(R"({"en":"multiLogin","status":"ok","message":"Logged in elsewhere"})");
    EXPECT_EQ(broadcasts, QStringList{"LoginUI"});
    EXPECT_EQ(p.getInt("session", 0), 0);
    EXPECT_FALSE(p.hasKey("mobile"));
    EXPECT_FALSE(p.hasKey("remember"));
    EXPECT_EQ(gs.session().loginKind(), GameSession::None);
    EXPECT_EQ(link->softCloses, 1);
}

// Where the login reply leads: the lobby only when no table is known; a table
// known to the client but not to the server ends with a word to the player.
TEST_F(Dispatch, LoginReplyGoesBackToAKnownTableOrSaysItEnded) {
    struct Case {
        const char* name;
        bool tableOpen;
        const char* tbid;
        const char* answer;  // after the login: "GT", "RJT error", or nothing (the wait runs out)
        QStringList screens;
        bool told;
    };
    const Case cases[] = {
        {"no table", false, "", nullptr, {"Dashboard"}, false},
        {"table open, seat kept", true, "t1", "GT", {}, false},
        {"table open, server has no seat", true, "", nullptr, {"Dashboard"}, true},
        {"table open, rejoin refused", true, "t1", "RJT error", {"Dashboard"}, true},
        {"table open, snapshot never comes", true, "t1", nullptr, {"Dashboard"}, true},
        {"pending table after a restart", false, "t1", "GT", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        broadcasts.clear();
        // Lives for one row. The last row needs the table-open answer of the rows before it to be
        // gone with its owner.
        QObject table;
        if (c.tableOpen) ScreenRegistry::answer(&table, "ludoTableOpen", [] { return true; });
        LogCapture logs;  // without a window an alert is a log line
        feed(std::string(R"({"en":"GAME_LOGIN","status":"success","token":"t","data":{"_id":"u1","tbid":")") + c.tbid +
             R"("}})");
        // Checked right after the login: with a table named, the lobby has to wait until the
        // rejoin is decided.
        EXPECT_TRUE(broadcasts.isEmpty() || !*c.tbid);
        if (c.answer && std::string(c.answer) == "GT")
            feed(R"({"en":"GT","game":"ludo","status":"success","data":{"_id":"t1"}})");
        else if (c.answer) feed(R"({"en":"RJT","status":"error","message":"Table not found","data":{}})");
        // Runs past the rejoin wait in every row. A snapshot that does not come is given up here,
        // and rows that got theirs prove that no late lobby or alert follows.
        Engine::get().advance(GS::kRejoinWait + 1);
        EXPECT_EQ(broadcasts, c.screens);
        EXPECT_FALSE(gs.session().rejoining());
        const QStringList alerts = LogCapture::lines().filter("alert:");
        EXPECT_EQ(alerts.filter("The table ended while you were away").size(), c.told ? 1 : 0)
            << alerts.join('|').toStdString();
        EXPECT_EQ(alerts.size(), c.told ? 1 : 0) << "one word to the player, not the server's too";
    }
}

// Back at a table after a drop, the table is asked for right behind the
// login, before its reply. Whatever the server does with that early ask
// (answers it in order, before the login, refuses it, drops it), the table
// comes back from one snapshot, or the player is told once that it ended.
TEST_F(Dispatch, ATableAskedAheadOfTheLoginReplyComesBackOnce) {
    struct Case {
        const char* name;
        // Each step is fed as a message, except "grace", which only lets the grace time pass. In
        // "dropped, then answered late" both asks get a snapshot, and the second must not rebuild
        // the table again.
        std::vector<const char*> server;  // what arrives, in order, after the login and the early ask went out
        // Two at most: the early ask and one more after it was refused or stayed unanswered. A
        // second refusal ends the attempt.
        int asks;  // "RJT" sent in all
        int rebuilds;  // snapshots the table screen heard
        bool told;
    };
    const Case cases[] = {
        {"answered in order", {"login", "GT"}, 1, 1, false},
        {"answered before the login reply", {"GT", "login"}, 1, 1, false},
        {"refused before the login reply", {"refused", "login", "GT"}, 2, 1, false},
        {"dropped: not signed in yet", {"login", "grace", "GT"}, 2, 1, false},
        {"dropped, then answered late", {"login", "grace", "GT", "GT"}, 2, 1, false},
        {"refused after the login reply", {"login", "refused", "GT"}, 2, 1, false},
        {"refused both times", {"login", "refused", "refused"}, 2, 0, true},
        {"refused, then refused again", {"refused", "login", "refused"}, 2, 0, true},
        {"never answered", {"login"}, 2, 0, true},
        {"the login names no table", {"refused", "no table"}, 1, 0, true},
    };
    QObject table;
    ScreenRegistry::answer(&table, "ludoTableOpen", [] { return true; });
    int rebuilds = 0;
    ScreenBus::onTable(&table, "ludo", [&](const Json& env) { rebuilds += env["en"] == "GT"; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share the client, so the record of earlier asks is emptied first. The player id
        // and the snapshot below then supply what an early ask needs: who asks and for which
        // table.
        gs.rejoinAsk = {};
        gs.session().setId("u1");
        feed(R"({"en":"GT","game":"ludo","status":"success","data":{"_id":"t1"}})");
        // Reset after the preparing snapshot, which the table screen has heard as well and which
        // must not count.
        rebuilds = 0;
        broadcasts.clear();
        link->sent.clear();
        LogCapture logs;
        gs.rejoinAhead();
        // The early ask goes out alone and at once, without waiting for the login reply.
        ASSERT_EQ(link->requestNames(), QStringList{"RJT"});
        EXPECT_EQ(link->sent[0].data["data"].dump(), R"({"_id":"u1","tbid":"t1"})");
        // Copied into a std::string so that the comparisons below look at the text. On the plain
        // pointers they would compare addresses.
        for (const std::string step : c.server) {
            if (step == "login")
                feed(R"({"en":"GAME_LOGIN","status":"success","token":"t","data":{"_id":"u1","tbid":"t1"}})");
            else if (step == "no table")
                feed(R"({"en":"GAME_LOGIN","status":"success","token":"t","data":{"_id":"u1"}})");
            else if (step == "GT") feed(R"({"en":"GT","game":"ludo","status":"success","data":{"_id":"t1"}})");
            else if (step == "refused") feed(R"({"en":"RJT","status":"error","message":"Table not found","data":{}})");
            else Engine::get().advance(GS::kAheadGrace + 0.1);
            // Checked after every step, not just at the end, since a lobby that flashed up and
            // went away again would be a fault too.
            EXPECT_TRUE(broadcasts.isEmpty() || c.told) << "the lobby showed after " << step;
        }
        // Lets the wait for the last ask run out, so a row without any answer reaches its end.
        Engine::get().advance(GS::kRejoinWait + 1);
        EXPECT_EQ(link->requestNames().count("RJT"), c.asks);
        EXPECT_EQ(rebuilds, c.rebuilds);
        EXPECT_FALSE(gs.session().rejoining());
        // The lobby opens exactly when the player is told that the table ended, and then once.
        EXPECT_EQ(broadcasts, c.told ? QStringList{"Dashboard"} : QStringList{});
        const QStringList alerts = LogCapture::lines().filter("alert:");
        EXPECT_EQ(alerts.size(), c.told ? 1 : 0) << alerts.join('|').toStdString();
        EXPECT_EQ(alerts.filter("The table ended while you were away").size(), c.told ? 1 : 0);
    }
}

// The early ask is only for a table on screen, of a player the client knows,
// on a link that is up; a snapshot long after the asks is a table's own again.
TEST_F(Dispatch, TheTableIsAskedAheadOnlyWhenOneIsOnScreen) {
    gs.session().setId("u1");
    gs.rejoinAhead();
    EXPECT_TRUE(link->sent.empty()) << "no snapshot seen yet";
    feed(R"({"en":"GT","game":"ludo","status":"success","data":{"_id":"t1"}})");
    gs.rejoinAhead();
    EXPECT_TRUE(link->sent.empty()) << "no table screen open";
    QObject table;
    // A snake table counts as well as a ludo one, so an answer under either name is enough.
    ScreenRegistry::answer(&table, "snakeTableOpen", [] { return true; });
    link->connected = false;
    gs.rejoinAhead();
    EXPECT_TRUE(link->sent.empty()) << "the link is down";
    link->connected = true;
    gs.rejoinAhead();
    EXPECT_EQ(link->requestNames(), QStringList{"RJT"});
    int rebuilds = 0;
    ScreenBus::onTable(&table, "ludo", [&](const Json&) { ++rebuilds; });
    feed(R"({"en":"GT","game":"ludo","status":"success","data":{"_id":"t1"}})");
    Engine::get().advance(GS::kRejoinWait + 1);
    // The first snapshot answers the ask. This one comes after the rejoin wait and must be heard
    // too, whereas a second one soon after two asks is swallowed as a repeat.
    feed(R"({"en":"GT","game":"ludo","status":"success","data":{"_id":"t1"}})");
    EXPECT_EQ(rebuilds, 2);
}
