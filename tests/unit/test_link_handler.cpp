// The server link on the test clock, with a scripted link in place of the socket.
#include <gtest/gtest.h>

#include "CoreLink.h"
#include "core/CoreEvents.h"
#include "core/GS.h"
#include "core/SocketHandler.h"
#include "platform/Aes.h"
#include "platform/AppSettings.h"
#include "platform/Engine.h"

namespace {
const QString kKey = "0123456789abcdef0123456789abcdef";
const QString kIv = "fedcba9876543210";

struct Link : ::testing::Test, CoreLink {
    int logins = 0;

    Link() : CoreLink(false) {}
    void SetUp() override {
        GS::setPlatformReachability(true);
        gs.isReachable = true;
        gs.EncKeyString = kKey;
        gs.EncIvString = kIv;
        gs.currentState = UIState::Dashboard;
        CoreEvents::reloginNeeded().connect(&gs, [this] { ++logins; });
        sh.Init();
    }
    void advance(double s) { Engine::get().advance(s); }
};
}  // namespace

TEST_F(Link, RequestEnvelopeKeysInOrderWithEmptyTokenBeforeLogin) {
    link->up();
    gs.SocketHandler_OnSocketEmit("getLiveUserCountFromDB", Json::array());
    ASSERT_EQ(link->sent.size(), 1u);
    EXPECT_EQ(link->sent[0].event, "req");
    const std::string wire = link->sent[0].data.dump();
    EXPECT_EQ(wire.rfind(R"({"en":"getLiveUserCountFromDB","did":")", 0), 0u) << wire;
    EXPECT_NE(wire.find(R"(","token":"","data":[]})"), std::string::npos) << wire;
}

TEST_F(Link, EncryptedRequestsWrapTheCompactEnvelopeButNotTheHeartbeat) {
    sh.isEncrypt = true;
    link->up();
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

    advance(4.05);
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
    const std::string deep =
        R"({"en":"UC","status":"ok","data":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    Json frame = Json::object();
    frame["data"] = ss(Aes::encrypt(qs(deep), kKey, kIv));
    Json got;
    EXPECT_FALSE(sh.decodeResponse(frame, &got));
    const QByteArray body =
        Aes::encrypt(qs(R"({"socketURL":)" + std::string(100000, '[') + std::string(100000, ']') + "}"), kKey, kIv)
            .toUtf8();
    EXPECT_FALSE(sh.configFromBody(body, &got));
}

TEST_F(Link, HeartbeatFirstAtFourSecondsThenEveryThreeWhileConnectedAndOnline) {
    link->up();
    advance(3.9);
    EXPECT_EQ(link->count("hb"), 0);
    advance(0.2);
    EXPECT_EQ(link->count("hb"), 1);
    advance(3.0);
    EXPECT_EQ(link->count("hb"), 2);
    EXPECT_EQ(sh.pingMissCounter, 1);  // no "hb" came back for the first
    link->deliver("hb", Json());
    advance(3.0);
    EXPECT_EQ(link->count("hb"), 3);
    EXPECT_EQ(sh.pingMissCounter, 0);

    GS::setPlatformReachability(false);  // offline: no heartbeat
    advance(10);
    const int offline = link->count("hb");
    advance(10);
    EXPECT_EQ(link->count("hb"), offline);
}

TEST_F(Link, ErrorThenCloseStartOneReconnectThatReLogsInOnceTheLinkIsBack) {
    link->up();
    link->drop();  // error and close
    EXPECT_TRUE(gs.isSocketDisconnect);
    Engine::get().tick(0.016);
    EXPECT_TRUE(gs.onceTry);
    EXPECT_TRUE(Engine::get().isRunning(&sh, "reconnect"));
    advance(1.05);
    EXPECT_EQ(link->opens, 2);  // Init's open and one Connect
    advance(3.0);
    EXPECT_EQ(link->opens, 3);
    EXPECT_EQ(logins, 0);
    link->up();
    advance(3.1);
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(gs.isReloginCalled);
    // The login reply clears the flags.
    gs.SocketHandler_OnSocketResponse(Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"t","data":{}})"));
    EXPECT_FALSE(gs.isSocketDisconnect);
    EXPECT_FALSE(gs.onceTry);
    EXPECT_FALSE(gs.isReloginCalled);
}

TEST_F(Link, NetworkOffForTenSecondsReconnectsWithinThreeSecondsOfItsReturn) {
    link->up();
    GS::setPlatformReachability(false);
    link->drop();
    advance(10);
    EXPECT_EQ(link->opens, 1);  // nothing tried while offline
    GS::setPlatformReachability(true);
    link->connected = true;  // the socket comes back by itself
    advance(3.0);
    EXPECT_EQ(logins, 1);
}

TEST_F(Link, NoReLoginAtTheSignInScreen) {
    gs.currentState = UIState::Login;
    link->up();
    link->drop();
    advance(0.1);
    link->connected = true;
    advance(2);
    EXPECT_EQ(logins, 0);
    EXPECT_FALSE(gs.isSocketDisconnect);
    EXPECT_FALSE(gs.onceTry);
    EXPECT_FALSE(gs.isReloginCalled);
}

TEST_F(Link, DropDuringReLoginLeadsToANewRoutineAndANewLogin) {
    link->up();
    link->drop();
    advance(0.1);
    link->connected = true;
    advance(1.5);
    ASSERT_EQ(logins, 1);
    ASSERT_TRUE(gs.isReloginCalled);
    link->drop();  // the login reply will never come
    advance(0.1);
    EXPECT_TRUE(gs.onceTry);
    link->connected = true;
    advance(1.5);
    EXPECT_EQ(logins, 2);
}

TEST_F(Link, BlockedLinkNeverReconnects) {
    link->up();
    gs.SocketHandler_OnSocketResponse(
        Json::parse(R"({"en":"BlockUserByAdmin","status":"success","message":"You are blocked","data":{}})"));
    EXPECT_TRUE(gs.onceTry);
    EXPECT_EQ(link->softCloses, 1);
    link->drop();
    advance(10);
    EXPECT_EQ(link->opens, 1);
    EXPECT_EQ(logins, 0);
}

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
    sh.DataSplit(Json::parse(R"({"host_local":"127.0.0.1","port":"3999","av":1.5,"avfd":true})"));
    EXPECT_EQ(link->address.toString(), "ws://127.0.0.1:3999/socket.io/?EIO=4&transport=websocket");
    EXPECT_EQ(remembered, 1);
    EXPECT_EQ(forced, 0);
    EXPECT_TRUE(Engine::get().isInvoking(&sh, "Init"));
    ASSERT_TRUE(gs._config);

    sh.DataSplit(Json::parse(R"({"host_local":"x","port":"1","av":9.0,"avfd":true})"));
    EXPECT_EQ(forced, 1);
    EXPECT_EQ(remembered, 1);  // no sign-in when the update is forced

    sh.isEncrypt = true;
    sh.DataSplit(Json::parse(R"({"IS_DEV_MODE":true})"));
    EXPECT_FALSE(sh.isEncrypt);
}
