// The whole program at a Ludo table against the test peer across a real,
// faulty network: the peer in a network namespace of its own, nftables
// dropping, losing or resetting its packets. Each case prints its figures.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "FaultyNetwork.h"
#include "Peer.h"
#include "ProgramEnv.h"
#include "Wire.h"
#include "app/Startup.h"
#include "core/GS.h"
#include "core/NetworkPreLoader.h"
#include "core/SocketHandler.h"
#include "core/Toast.h"
#include "ludo_online/LPlayUI.h"
#include "ludo_online/LPlayer.h"
#include "ludo_online/PinCell.h"
#include "platform/AppSettings.h"
#include "platform/Prefs.h"

namespace {
using testenv::waitFor;

Json envelope(const std::string& en, const std::string& data) { return wire::envelope(en, Json::parse(data), "ludo"); }

Json loginReply(const std::string& tbid) {
    return Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"tok-n","data":{"_id":"u77",
        "userName":"Asha","mobile":"9876543210","chips":1000,"diamond":1,"tbid":")" +
                       tbid + R"("}})");
}

// The local player's turn at a two-seat table, as a snapshot.
const char* const kSnapshot = R"({"_id":"t1","ms":2,"bv":10,"pv":20,"userTurnTimer":60,"gameMode":"classic",
    "pi":[{"_id":"op","si":0,"name":"Ravi","dvp":[7,-1,-1,56]},
          {"_id":"u77","si":1,"name":"Asha","color":"red","dvp":[30,12,-1,-1]}],
    "tst":"RoundStarted","Timer":60,"tos":1,"qId":"G-9"})";

double seconds(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

struct FaultyNetwork : ::testing::Test {
    std::unique_ptr<Peer> peer;
    QTemporaryDir dir;
    std::unique_ptr<Startup> program;
    QStringList broadcasts;

    static Peer::Options options() {
        Peer::Options o;
        o.launcher = faultnet::launcher();
        o.listen = "0.0.0.0";
        o.host = faultnet::kGame;
        o.controlHost = faultnet::kControl;
        return o;
    }
    void SetUp() override {
        if (!faultnet::unavailable().isEmpty())
            GTEST_SKIP() << "faulty-network case skipped: " << faultnet::unavailable().toStdString();
        ASSERT_TRUE(faultnet::heal());
        peer = std::make_unique<Peer>(options());
        ASSERT_TRUE(peer->ok()) << peer->error().toStdString();
        peer->configPointsHere();
        peer->script("GAME_LOGIN", loginReply(""), 0, std::nullopt, 1);
        testenv::prepareProgram(dir.path(), *peer);
        program = testenv::startRememberedGuest(broadcasts);
        ASSERT_TRUE(waitFor([&] { return broadcasts.contains("Dashboard"); }, 20));
        // Seated at a table, the local player's turn; a re-login names the table.
        peer->script("GAME_LOGIN", loginReply("t1"));
        peer->script("RJT", envelope("GT", kSnapshot));
        peer->push(envelope("GT", kSnapshot));
        ASSERT_TRUE(waitFor([] { return table() && table()->isPlaying && table()->isDiceEnable(); }, 10));
        broadcasts.clear();
    }
    void TearDown() override {
        faultnet::heal();
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        peer.reset();
    }
    static LPlayUI* table() { return LPlayUI::Inst.data(); }
    static bool overlayShown() { return NetworkPreLoader::Inst && NetworkPreLoader::Inst->isVisible(); }
    int sent(const QString& en) { return int(peer->receivedEvents("req", en).size()); }
    // Every link that joined logged in once, and no link twice.
    void oneLoginPerLink() {
        const int links = peer->state()["connections"].get<int>();
        EXPECT_EQ(sent("GAME_LOGIN"), links);
    }

    // A partition at the table: the overlay within 8 s, the roll tapped in the
    // outage sent nothing, then the same table back under one login per link,
    // and the roll goes out once.
    void partitionAtTheTable(double outage) {
        const int rjtBefore = sent("RJT");
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(faultnet::partition());
        ASSERT_TRUE(waitFor(overlayShown, 15)) << "no overlay 15 s into the partition";
        const double noticed = seconds(clock);
        EXPECT_LE(noticed, 8.5) << "a dead link must show within about 8 s";
        table()->OnDiceTapped();
        EXPECT_EQ(ToastPlugin::ToastHelper::current(), "Waiting for the connection…");
        bool overlayStayed = true;
        waitFor(
            [&] {
                overlayStayed = overlayStayed && overlayShown();
                return seconds(clock) >= outage;
            },
            outage + 5);
        EXPECT_TRUE(overlayStayed) << "the overlay went away during the outage";
        ASSERT_TRUE(faultnet::heal());
        QElapsedTimer back;
        back.start();
        ASSERT_TRUE(
            waitFor([&] { return sent("RJT") > rjtBefore && !overlayShown() && table() && table()->isPlaying; }, 40))
            << "the table did not come back within 40 s of the network";
        const double onScreen = seconds(back);
        EXPECT_EQ(sent("RJT"), rjtBefore + 1);
        EXPECT_EQ(peer->receivedEvents("req", "RJT").back()["data"]["tbid"], "t1");
        EXPECT_FALSE(broadcasts.contains("Dashboard")) << "the lobby showed during the rejoin";
        EXPECT_EQ(table()->LPlayerList[0]->playerPins[0]->_pin.pinIndex, 30);
        EXPECT_EQ(sent("RC"), 0) << "the roll tapped in the outage went out";
        ASSERT_TRUE(waitFor([] { return table()->isDiceEnable(); }, 5));
        table()->OnDiceTapped();
        EXPECT_TRUE(waitFor([&] { return sent("RC") == 1; }, 5));
        waitFor([] { return false; }, 0.5);
        EXPECT_EQ(sent("RC"), 1);
        oneLoginPerLink();
        std::printf("[ figure ] %.0f s partition: dead link shown after %.1f s, table back %.1f s after the network\n",
                    outage, noticed, onScreen);
    }
};
}  // namespace

TEST_F(FaultyNetwork, TwentySecondPartitionAtATable) { partitionAtTheTable(20); }

TEST_F(FaultyNetwork, NinetySecondPartitionAtATable) { partitionAtTheTable(90); }

TEST_F(FaultyNetwork, TwentyPercentLossForAMinuteShowsNothing) {
    const int links = peer->state()["connections"].get<int>();
    ASSERT_TRUE(faultnet::loss(20));
    QElapsedTimer clock;
    clock.start();
    bool shown = false;
    waitFor(
        [&] {
            shown = shown || overlayShown();
            return seconds(clock) >= 60;
        },
        65);
    faultnet::heal();
    EXPECT_FALSE(shown) << "the overlay showed under 20 % loss";
    EXPECT_EQ(peer->state()["connections"].get<int>(), links) << "the link was dropped under 20 % loss";
    EXPECT_FALSE(broadcasts.contains("Dashboard"));
    // The link still carries the game: a new turn comes, the roll goes out once.
    peer->push(envelope("UTS", R"({"nt":1,"turnTime":30,"PiValue":[{"si":0,"dvp":[7,-1,-1,56]},
        {"si":1,"dvp":[30,12,-1,-1]}]})"));
    ASSERT_TRUE(waitFor([] { return table()->isDiceEnable(); }, 5));
    table()->OnDiceTapped();
    EXPECT_TRUE(waitFor([&] { return sent("RC") == 1; }, 5));
    std::printf("[ figure ] 20 %% loss for 60 s: overlay %s, %d link(s)\n", shown ? "shown" : "never shown",
                peer->state()["connections"].get<int>());
}

TEST_F(FaultyNetwork, ServerResettingEveryConnectionForAMinuteIsTriedAFewTimes) {
    ASSERT_TRUE(faultnet::resetConnections(peer->port()));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(waitFor(overlayShown, 10));
    waitFor([&] { return seconds(clock) >= 60; }, 65);
    const long long attempts = faultnet::connectionAttempts();
    ASSERT_GE(attempts, 1) << "the counter could not be read";
    EXPECT_LE(attempts, 15) << "link and probe together, in one minute";
    ASSERT_TRUE(faultnet::heal());
    QElapsedTimer back;
    back.start();
    ASSERT_TRUE(waitFor([&] { return !overlayShown() && table() && table()->isPlaying; }, 30));
    oneLoginPerLink();
    std::printf(
        "[ figure ] server resetting every connection: %lld attempts (link and probe) in 60 s; table back "
        "%.1f s after\n",
        attempts, seconds(back));
}
