// The server link on the test clock, with a scripted link in place of the socket.
#include <gtest/gtest.h>

#include "CoreLink.h"
#include "TestEnv.h"
#include "core/CoreEvents.h"
#include "core/GS.h"
#include "core/SocketHandler.h"
#include "core/UiServices.h"
#include "platform/Aes.h"
#include "platform/AppSettings.h"
#include "platform/Engine.h"

namespace {
// The same pair goes into the build through linkKeys and into the tests' own Aes calls, so the
// handler can open a frame encrypted here and a test can open what the handler sent.
const QString kKey = "0123456789abcdef0123456789abcdef";
const QString kIv = "fedcba9876543210";

// The tests drive a handler (sh) and game state (gs) over a link that moves only when told: up(),
// deliver() and drop() play the transport, and advance() runs the timers. What went out is read
// back from link->sent. The logins counter is the one thing this fixture adds to watch re-login
// requests.
struct Link : ::testing::Test, CoreLink {
    int logins = 0;

    Link() : CoreLink(false) {}
    void SetUp() override {
        GS::setPlatformReachability(true);
        gs.isReachable = true;
        gs.setBuild(testenv::linkKeys(kKey, kIv));
        // The state decides whether a returning link asks for a login. Dashboard stands for a
        // signed-in player; NoReLoginAtTheSignInScreen switches to Login and expects none.
        gs.session().setState(UIState::Dashboard);
        // The slot only counts. It sends no login request, so a test that needs the login reply
        // has to feed it in by hand.
        CoreEvents::reloginNeeded().connect(&gs, [this] { ++logins; });
        sh.Init();
    }
    void advance(double s) { Engine::get().advance(s); }
};
}  // namespace

// The check is made on the serialised text because parsed JSON would hide the key order. The value
// of "did" is left open: the first match stops at its opening quote and the second starts at its
// closing one.
TEST_F(Link, RequestEnvelopeKeysInOrderWithEmptyTokenBeforeLogin) {
    link->up();
    link->sent.clear();  // the heartbeat of the link's open
    gs.SocketHandler_OnSocketEmit("getLiveUserCountFromDB", Json::array());
    ASSERT_EQ(link->sent.size(), 1u);
    EXPECT_EQ(link->sent[0].event, "req");
    const std::string wire = link->sent[0].data.dump();
    // Searching backwards from position 0 can match only at index 0, which makes this a
    // starts-with test.
    EXPECT_EQ(wire.rfind(R"({"en":"getLiveUserCountFromDB","did":")", 0), 0u) << wire;
    EXPECT_NE(wire.find(R"(","token":"","data":[]})"), std::string::npos) << wire;
}

TEST_F(Link, EncryptedRequestsWrapTheCompactEnvelopeButNotTheHeartbeat) {
    sh.isEncrypt = true;
    link->up();
    link->sent.clear();  // the heartbeat of the link's open
    Json payload = Json::object();
    payload["mobile"] = "9876543210";
    payload["cCode"] = "+91";
    gs.SocketHandler_OnSocketEmit("generateOtp", payload);
    ASSERT_EQ(link->sent.size(), 1u);
    const Json& wrapped = link->sent[0].data;
    ASSERT_TRUE(wrapped.is_object());
    ASSERT_EQ(wrapped.size(), 1u);
    const QString plain = Aes::decrypt(qs(wrapped["data"].get<std::string>()), kKey, kIv);
    EXPECT_TRUE(plain.startsWith(R"({"en":"generateOtp","did":")")) << plain.toStdString();
    EXPECT_TRUE(plain.endsWith(R"("token":"","data":{"mobile":"9876543210","cCode":"+91"}})")) << plain.toStdString();

    // The beat sent at the open was cleared from the list, so 3.05 s leaves exactly the one due at
    // 3 s. Its payload must stay null although encryption is on.
    advance(3.05);
    ASSERT_EQ(link->count("hb"), 1);
    EXPECT_TRUE(link->sent.back().data.is_null());

    // Inbound: {"data":"<base64>"} decrypts into the envelope; junk is dropped.
    Json got;
    Json frame = Json::object();
    frame["data"] = ss(Aes::encrypt(R"({"en":"UC","status":"success","data":{"chips":5}})", kKey, kIv));
    ASSERT_TRUE(sh.decodeResponse(frame, &got));
    EXPECT_EQ(got["en"], "UC");
    frame["data"] = "not-a-cipher";
    EXPECT_FALSE(sh.decodeResponse(frame, &got));
}

TEST_F(Link, DeepEncryptedRepliesAndConfigurationsAreDroppedNotWalked) {
    sh.isEncrypt = true;
    sh.isDebugLog = true;
    // The brackets balance and the text is valid JSON, so a refusal comes from the depth and not
    // from a syntax error. Code that recursed once per level could exhaust the stack on it.
    const std::string deep =
        R"({"en":"UC","status":"ok","data":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    Json frame = Json::object();
    frame["data"] = ss(Aes::encrypt(qs(deep), kKey, kIv));
    Json got;
    EXPECT_FALSE(sh.decodeResponse(frame, &got));
    // A configuration body is the bare cipher text as bytes, with no {"data":...} object around it
    // as on the socket.
    const QByteArray body =
        Aes::encrypt(qs(R"({"socketURL":)" + std::string(100000, '[') + std::string(100000, ']') + "}"), kKey, kIv)
            .toUtf8();
    EXPECT_FALSE(sh.configFromBody(body, &got));
}

// Counted from the open, the checks fall at 0, 2.9, 3.1, 6.1 and 9.1 s, which gives 1, 1, 2, 3 and
// 4 beats. The five seconds before the open must add none.
TEST_F(Link, HeartbeatAtTheLinksOpenThenEveryThreeWhateverTheRoutesSay) {
    advance(5);
    EXPECT_EQ(link->count("hb"), 0);  // no link yet
    link->up();
    EXPECT_EQ(link->count("hb"), 1);
    advance(2.9);
    EXPECT_EQ(link->count("hb"), 1);
    advance(0.2);
    EXPECT_EQ(link->count("hb"), 2);
    EXPECT_EQ(sh.pingMissCounter, 1);  // no "hb" came back for the first
    link->deliver("hb", Json());
    advance(3.0);
    EXPECT_EQ(link->count("hb"), 3);
    EXPECT_EQ(sh.pingMissCounter, 0);

    // No default route is only a hint: a host that reaches its server through a
    // specific route keeps beating.
    GS::setPlatformReachability(false);
    gs.isReachable = false;
    link->deliver("hb", Json());
    advance(3.0);
    EXPECT_EQ(link->count("hb"), 4);
}

// The last sign of life is an "hb" answer or any reply; silence after it ends
// the link within 8 s, through the same drop as the transport's own.
TEST_F(Link, SilentLinkIsEndedWithinEightSecondsOfTheLastSignOfLife) {
    struct Case {
        const char* name;
        const char* lastEvent;
        double after;  // seconds after the last heartbeat went out
    };
    for (const Case& c : {Case{"heartbeat answer", "hb", 0.3}, Case{"reply", "res", 2.5}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so the routine and the flags left by the first drop are
        // cleared here. Otherwise the second case would start with the link already marked as
        // down.
        Engine::get().stop(&sh, "reconnect");
        gs.session().setLinkDown(false);
        gs.session().setReconnecting(false);
        gs.session().setReloginSent(false);
        // These counters keep growing across the cases, so they are compared by difference.
        const int dead = sh.deadLinks();
        const int closes = link->softCloses;
        link->up();  // the first heartbeat goes out
        // Without one answered heartbeat the silence rule does not apply, as
        // ServerThatNeverAnswersTheHeartbeatIsLeftToItsPingDeadline shows. Both values of "after"
        // lie below 3 s, so the last event arrives before the next beat.
        link->deliver("hb", Json());  // the server speaks the heartbeat
        advance(c.after);
        link->deliver(c.lastEvent, Json::parse(R"({"en":"UC","status":"success","data":{}})"));
        const double life = Engine::get().realTime();
        EXPECT_TRUE(Ui::linkReady());
        // Silence acts in two stages: first linkReady() turns false while the transport is still
        // connected, and later the link itself is closed.
        advance(SocketHandler::kSuspectAfter + 0.05);
        EXPECT_FALSE(Ui::linkReady()) << "suspect: nothing may go out";
        EXPECT_TRUE(link->connected);
        double ended = 0;
        // Small steps pin down the end to within 0.05 s, and 200 of them give up after 10 s. The
        // 0.01 taken off kDeadAfter below allows for rounding in the summed steps.
        for (int i = 0; i < 200 && !ended; ++i) {
            advance(0.05);
            if (!link->connected) ended = Engine::get().realTime();
        }
        ASSERT_GT(ended, 0) << "the silent link was never ended";
        EXPECT_LE(ended - life, 8.0);
        EXPECT_GE(ended - life, SocketHandler::kDeadAfter - 0.01);
        EXPECT_EQ(link->softCloses, closes + 1);
        EXPECT_EQ(sh.deadLinks(), dead + 1);
        EXPECT_TRUE(gs.session().linkDown()) << "the network-lost overlay shows at once";
        Engine::get().tick(0.016);
        EXPECT_TRUE(Engine::get().isRunning(&sh, "reconnect"));
    }
}

TEST_F(Link, ServerThatNeverAnswersTheHeartbeatIsLeftToItsPingDeadline) {
    link->up();
    advance(60);
    EXPECT_TRUE(link->connected);
    EXPECT_EQ(link->softCloses, 0);
    // Sixty seconds hold 20 beats after the one at the open, 21 in all; 19 leaves slack for timer
    // rounding.
    EXPECT_GE(link->count("hb"), 19);
    EXPECT_TRUE(Ui::linkReady());
}

TEST_F(Link, ErrorThenCloseStartOneReconnectThatReLogsInTheMomentTheLinkIsBack) {
    link->up();
    link->drop();  // error and close
    EXPECT_TRUE(gs.session().linkDown());
    // The drop sets linkDown at once, but the reconnect routine is looked for only after one more
    // frame.
    Engine::get().tick(0.016);
    EXPECT_TRUE(gs.session().reconnecting());
    EXPECT_TRUE(Engine::get().isRunning(&sh, "reconnect"));
    advance(10);
    // The client re-opens by itself after its back-off: opening it here too would skip that.
    EXPECT_EQ(link->opens, 1);
    EXPECT_EQ(logins, 0);
    // No time passes between this open and the next check, so the login must come from the open
    // event itself.
    link->up();
    EXPECT_EQ(logins, 1) << "logged in on the link's own open, not on a later round";
    EXPECT_TRUE(gs.session().reloginSent());
    advance(5);
    EXPECT_EQ(logins, 1);
    // The login reply clears the flags.
    gs.SocketHandler_OnSocketResponse(Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"t","data":{}})"));
    EXPECT_FALSE(gs.session().linkDown());
    EXPECT_FALSE(gs.session().reconnecting());
    EXPECT_FALSE(gs.session().reloginSent());
}

// Unlike drop(), close() leaves a client that will not come back unaided, so the routine has to
// open it. The wait of 1.05 s is just past fallbackDelay(0), which is 1.
TEST_F(Link, ClosedClientIsOpenedAgainByTheReconnect) {
    link->up();
    link->close();
    link->onClose();
    Engine::get().tick(0.016);
    advance(1.05);
    EXPECT_EQ(link->opens, 2);
}

TEST_F(Link, NoDefaultRouteStillReconnectsAndLogsIn) {
    link->up();
    GS::setPlatformReachability(false);
    gs.isReachable = false;
    link->drop();
    Engine::get().tick(0.016);
    advance(2);
    link->up();
    EXPECT_EQ(logins, 1);
}

TEST_F(Link, NoReLoginAtTheSignInScreen) {
    gs.session().setState(UIState::Login);
    link->up();
    link->drop();
    advance(0.1);
    // Setting the flag alone raises no open event. A running routine would still notice the link
    // on its next round and log in, so this also proves that none is running.
    link->connected = true;
    advance(2);
    EXPECT_EQ(logins, 0);
    EXPECT_FALSE(gs.session().linkDown());
    EXPECT_FALSE(gs.session().reconnecting());
    EXPECT_FALSE(gs.session().reloginSent());
}

// The count rises by one for each recovered link: 1 after the first open, 2 after a drop that left
// reloginSent set, and 3 when only a routine round can notice the link. A stale reloginSent must
// therefore not hold back the next login.
TEST_F(Link, DropDuringReLoginLeadsToANewRoutineAndANewLogin) {
    link->up();
    link->drop();
    advance(0.1);
    link->up();
    ASSERT_EQ(logins, 1);
    ASSERT_TRUE(gs.session().reloginSent());
    link->drop();  // the login reply will never come
    advance(0.1);
    EXPECT_TRUE(gs.session().reconnecting());
    link->up();
    EXPECT_EQ(logins, 2);
    // A link that came up before the routine looked is logged in on its next round.
    link->drop();
    link->connected = true;
    advance(1.5);
    EXPECT_EQ(logins, 3);
}

TEST_F(Link, BlockedLinkNeverReconnects) {
    link->up();
    gs.SocketHandler_OnSocketResponse(
        Json::parse(R"({"en":"BlockUserByAdmin","status":"success","message":"You are blocked","data":{}})"));
    // Here reconnecting() does not mean that a retry is under way: opens stays at 1 and logins at
    // 0 through the later drop and ten more seconds.
    EXPECT_TRUE(gs.session().reconnecting());
    EXPECT_EQ(link->softCloses, 1);
    link->drop();
    advance(10);
    EXPECT_EQ(link->opens, 1);
    EXPECT_EQ(logins, 0);
}

// The delay doubles from 1 (2 to the power 3 is 8) until the cap of 10. The argument 50 checks
// that a huge power still ends at the cap.
TEST(LinkConfig, FallbackDelayIsCapped) {
    EXPECT_DOUBLE_EQ(SocketHandler::fallbackDelay(0), 1);
    EXPECT_DOUBLE_EQ(SocketHandler::fallbackDelay(1), 2);
    EXPECT_DOUBLE_EQ(SocketHandler::fallbackDelay(3), 8);
    EXPECT_DOUBLE_EQ(SocketHandler::fallbackDelay(50), 10);
}

TEST_F(Link, ConfigurationGivesTheAddressThenInitOneSecondLaterAndTheRememberedSignIn) {
    int remembered = 0, forced = 0;
    CoreEvents::configReady().connect(&gs, [&] { ++remembered; });
    CoreEvents::forcedUpdate().connect(&gs, [&] { ++forced; });
    // With "avfd" true in both calls, 1.5 leads to the remembered sign-in and 9.0 to the forced
    // update, so the flag alone forces nothing. The port arrives as text.
    sh.DataSplit(Json::parse(R"({"host_local":"127.0.0.1","port":"3999","av":1.5,"avfd":true})"));
    EXPECT_EQ(link->address.toString(), "ws://127.0.0.1:3999/socket.io/?EIO=4&transport=websocket");
    EXPECT_EQ(remembered, 1);
    EXPECT_EQ(forced, 0);
    EXPECT_TRUE(Engine::get().isInvoking(&sh, "Init"));
    ASSERT_TRUE(gs.config());

    sh.DataSplit(Json::parse(R"({"host_local":"x","port":"1","av":9.0,"avfd":true})"));
    EXPECT_EQ(forced, 1);
    EXPECT_EQ(remembered, 1);  // no sign-in when the update is forced

    // Encryption is switched on first so that the change made by IS_DEV_MODE can be seen.
    sh.isEncrypt = true;
    sh.DataSplit(Json::parse(R"({"IS_DEV_MODE":true})"));
    EXPECT_FALSE(sh.isEncrypt);
}
