// The configuration fetch against a local HTTP server, on real time.
#include <gtest/gtest.h>

#include "CoreLink.h"
#include "MiniHttp.h"
#include "TestEnv.h"
#include "core/GS.h"
#include "core/SocketHandler.h"
#include "platform/Aes.h"
#include "platform/HttpClient.h"

#include <optional>

namespace {
// Fixture for tests that fetch the configuration. CoreLink brings the client objects gs, sh and
// link, and each test gets its own MiniHttp, so the recorded hits start empty.
struct Fetch : ::testing::Test, CoreLink {
    MiniHttp http;
    Fetch() : CoreLink(false) {}
    void SetUp() override {
        sh._server = 0;
        // Every entry names the one local server, so main fetch and fallback both land in
        // http.hits whichever address is picked.
        sh._versionUrls = QStringList{http.url(), http.url(), http.url()};
        gs.setBuild(testenv::linkKeys("0123456789abcdef", "fedcba9876543210"));
    }
};
}  // namespace

TEST_F(Fetch, FailedMainFetchGivesOneFallbackAboutASecondLaterThenRetries) {
    http.status = 500;
    Engine::get().start(&sh, sh.ChooseServer(), "ChooseServer");
    // The hits hold arrival times in seconds. The third is due about 3 s after the first, so 8 s
    // is only a ceiling for slow machines.
    ASSERT_TRUE(testenv::pumpUntil([&] { return http.hits.size() >= 3; }, 8));
    EXPECT_FALSE(gs.config());
    // Main fetch, the fallback about 1 s later, then a retry 2 s after that.
    EXPECT_NEAR(http.hits[1] - http.hits[0], 1.0, 0.3);
    EXPECT_NEAR(http.hits[2] - http.hits[1], 2.0, 0.4);
    // ChooseServer is not started again: the retries already running have to pick up the recovered
    // server themselves. The port arrives as the string "4000" and must reach the link as a
    // number.
    http.status = 200;
    http.body = R"({"host_local":"127.0.0.1","port":"4000"})";
    ASSERT_TRUE(testenv::pumpUntil([&] { return gs.config().has_value(); }, 8));
    EXPECT_EQ(link->address.port(), 4000);
}

// The order matters because IS_DEV_MODE lies inside the encrypted text: the body has to be
// decrypted while isEncrypt is still true, and only then may the document clear that flag.
TEST_F(Fetch, EncryptedDocumentIsDecryptedBeforeDevModeTurnsTheLayerOff) {
    sh.isEncrypt = true;
    http.body = Aes::encrypt(R"({"host_local":"127.0.0.1","port":"4001","IS_DEV_MODE":true})", gs.build().aesKey,
                             gs.build().aesIv)
                    .toLatin1();
    Engine::get().start(&sh, sh.ChooseServer(), "ChooseServer");
    ASSERT_TRUE(testenv::pumpUntil([&] { return gs.config().has_value(); }, 5));
    EXPECT_EQ(link->address.port(), 4001);
    EXPECT_FALSE(sh.isEncrypt);
}

TEST_F(Fetch, BodyThatDoesNotDecryptEndsWithoutAConfiguration) {
    sh.isEncrypt = true;
    http.body = R"({"host_local":"x"})";
    Engine::get().start(&sh, sh.ChooseServer(), "ChooseServer");
    ASSERT_TRUE(testenv::pumpUntil([&] { return !http.hits.empty(); }, 5));
    // This outlasts the one second after which a failed main fetch sends its fallback, so a second
    // request would show in the hit count. An unreadable body in a successful answer is not
    // followed by one here.
    testenv::pumpFor(1.5);
    EXPECT_FALSE(gs.config());
    EXPECT_EQ(http.hits.size(), 1u);
}

// Every body has a cap by kind, checked from the header and while reading.
TEST(HttpCaps, BodiesOverTheirKindsCapAreRefused) {
    // The kind picks the HttpClient call below and with it the cap that applies.
    enum Kind { Text, Picture, UploadAnswer };
    struct Case {
        const char* name;
        Kind kind;
        qint64 size;
        bool sendLength;
        bool ok;
    };
    // The sizes follow the client's own constants, so a changed cap moves the cases along. The
    // picture row of three times the text cap needs kMaxPicture to be at least that large.
    const qint64 text = HttpClient::kMaxText, picture = HttpClient::kMaxPicture, upload = HttpClient::kMaxUploadAnswer;
    const Case cases[] = {
        {"configuration at the cap", Text, text, true, true},
        {"configuration over, announced", Text, text + 1, true, false},
        {"configuration over, unannounced", Text, text + 1, false, false},
        {"picture over the configuration's cap", Picture, text * 3, false, true},
        {"picture over its cap", Picture, picture + 1, false, false},
        {"upload answer at its cap", UploadAnswer, upload, true, true},
        {"upload answer over, unannounced", UploadAnswer, upload + 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MiniHttp http;
        http.sendLength = c.sendLength;
        // The bytes are no real image. The picture row still ends with ok, so ok speaks for the
        // transfer and not for the decoding.
        http.body = QByteArray(c.size, 'a');
        QObject owner;
        std::optional<HttpResult> got;
        auto done = [&](const HttpResult& r) { got = r; };
        if (c.kind == Text) HttpClient::get().getText(&owner, http.url(), done);
        else if (c.kind == Picture)
            HttpClient::get().getImage(&owner, http.url(), [&](const HttpResult& r, const QImage&) { got = r; });
        else HttpClient::get().postForm(&owner, http.url(), "method", "post", "f", "a.png", "x", "image/png", done);
        ASSERT_TRUE(testenv::pumpUntil([&] { return got.has_value(); }, 15));
        EXPECT_EQ(got->ok, c.ok) << got->error.toStdString();
        if (c.ok) EXPECT_EQ(got->body.size(), c.size);
        else EXPECT_EQ(got->error, "body too large");
        EXPECT_LE(got->body.size(), c.size);
    }
}

TEST(HttpCaps, AnnouncedLengthOverTheCapEndsTheFetchAtOnce) {
    MiniHttp http;
    // This announces 209,715,200 bytes. With ten sent, counting what arrives could not reach the
    // cap, so only the header can cause the refusal.
    http.claimedLength = 200ll << 20;  // then holds the connection with ten bytes sent
    http.body = "0123456789";
    QObject owner;
    std::optional<HttpResult> got;
    const double start = Engine::get().realTime();
    HttpClient::get().getText(&owner, http.url(), [&](const HttpResult& r) { got = r; });
    // The wait is longer than the 5 s allowed below, so a late refusal fails on its duration
    // instead of looking like no answer.
    ASSERT_TRUE(testenv::pumpUntil([&] { return got.has_value(); }, 15));
    EXPECT_FALSE(got->ok);
    EXPECT_EQ(got->error, "body too large");
    EXPECT_LT(Engine::get().realTime() - start, 5.0) << "refused from the header, not by the time-out";
}

// The reachability probe is a hint: nothing is fetched while the link is up, and
// while it is down the probes back off, jittered, to one a minute.
TEST(Probe, BacksOffWithJitterToAMinute) {
    // The unit is the jitter's position from 0 to 1. It scales a delay by 0.8 to 1.2, so the
    // longest base of 60 s becomes 48, 60 or 72 s, hence the upper bound in the loop.
    for (double unit : {0.0, 0.5, 1.0}) {
        SCOPED_TRACE(unit);
        double t = 0;
        int inFirstMinute = 1;  // one at once
        for (int round = 0; round < 30; ++round) {
            const double d = GS::probeDelay(round, unit);
            EXPECT_GE(d, 4.0);
            EXPECT_LE(d, 72.0 + 1e-9);
            t += d;
            // The comparison adds 1 for each probe that starts before the 60th second, on top of
            // the one sent at once.
            inFirstMinute += t < 60;
        }
        EXPECT_LE(inFirstMinute, 5);
        EXPECT_NEAR(GS::probeDelay(29, unit), 60 * (0.8 + 0.4 * unit), 1e-9);
    }
    EXPECT_LT(GS::probeDelay(0, 0.0), GS::probeDelay(0, 1.0));
}

TEST_F(Fetch, ProbeRunsOnlyWhileTheLinkIsDownAndThePlatformSeesNoRoute) {
    // A changed copy is put back, which keeps the keys that SetUp placed in the build.
    BuildSettings build = gs.build();
    build.internetCheckUrl = http.url("/probe");
    gs.setBuild(build);
    // Platform answer and link state are both set before the first frame, so at no moment do the
    // conditions for a probe hold by accident. The three phases then change one condition at a
    // time.
    GS::setPlatformReachability(false);
    link->connected = true;
    gs.firstFrame();
    testenv::pumpFor(1.0);
    EXPECT_TRUE(http.hits.empty());
    EXPECT_TRUE(gs.isReachable);
    link->connected = false;
    GS::setPlatformReachability(true);  // a route: the link's own tries are enough
    Engine::get().advance(5.5);
    testenv::pumpFor(1.0);
    EXPECT_TRUE(http.hits.empty());
    GS::setPlatformReachability(false);
    // Advancing the engine moves the client's timers, while the HTTP exchange needs real time,
    // which the pump calls give it.
    Engine::get().advance(5.5);
    ASSERT_TRUE(testenv::pumpUntil([&] { return !http.hits.empty(); }, 5));
    testenv::pumpFor(1.0);
    EXPECT_EQ(http.hits.size(), 1u) << "the next probe waits its back-off";
}
