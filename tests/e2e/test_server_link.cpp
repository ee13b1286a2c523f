// The server link as the program runs it, against the scripted peer: fetch the
// configuration, connect, sign in, survive a drop and sign in again.
#include <gtest/gtest.h>

#include "Peer.h"
#include "TestEnv.h"
#include "core/CoreEvents.h"
#include "core/GS.h"
#include "core/SocketHandler.h"

namespace {
// Runs the client's socket layer without its screens, once in plain text and once encrypted, and
// checks the requests the peer logged. Road takes the sign-in screen's part: it logs in when the
// configured socket is up, and again when a new login is asked for. A test sets the peer's
// configuration and login reply first, then calls firstFrame to start the sequence.
const QString kKey = "0123456789abcdef0123456789abcdef";
const QString kIv = "fedcba9876543210";

Json loginReply() {
    return Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"tok-9","data":{"_id":"u1","userName":"Asha",
        "chips":1200,"tbid":""}})");
}

// The port is read from the running peer and written as a string, so the peer must already be
// listening.
Json configDoc(const Peer& peer) {
    Json c = Json::object();
    c["host_local"] = "127.0.0.1";
    c["port"] = std::to_string(peer.port());
    c["proto"] = "http";
    return c;
}

// The client's persistent services, with the sign-in screen's part played by seams.
struct Road {
    // Held by reference, so the peer must outlive Road. Among the members below, the socket
    // handler is destroyed before gs.
    Peer& peer;
    GS gs;
    SocketHandler sh;
    QStringList broadcasts;

    Road(Peer& p, bool encrypt) : peer(p) {
        GS::setPlatformReachability(true);
        gs.isReachable = true;
        gs.setBuild(testenv::linkKeys(kKey, kIv));
        gs.session().setState(UIState::Dashboard);
        sh.isEncrypt = encrypt;
        sh._server = 0;
        // All three entries lead to the same peer, so it doesn't matter which one is picked.
        sh._versionUrls = QStringList{peer.configUrl(), peer.configUrl(), peer.configUrl()};
        GS::OnOpenUI().connect(&gs, [this](const QString& s) { broadcasts << s; });
        CoreEvents::configReady().connect(&gs, [this] {
            // The configuration is ready before the socket is, so this checks every 0.1 s.
            // Cancelling before login keeps the first sign-in to a single request.
            Engine::get().invokeRepeating(
                &gs, "poll", 0.1, 0.1,
                [this] {
                    if (!sh.isSocketConnected()) return;
                    Engine::get().cancelInvoke(&gs, "poll");
                    login();
                },
                true);
        });
        CoreEvents::reloginNeeded().connect(&gs, [this] { login(); });
    }
    void login() {
        Json d = Json::object();
        d["mobile"] = "9876543210";
        gs.SocketHandler_OnSocketEmit("GAME_LOGIN", d);
    }
    int logins() { return int(peer.receivedEvents("req", "GAME_LOGIN").size()); }
};
}  // namespace

TEST(ServerLink, StartsSignsInAndSignsInAgainAfterADrop) {
    Peer::Options o;
    // With 300 ms for both interval and timeout, the 1.5 s wait below spans five intervals, enough
    // for an unanswered ping to end the link.
    o.pingIntervalMs = 300;
    o.pingTimeoutMs = 300;
    Peer peer(o);
    ASSERT_TRUE(peer.ok()) << peer.error().toStdString();
    peer.setConfig(configDoc(peer));
    peer.script("GAME_LOGIN", loginReply());
    Road road(peer, false);

    road.sh.firstFrame();
    ASSERT_TRUE(testenv::pumpUntil([&] { return road.gs.session().token() == "tok-9"; }, 10));
    EXPECT_EQ(road.broadcasts, QStringList{"Dashboard"});
    // Several of the peer's ping intervals later the link is still up.
    testenv::pumpFor(1.5);
    EXPECT_TRUE(road.sh.isSocketConnected());
    const Json reqs = peer.receivedEvents("req");
    ASSERT_GE(reqs.size(), 2u);
    EXPECT_EQ(reqs[0]["en"], "GAME_LOGIN");
    EXPECT_EQ(reqs[0]["token"], "");
    EXPECT_EQ(reqs[1]["en"], "getLiveUserCountFromDB");
    EXPECT_EQ(reqs[1]["token"], "tok-9");

    peer.drop("terminate");
    ASSERT_TRUE(testenv::pumpUntil([&] { return road.gs.session().linkDown(); }, 5));
    ASSERT_TRUE(testenv::pumpUntil([&] { return road.logins() == 2; }, 12));
    ASSERT_TRUE(testenv::pumpUntil([&] { return !road.gs.session().linkDown(); }, 5));
    EXPECT_FALSE(road.gs.session().reconnecting());
    // Checked again once the link is up, to catch a duplicate login. The token can't show this,
    // since both replies carry tok-9.
    EXPECT_EQ(road.logins(), 2);
}

TEST(ServerLink, EncryptedConfigurationAndRequestsWithAPlainHeartbeat) {
    Peer::Options o;
    // The peer gets the same key and iv that Road puts in the client's build; the two must match.
    o.key = kKey;
    o.iv = kIv;
    o.encrypt = true;
    Peer peer(o);
    ASSERT_TRUE(peer.ok()) << peer.error().toStdString();
    peer.setConfig(configDoc(peer), "/config", true);
    peer.script("GAME_LOGIN", loginReply());
    Road road(peer, true);

    road.sh.firstFrame();
    ASSERT_TRUE(testenv::pumpUntil([&] { return road.gs.session().token() == "tok-9"; }, 10));
    ASSERT_TRUE(testenv::pumpUntil([&] { return !peer.receivedEvents("hb").empty(); }, 8));
    const Json reqs = peer.receivedEvents("req");
    ASSERT_FALSE(reqs.empty());
    EXPECT_TRUE(reqs[0]["encrypted"].get<bool>());
    const std::string raw = reqs[0]["raw"].get<std::string>();
    // Searching backwards from position 0 makes this a starts-with test. The quote after data
    // shows that the payload travels as a string, not as a readable object.
    EXPECT_EQ(raw.rfind(R"(42["req",{"data":")", 0), 0u) << raw;
    EXPECT_EQ(peer.receivedEvents("hb")[0]["raw"], R"(42["hb",null])");
}
