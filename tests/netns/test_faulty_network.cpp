// The whole program at a Ludo table against the test peer across a real,
// faulty network: the peer in a network namespace of its own, nftables
// dropping, losing or resetting its packets. Each case prints its figures.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "FaultyNetwork.h"
#include "Peer.h"
#include "ProgramEnv.h"
#include "Wire.h"
#include "app/Startup.h"
#include "core/GS.h"
#include "core/NetworkPreLoader.h"
#include "core/SocketHandler.h"
#include "core/Toast.h"
#include "ludo_online/DiceScript.h"
#include "ludo_online/LPlayUI.h"
#include "ludo_online/LPlayer.h"
#include "ludo_online/Ludo_ServerEvents.h"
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
    // One-way delay on the client's link, through a relay in the peer's namespace (0: none).
    int delayMs = 0;
    QProcess relay;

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
        if (delayMs > 0) ASSERT_NO_FATAL_FAILURE(startRelay());
        else peer->configPointsHere();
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
        if (relay.state() != QProcess::NotRunning) {
            relay.closeWriteChannel();
            if (!relay.waitForFinished(3000)) relay.kill();
        }
    }
    // The relay listens on the game address, so a partition still cuts the
    // client off; it reaches the peer over the peer's own loopback.
    void startRelay() {
        QStringList cmd = faultnet::launcher();
        cmd << "node" << QStringLiteral(KESTROW_PEER_DIR "/delay-relay.js") << "--listen" << faultnet::kGame
            << "--target" << QStringLiteral("127.0.0.1:%1").arg(peer->port()) << "--delay" << QString::number(delayMs);
        relay.start(cmd.takeFirst(), cmd);
        ASSERT_TRUE(relay.waitForStarted(5000)) << "the relay did not start";
        QByteArray line;
        ASSERT_TRUE(waitFor(
            [&] {
                line += relay.readAllStandardOutput();
                return line.contains('\n') || relay.state() == QProcess::NotRunning;
            },
            10));
        bool ok = false;
        const int port = QString::fromUtf8(line).trimmed().section(' ', 1).toInt(&ok);
        ASSERT_TRUE(line.startsWith("port ") && ok && port > 0)
            << "relay: " << line.toStdString() << relay.readAllStandardError().toStdString();
        peer->setConfig({{"host_local", faultnet::kGame}, {"port", std::to_string(port)}, {"proto", "http"}});
    }
    static LPlayUI* table() { return Ludo_ServerEvents::table(); }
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
        EXPECT_EQ(table()->seats[0]->playerPawns[0]->_pawn.pawnIndex, 30);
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

// The same table over a link with 300 ms each way: ten partitions, in each
// the player's pawn tapped in the outage; every table back, one login per
// link, every move applied sent exactly once.
struct DelayedNetwork : FaultyNetwork {
    DelayedNetwork() { delayMs = 300; }
    PinCell* selectablePawn() {
        for (PinCell* pawn : table()->allPawns())
            if (pawn && pawn->pawnIndicatorObj) return pawn;
        return nullptr;
    }
    // The local turn (from the server unless a snapshot just gave it: a turn
    // arriving after the roll would start it over), rolled, up to the pawn to choose.
    void rollToAPawn() {
        ASSERT_TRUE(waitFor([] { return !table()->ispinMoving; }, 10));
        if (!table()->isDiceEnable())
            peer->push(envelope("UTS", R"({"nt":1,"turnTime":60,"PiValue":[{"si":0,"dvp":[7,-1,-1,56]},
            {"si":1,"dvp":[30,12,-1,-1]}]})"));
        ASSERT_TRUE(waitFor([] { return table()->isDiceEnable(); }, 10)) << "no turn";
        const int rolls = sent("RC");
        table()->OnDiceTapped();
        ASSERT_TRUE(waitFor([&] { return sent("RC") == rolls + 1 && selectablePawn(); }, 10))
            << "no pawn to move: " << sent("RC") - rolls << " roll(s), dice " << table()->dice->steps << " turn "
            << table()->isMyTurn << " rotating " << table()->isdiceRotating << " moving " << table()->ispinMoving
            << " MUK " << sent("MUK");
    }
};

TEST_F(DelayedNetwork, TenPartitionsAtATableLoseNoMove) {
    constexpr int kPartitions = 10;
    constexpr double kOutage = 12;
    std::vector<double> backs, logins, fromLinkUp;
    int applied = 0;
    for (int i = 0; i < kPartitions; ++i) {
        SCOPED_TRACE(testing::Message() << "partition " << i + 1);
        const int rjtBefore = sent("RJT"), movesBefore = sent("MUK"), loginsBefore = sent("GAME_LOGIN");
        ASSERT_NO_FATAL_FAILURE(rollToAPawn());
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(faultnet::partition());
        ASSERT_TRUE(waitFor(overlayShown, 15)) << "no overlay 15 s into the partition";
        PinCell* pawn = selectablePawn();
        ASSERT_TRUE(pawn);
        const int from = pawn->_pawn.pawnIndex;
        table()->OnPawnTapped(pawn);
        EXPECT_EQ(pawn->_pawn.pawnIndex, from) << "a pawn moved on a dead link";
        waitFor([&] { return seconds(clock) >= kOutage; }, kOutage + 5);
        ASSERT_TRUE(faultnet::heal());
        QElapsedTimer back;
        back.start();
        double login = -1;  // when the peer had the new link's login: the rest is round trips
        double linkUp = -1;  // when the new link had joined the namespace
        ASSERT_TRUE(waitFor(
            [&] {
                if (linkUp < 0 && SocketHandler::Inst->isSocketConnected()) linkUp = seconds(back);
                if (login < 0 && sent("GAME_LOGIN") > loginsBefore) login = seconds(back);
                return sent("RJT") > rjtBefore && !overlayShown() && table() && table()->isPlaying;
            },
            40))
            << "the table did not come back within 40 s of the network";
        backs.push_back(seconds(back));
        logins.push_back(login);
        fromLinkUp.push_back(backs.back() - linkUp);
        EXPECT_EQ(sent("RJT"), rjtBefore + 1);
        EXPECT_FALSE(broadcasts.contains("Dashboard")) << "the lobby showed during the rejoin";
        EXPECT_EQ(sent("MUK"), movesBefore) << "the move tapped in the outage went out";
        // The move made again on the table that came back goes out once.
        ASSERT_NO_FATAL_FAILURE(rollToAPawn());
        pawn = selectablePawn();
        const int start = pawn->_pawn.pawnIndex;
        table()->OnPawnTapped(pawn);
        applied += pawn->_pawn.pawnIndex != start || table()->ispinMoving;
        ASSERT_TRUE(waitFor([&] { return sent("MUK") == movesBefore + 1; }, 5)) << "the move was lost";
    }
    waitFor([] { return false; }, 1);
    EXPECT_EQ(applied, kPartitions);
    EXPECT_EQ(sent("MUK"), applied) << "moves sent against moves applied";
    oneLoginPerLink();
    std::sort(backs.begin(), backs.end());
    std::sort(logins.begin(), logins.end());
    std::sort(fromLinkUp.begin(), fromLinkUp.end());
    // Nearest rank: the 9th of 10 for p90.
    const auto at = [](const std::vector<double>& v, double q) {
        return v[std::clamp(size_t(std::ceil(q * double(v.size()))), size_t(1), v.size()) - 1];
    };
    const double p50 = at(backs, 0.5), p90 = at(backs, 0.9);
    std::printf(
        "[ figure ] 300 ms each way, %d partitions of %.0f s: table back after the network p50 %.1f s, "
        "p90 %.1f s (max %.1f s); the new link's login at the peer after p50 %.1f s; from the link's open to "
        "the table p50 %.2f s, p90 %.2f s\n",
        kPartitions, kOutage, p50, p90, backs.back(), at(logins, 0.5), at(fromLinkUp, 0.5), at(fromLinkUp, 0.9));
    // From the network's return to the link's open depends on when the kernel
    // retries the connect (every second in a try's first seconds, then 2 s, 4 s
    // apart), so the whole time back is a figure. From the link's open the
    // client owes one round trip: the login and the ask for the table go out
    // together and the snapshot follows the login reply. Asking after the
    // reply takes two; the bound lies halfway, room for a loaded machine.
    const double roundTrip = 2 * delayMs / 1000.0;
    EXPECT_LE(at(fromLinkUp, 0.9), 1.5 * roundTrip) << "more than one round trip from the link's open to the table";
}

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
