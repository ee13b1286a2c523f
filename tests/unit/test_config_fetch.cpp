// The configuration fetch against a local HTTP server, on real time.
#include <gtest/gtest.h>

#include "CoreLink.h"
#include "MiniHttp.h"
#include "TestEnv.h"
#include "core/GS.h"
#include "core/SocketHandler.h"
#include "platform/Aes.h"

namespace {
struct Fetch : ::testing::Test, CoreLink {
    MiniHttp http;
    Fetch() : CoreLink(false) {}
    void SetUp() override {
        sh._server = 0;
        sh._versionUrls = QStringList{http.url(), http.url(), http.url()};
        gs.EncKeyString = "0123456789abcdef";
        gs.EncIvString = "fedcba9876543210";
    }
};
}  // namespace

TEST_F(Fetch, FailedMainFetchGivesOneFallbackAboutASecondLaterThenRetries) {
    http.status = 500;
    Engine::get().start(&sh, sh.ChooseServer(), "ChooseServer");
    ASSERT_TRUE(testenv::pumpUntil([&] { return http.hits.size() >= 3; }, 8));
    EXPECT_FALSE(gs._config);
    // Main fetch, the fallback about 1 s later, then a retry 2 s after that.
    EXPECT_NEAR(http.hits[1] - http.hits[0], 1.0, 0.3);
    EXPECT_NEAR(http.hits[2] - http.hits[1], 2.0, 0.4);
    http.status = 200;
    http.body = R"({"host_local":"127.0.0.1","port":"4000"})";
    ASSERT_TRUE(testenv::pumpUntil([&] { return gs._config.has_value(); }, 8));
    EXPECT_EQ(link->address.port(), 4000);
}

TEST_F(Fetch, EncryptedDocumentIsDecryptedBeforeDevModeTurnsTheLayerOff) {
    sh.isEncrypt = true;
    http.body =
        Aes::encrypt(R"({"host_local":"127.0.0.1","port":"4001","IS_DEV_MODE":true})", gs.EncKeyString, gs.EncIvString)
            .toLatin1();
    Engine::get().start(&sh, sh.ChooseServer(), "ChooseServer");
    ASSERT_TRUE(testenv::pumpUntil([&] { return gs._config.has_value(); }, 5));
    EXPECT_EQ(link->address.port(), 4001);
    EXPECT_FALSE(sh.isEncrypt);
}

TEST_F(Fetch, BodyThatDoesNotDecryptEndsWithoutAConfiguration) {
    sh.isEncrypt = true;
    http.body = R"({"host_local":"x"})";
    Engine::get().start(&sh, sh.ChooseServer(), "ChooseServer");
    ASSERT_TRUE(testenv::pumpUntil([&] { return !http.hits.empty(); }, 5));
    testenv::pumpFor(1.5);
    EXPECT_FALSE(gs._config);
    EXPECT_EQ(http.hits.size(), 1u);
}

// The reachability probe is a hint: nothing is fetched while the link is up, and
// while it is down the probes back off, jittered, to one a minute.
TEST(Probe, BacksOffWithJitterToAMinute) {
    for (double unit : {0.0, 0.5, 1.0}) {
        SCOPED_TRACE(unit);
        double t = 0;
        int inFirstMinute = 1;  // one at once
        for (int round = 0; round < 30; ++round) {
            const double d = GS::probeDelay(round, unit);
            EXPECT_GE(d, 4.0);
            EXPECT_LE(d, 72.0 + 1e-9);
            t += d;
            inFirstMinute += t < 60;
        }
        EXPECT_LE(inFirstMinute, 5);
        EXPECT_NEAR(GS::probeDelay(29, unit), 60 * (0.8 + 0.4 * unit), 1e-9);
    }
    EXPECT_LT(GS::probeDelay(0, 0.0), GS::probeDelay(0, 1.0));
}

TEST_F(Fetch, ProbeRunsOnlyWhileTheLinkIsDown) {
    gs._internetCheckUrl = http.url("/probe");
    link->connected = true;
    gs.firstFrame();
    testenv::pumpFor(1.0);
    EXPECT_TRUE(http.hits.empty());
    EXPECT_TRUE(gs.isReachable);
    link->connected = false;
    Engine::get().advance(5.5);
    ASSERT_TRUE(testenv::pumpUntil([&] { return !http.hits.empty(); }, 5));
    testenv::pumpFor(1.0);
    EXPECT_EQ(http.hits.size(), 1u) << "the next probe waits its back-off";
}
