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
