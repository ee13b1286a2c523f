// A whole online Ludo match through the program against the scripted peer:
// seated, joined, counted down, boot collected, turns of both seats with a
// capture, a timed-out turn and the results; and a drop mid-match after which
// the rejoin snapshot puts every pawn back where it was.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "LogCapture.h"
#include "Peer.h"
#include "ProgramEnv.h"
#include "TestEnv.h"
#include "Wire.h"
#include "app/Startup.h"
#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/SocketHandler.h"
#include "ludo_online/DiceScript.h"
#include "ludo_online/LPlayUI.h"
#include "ludo_online/LPlayer.h"
#include "ludo_online/LudoRules.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "ludo_online/Ludo_WinUI.h"
#include "ludo_online/PinCell.h"
#include "platform/AppSettings.h"
#include "platform/DeviceInfo.h"
#include "platform/Prefs.h"
#include "platform/Rng.h"

namespace {
using testenv::waitFor;

Json envelope(const std::string& en, const std::string& data) { return wire::envelope(en, Json::parse(data), "ludo"); }

Json loginReply(const std::string& tbid = "") {
    return Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"tok-l","data":{"_id":"u77",
        "userName":"Asha","mobile":"9876543210","chips":1000,"diamond":1,"tbid":")" +
                       tbid + R"("}})");
}

// The program with a remembered guest login, signed in against the peer.
struct Client {
    QTemporaryDir dir;
    Peer& peer;
    std::unique_ptr<Startup> program;
    QStringList broadcasts;

    explicit Client(Peer& p) : peer(p) {
        testenv::prepareProgram(dir.path(), peer);
        auto settings = AppSettings::current();
        settings.isDebugLog = true;  // every message logged, masked
        AppSettings::setCurrent(settings);
        program = testenv::startRememberedGuest(broadcasts);
    }
    ~Client() {
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Json requests(const QString& en) { return peer.receivedEvents("req", en); }
    void push(const std::string& en, const std::string& data) { peer.push(envelope(en, data)); }
    static LPlayUI* table() { return Ludo_ServerEvents::table(); }
    static LPlayer* slot(int k) { return table() ? table()->seats[size_t(k)] : nullptr; }
    static PinCell* pawn(int k, int n) {
        auto* s = slot(k);
        return s && size_t(n) < s->playerPawns.size() ? s->playerPawns[size_t(n)].data() : nullptr;
    }
};

}  // namespace

// A signed-in program on the dashboard, against its own peer.
struct LudoMatch : ::testing::Test {
    LogCapture logs;
    Peer peer;
    std::unique_ptr<Client> client;

    void SetUp() override {
        ASSERT_TRUE(peer.ok()) << peer.error().toStdString();
        peer.configPointsHere();
        peer.script("GAME_LOGIN", loginReply());
        client = std::make_unique<Client>(peer);
        ASSERT_TRUE(waitFor([&] { return client->broadcasts.contains("Dashboard"); }, 15));
        ASSERT_TRUE(Ludo_ServerEvents::Inst);
    }
    void TearDown() override { client.reset(); }
};

TEST_F(LudoMatch, WholeMatchAgainstThePeer) {
    Client& app = *client;

    // Seated alone, then an opponent joins.
    app.push("GT", R"({"_id":"t1","ms":2,"bv":10,"userTurnTimer":15,"gameMode":"classic",
        "pi":[{"_id":"u77","si":1,"name":"Asha","chips":1000,"color":"red"}]})");
    ASSERT_TRUE(waitFor([] { return Client::table() != nullptr; }, 5));
    EXPECT_EQ(GS::Inst->session().player().si, 1);
    EXPECT_EQ(Client::table()->waitingLbl->text(), "Please Waiting For Other Players");
    app.push("JT", R"({"_id":"op","si":0,"name":"Ravi","chips":500,"color":"blue"})");
    ASSERT_TRUE(waitFor([] { return Client::slot(2) && Client::slot(2)->_playerData.userID == "op"; }, 5));

    // Countdown, boot, start.
    app.push("RTS", R"({"rts":1.5,"qId":"G-1"})");
    ASSERT_TRUE(waitFor([] { return Client::table()->waitingLbl->text() == "Game Starting In 1 Seconds"; }, 5));
    ASSERT_TRUE(waitFor([] { return !Client::table()->waitingPanel->isVisible(); }, 5));
    app.push("CBV", R"({"s":["0","1"],"bv":10})");
    ASSERT_TRUE(waitFor([] { return Client::table()->ludoPotVal == 20; }, 5));
    EXPECT_EQ(Client::slot(0)->_subPlayer->playerChips, "990");
    app.push("GameStart", "{}");
    ASSERT_TRUE(waitFor([&] { return app.broadcasts.contains("LudoPlay"); }, 5));
    EXPECT_EQ(GS::Inst->session().state(), UIState::LudoPlay);

    // The opponent's turn: its roll and its move come from the server.
    app.push("UTS", R"({"nt":0,"turnTime":15,"PiValue":[{"si":0,"dvp":[-1,-1,-1,-1]},{"si":1,"dvp":[13,20,-1,-1]}]})");
    ASSERT_TRUE(waitFor([] { return Client::pawn(0, 0) && Client::pawn(0, 0)->_pawn.pawnIndex == 13; }, 5));
    app.push("AD", R"({"si":0,"diceValue":6})");
    app.push("MUK", R"({"si":0,"dv":6,"kukari":0,"score":0,"dvp":[0,-1,-1,-1]})");
    ASSERT_TRUE(waitFor([] { return Client::pawn(2, 0)->_pawn.pawnIndex == 0 && !Client::table()->ispinMoving; }, 5))
        << Client::pawn(2, 0)->_pawn.pawnIndex << " " << Client::table()->ispinMoving << " "
        << Client::table()->dice->steps << " " << Client::slot(2)->_playerData.seatIndex;
    EXPECT_EQ(Client::table()->dice->steps, 6);

    // The local turn: predict the client's own draw, stand the opponent's pawn
    // on the landing cell, roll, and take it.
    Rng::global().seed(99);
    const int v = LudoRules::drawDice({13, 20, -1, -1}, 0, Rng::global());
    app.push("UTS", R"({"nt":1,"turnTime":15,"PiValue":[{"si":0,"dvp":[)" + std::to_string(39 + v) +
                        R"(,-1,-1,-1]},{"si":1,"dvp":[13,20,-1,-1]}]})");
    ASSERT_TRUE(waitFor([] { return Client::table()->isDiceEnable(); }, 5));
    Rng::global().seed(99);
    QTest::mouseClick(Client::table()->dice, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return app.requests("RC").size() == 1; }, 5));
    EXPECT_EQ(app.requests("RC")[0]["data"],
              Json::parse(R"({"diceValue":)" + std::to_string(v) + R"(,"si":1,"reRotation":false})"));
    ASSERT_TRUE(waitFor([] { return Client::pawn(0, 0)->pawnIndicatorObj; }, 5));
    QTest::mouseClick(Client::pawn(0, 0), Qt::LeftButton, {}, Client::pawn(0, 0)->rect().center());
    ASSERT_TRUE(waitFor([&] { return app.requests("MUK").size() == 1; }, 5));
    EXPECT_EQ(app.requests("MUK")[0]["data"], Json::parse(R"({"kukari":0,"wk":true,"okukari":0,"osi":0})"));
    ASSERT_TRUE(waitFor([] { return !Client::table()->ispinMoving; }, 8));
    EXPECT_EQ(Client::pawn(0, 0)->_pawn.pawnIndex, 13 + v);
    EXPECT_EQ(Client::pawn(2, 0)->_pawn.pawnIndex, -1);
    app.push("KUK", R"({"si":1,"score":20})");
    ASSERT_TRUE(waitFor([] { return Client::slot(0)->_subPlayer->ScoreText == "20"; }, 5));

    // A turn that runs out costs a life.
    app.push("UTS", R"({"nt":1,"turnTime":15,"PiValue":[{"si":0,"dvp":[-1,-1,-1,-1]},{"si":1,"dvp":[)" +
                        std::to_string(13 + v) + R"(,20,-1,-1]}]})");
    app.push("TUT", R"({"si":1,"TCount":1})");
    ASSERT_TRUE(waitFor([] { return Client::slot(0)->_subPlayer->lifeCount == 4; }, 5));
    EXPECT_TRUE(Client::table()->TimeOutObj->isVisible());

    // The match ends: the results open, the board resets, balances come from the results.
    app.push("userWinner", R"({"gameMode":"classic","pi":[{"_id":"u77","si":1,"name":"Asha","chips":1008,"isWin":true,
        "winPosition":1,"userWinnerChips":18},{"_id":"op","si":0,"name":"Ravi","chips":490,"winPosition":2}]})");
    ASSERT_TRUE(waitFor([] { return Ludo_WinUI::Inst != nullptr; }, 5));
    EXPECT_EQ(Client::table()->waitingLbl->text(), "New game starts shortly");
    EXPECT_EQ(Client::slot(0)->_subPlayer->playerChips, "1008");
    EXPECT_EQ(Client::pawn(0, 0)->_pawn.pawnIndex, -1);
    waitFor([] { return false; }, 0.6);  // the results fade in
    MainWindow::Inst->grab().save(testenv::artifactDir() + "/ludo_match_results.png");

    // On the wire: one roll and one move, each once, in the request envelope.
    const Json reqs = peer.receivedEvents("req");
    int rc = 0, muk = 0;
    for (const auto& r : reqs) {
        rc += r["en"] == "RC";
        muk += r["en"] == "MUK";
        if (r["en"] == "RC" || r["en"] == "MUK") {
            EXPECT_EQ(r["token"], "tok-l");
        }
    }
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(muk, 1);
    // The whole sign-in and match at debug level: no secret in clear.
    EXPECT_EQ(LogCapture::firstHolding({"9876543210", "tok-l", DeviceInfo::deviceUniqueIdentifier()}).toStdString(),
              "");
}

TEST_F(LudoMatch, DropMidMatchRejoinsWithThePawnsWhereTheyWere) {
    Client& app = *client;
    const std::string snapshot = R"({"_id":"t1","ms":2,"bv":10,"pv":20,"userTurnTimer":15,"gameMode":"classic",
        "pi":[{"_id":"op","si":0,"name":"Ravi","dvp":[7,-1,-1,56]},
              {"_id":"u77","si":1,"name":"Asha","color":"red","dvp":[30,12,-1,-1],"TCount":2}],
        "tst":"RoundStarted","Timer":9,"tos":1,"qId":"G-9"})";
    app.push("GT", snapshot);
    ASSERT_TRUE(waitFor([] { return Client::pawn(0, 0) && Client::pawn(0, 0)->_pawn.pawnIndex == 30; }, 5));
    EXPECT_TRUE(Client::table()->isMyTurn);

    // The server drops the link; the login that follows names the table, so the
    // client asks to rejoin and the snapshot rebuilds the board.
    peer.call("/_ctl/reset", Json::object());
    peer.script("GAME_LOGIN", loginReply("t1"));
    peer.script("RJT", envelope("GT", snapshot));
    peer.drop("close");
    ASSERT_TRUE(waitFor([&] { return app.requests("RJT").size() == 1; }, 20));
    EXPECT_EQ(app.requests("RJT")[0]["data"]["tbid"], "t1");
    ASSERT_TRUE(waitFor([&] { return Client::table() && Client::table()->isPlaying && Client::pawn(2, 3); }, 8));
    EXPECT_EQ(Client::pawn(0, 0)->_pawn.pawnIndex, 30);
    EXPECT_EQ(Client::pawn(0, 1)->_pawn.pawnIndex, 12);
    EXPECT_EQ(Client::pawn(2, 0)->_pawn.pawnIndex, 7);
    EXPECT_EQ(Client::pawn(2, 3)->_pawn.pawnIndex, 56);
    EXPECT_EQ(Client::slot(0)->_subPlayer->lifeCount, 3);
    EXPECT_EQ(Client::table()->ludoTablePotTxt->text(), QString::fromUtf8("Pot : ₹20"));
    EXPECT_TRUE(Client::table()->isMyTurn);
    EXPECT_EQ(app.broadcasts.back(), "LudoPlay");
}
