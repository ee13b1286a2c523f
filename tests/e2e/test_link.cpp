// The WebSocket link against the reference Socket.IO server (tests/peer).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSslConfiguration>
#include <memory>
#include <vector>

#include "Peer.h"
#include "TestEnv.h"
#include "platform/Aes.h"
#include "platform/Engine.h"
#include "platform/HttpClient.h"
#include "platform/SocketIOClient.h"

namespace {

// A client wired to count its local events and collect "res" and "hb".
struct Link {
    std::unique_ptr<SocketIOClient> c = std::make_unique<SocketIOClient>();
    int opens = 0, closes = 0;
    QStringList errors;
    std::vector<Json> res;
    int hbs = 0;

    // The handlers capture `this`, so a Link has to stay where it was built; the tests hold it as
    // a local or behind a unique_ptr. Nothing connects here: a test can still set delays or change
    // the server before it calls open().
    explicit Link(const QString& url) {
        c->setUrl(QUrl(url));
        c->onOpen.connect(nullptr, [this] { ++opens; });
        c->onClose.connect(nullptr, [this] { ++closes; });
        c->onError.connect(nullptr, [this](const QString& e) { errors << e; });
        c->on("res", [this](const Json& j) { res.push_back(j); });
        c->on("hb", [this](const Json&) { ++hbs; });
    }
    // Looks at the present state, not at `opens`. Right after a server drop the client may still
    // count as connected and this would return at once, so wait for the close first.
    bool waitOpen(double timeout = 5) {
        return testenv::pumpUntil([this] { return c->isConnected(); }, timeout);
    }
};

// The check is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
// value. Callers therefore assert ok() again before they use the peer.
std::unique_ptr<Peer> startPeer(int pingIntervalMs = 25000, int pingTimeoutMs = 20000) {
    Peer::Options o;
    o.pingIntervalMs = pingIntervalMs;
    o.pingTimeoutMs = pingTimeoutMs;
    auto p = std::make_unique<Peer>(o);
    EXPECT_TRUE(p->ok()) << p->error().toStdString();
    return p;
}

class LinkTest : public ::testing::Test {
protected:
    std::unique_ptr<Peer> peer;
    // Declared after `peer`, so it is destroyed first: the client goes while its server is still
    // up.
    std::unique_ptr<Link> l;
    // A peer and a client for it, not yet open.
    void start(int pingIntervalMs = 25000, int pingTimeoutMs = 20000) {
        peer = startPeer(pingIntervalMs, pingTimeoutMs);
        // A failed ASSERT leaves only this method, not the test that called it. That is why
        // callers wrap start() and connect() in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(peer->ok());
        l = std::make_unique<Link>(peer->url());
    }
    // The same, connected; optionally with short re-open delays.
    void connect(int pingIntervalMs = 25000, int pingTimeoutMs = 20000, double firstDelay = 1, double capDelay = 5) {
        ASSERT_NO_FATAL_FAILURE(start(pingIntervalMs, pingTimeoutMs));
        // Set before open() so that the first drop already uses these delays.
        l->c->setReconnectDelays(firstDelay, capDelay);
        l->c->open();
        ASSERT_TRUE(l->waitOpen());
    }
};

// The text frames the client sent, as the server logged them, oldest first. The leading digits are
// the Engine.IO packet type and then the Socket.IO one: "40" joins the namespace, "41" leaves it,
// "42" carries an event, while a bare "3" is a pong and a bare "1" a close.
std::vector<std::string> rawFrames(Peer& peer) {
    std::vector<std::string> out;
    for (const auto& e : peer.received()) out.push_back(e["raw"].get<std::string>());
    return out;
}

// Compares whole frames, so counting "1" does not also count "41".
int count(const std::vector<std::string>& v, const std::string& s) { return int(std::count(v.begin(), v.end(), s)); }

TEST_F(LinkTest, ConnectsJoinsTheNamespaceAndOutlivesShortPingIntervals) {
    ASSERT_NO_FATAL_FAILURE(start(150, 100));
    EXPECT_FALSE(l->c->isConnected());
    l->c->open();
    ASSERT_TRUE(l->waitOpen());
    EXPECT_EQ(l->opens, 1);
    EXPECT_FALSE(l->c->sessionId().isEmpty());

    // The link would count as dead after 150 + 100 ms without a ping, so staying up for 1.5 s
    // shows that arriving pings keep extending the allowance.
    testenv::pumpFor(1.5);  // ten ping rounds
    EXPECT_TRUE(l->c->isConnected());
    EXPECT_EQ(l->closes, 0);
    EXPECT_TRUE(l->errors.isEmpty()) << l->errors.join("; ").toStdString();
    const auto frames = rawFrames(*peer);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front(), "40");
    // About ten pongs are due in 1.5 s at 150 ms each; asking for six leaves room for a slow
    // machine.
    EXPECT_GE(count(frames, "3"), 6);
    const Json st = peer->state();
    // One connection in total, and that one still joined: the link did not drop and quietly come
    // back.
    EXPECT_EQ(st["connections"], 1);
    EXPECT_EQ(st["connected"], 1);
}

TEST_F(LinkTest, LargeRepliesArriveAndTheNextRequestIsAnsweredWithinASecond) {
    ASSERT_NO_FATAL_FAILURE(connect());
    // A long history or rules list: one frame well past any socket read chunk.
    for (std::size_t size : {70000u, 3u * 1024 * 1024}) {
        SCOPED_TRACE(size);
        // Each size starts from an empty list, so the waits below can count one reply and then
        // two.
        l->res.clear();
        const Json big = {{"en", "userGameHistory"}, {"status", "success"}, {"data", std::string(size, 'h')}};
        peer->script("userGameHistory", big, 0, std::nullopt, 1);
        peer->script("UC", Json{{"en", "UC"}, {"status", "success"}}, 0, std::nullopt, 1);
        Json env;
        env["en"] = "userGameHistory";
        l->c->emitEvent("req", env);
        ASSERT_TRUE(testenv::pumpUntil([&] { return l->res.size() == 1; }, 5));
        EXPECT_EQ(l->res[0]["data"].get_ref<const std::string&>().size(), size);
        // Timed from after the large reply was delivered, so this measures whether handling it
        // left the link slow, not how long the transfer took.
        QElapsedTimer t;
        t.start();
        env["en"] = "UC";
        l->c->emitEvent("req", env);
        ASSERT_TRUE(testenv::pumpUntil([&] { return l->res.size() == 2; }, 1.0));
        EXPECT_LT(t.elapsed(), 1000);
    }
    EXPECT_EQ(l->closes, 0);
}

TEST_F(LinkTest, BackoffGrowsWhileEveryLinkDropsRightAfterItsJoinAndResetsOnARealReply) {
    ASSERT_NO_FATAL_FAILURE(connect(25000, 20000, 0.2, 1.6));
    // Seconds from a server drop until the client is joined again. The wait needs `opens` to grow
    // as well, because isConnected() can still be true just after the drop, before the client has
    // noticed it.
    auto gapAfterDrop = [&] {
        const int before = l->opens;
        QElapsedTimer t;
        t.start();
        peer->drop("terminate");
        EXPECT_TRUE(testenv::pumpUntil([&] { return l->opens > before && l->c->isConnected(); }, 5));
        return t.elapsed() / 1000.0;
    };
    std::vector<double> gaps;
    for (int i = 0; i < 4; ++i) gaps.push_back(gapAfterDrop());
    // 0.2, 0.4, 0.8, 1.6 s, each within a jitter of 20%.
    EXPECT_LT(gaps[0], 0.6);
    // The fourth delay is at least 1.6 * 0.8 = 1.28 s. Had a mere join reset the backoff, it would
    // have stayed near 0.2 s.
    EXPECT_GT(gaps[3], 1.2) << gaps[0] << " " << gaps[1] << " " << gaps[2] << " " << gaps[3];
    // An event from the server is what resets the backoff. The next drop is then followed by the
    // first delay again, at most 0.24 s plus the time to connect; at the cap it would take 1.28 s
    // or more and miss the 0.6 s limit.
    peer->push({{"en", "UC"}, {"status", "success"}});
    ASSERT_TRUE(testenv::pumpUntil([&] { return !l->res.empty(); }));
    EXPECT_LT(gapAfterDrop(), 0.6);
}

TEST_F(LinkTest, RequestAndRepliesRoundTripInOrderOnTheFrameLoop) {
    ASSERT_NO_FATAL_FAILURE(connect());
    // One request answered by two events, which must reach the handler in this order.
    const Json replies = Json::array({{{"en", "GAME_LOGIN"}, {"data", {{"_id", "u1"}, {"chips", 1250.5}}}},
                                      {{"en", "UCash"}, {"data", {{"cash", 10}}}}});
    peer->script("GAME_LOGIN", replies);

    Json env;
    env["en"] = "GAME_LOGIN";
    env["did"] = "dev-7";
    env["token"] = "";
    // "z" stands before "a" on purpose: the raw frame compared below shows that keys go out in the
    // order they were inserted, not sorted.
    env["data"] = {{"mobile", "9800000000"}, {"z", 1}, {"a", 2}};
    l->c->emitEvent("req", env);
    l->c->emitEvent("hb", Json());
    ASSERT_TRUE(testenv::pumpUntil([&] { return l->res.size() == 2 && l->hbs == 1; }));
    EXPECT_EQ(l->res[0], replies[0]);
    EXPECT_EQ(l->res[1], replies[1]);

    const auto reqs = peer->receivedEvents("req", "GAME_LOGIN");
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0]["raw"],
              R"(42["req",{"en":"GAME_LOGIN","did":"dev-7","token":"","data":{"mobile":"9800000000","z":1,"a":2}}])");
    // An event with no payload still sends an explicit null as its argument.
    EXPECT_EQ(peer->receivedEvents("hb")[0]["raw"], R"(42["hb",null])");

    // A burst of pushes arrives whole and in order, but only when the engine ticks.
    for (int i = 0; i < 30; ++i) peer->push({{"en", "seq"}, {"data", {{"i", i}}}});
    // 32 is the two login replies plus the 30 pushes, which is why the check below starts at index
    // 2.
    testenv::pumpUntil([&] { return l->res.size() == 32; });
    ASSERT_EQ(l->res.size(), 32u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(l->res[2 + i]["data"]["i"], i);

    // Socket traffic alone, with the engine standing still, raises nothing.
    peer->script("LATE", Json{{"en", "late"}}, 200);
    // The reply is held back 200 ms, so it reaches the socket well within the 600 ms in which only
    // Qt's events are processed.
    l->c->emitEvent("req", {{"en", "LATE"}});
    QElapsedTimer wall;
    wall.start();
    while (wall.elapsed() < 600) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(l->res.size(), 32u) << "handlers run from the frame update, not from the socket";
    // A single tick is enough to deliver what the socket has already received.
    Engine::get().tick(0.016);
    ASSERT_EQ(l->res.size(), 33u);
    EXPECT_EQ(l->res.back()["en"], "late");
}

TEST_F(LinkTest, EmitWhileNotConnectedIsDropped) {
    ASSERT_NO_FATAL_FAILURE(start());
    l->c->emitEvent("req", {{"en", "before"}});
    l->c->open();
    // The handshake cannot have finished yet, since no events were processed after open(). This
    // covers the connecting state, and the emit above covers the state before open().
    l->c->emitEvent("req", {{"en", "connecting"}});
    ASSERT_TRUE(l->waitOpen());
    l->c->emitEvent("req", {{"en", "after"}});
    // One request is enough to wait for: frames on a link arrive in order, so an earlier emit that
    // had been queued would have come in ahead of "after".
    testenv::pumpUntil([&] { return peer->receivedEvents("req").size() >= 1; });
    const auto reqs = peer->receivedEvents("req");
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0]["en"], "after");
}

TEST_F(LinkTest, ReopensAfterEveryKindOfServerDrop) {
    ASSERT_NO_FATAL_FAILURE(connect());
    // Counts the opens so far, the first connect included. Before each drop there has been one
    // close fewer, so the drop must bring `closes` up to this same number.
    int expectedOpens = 1;
    for (const char* how : {"close", "disconnect", "terminate"}) {
        SCOPED_TRACE(how);
        const QString before = l->c->sessionId();
        peer->drop(how);
        ASSERT_TRUE(testenv::pumpUntil([&] { return l->closes == expectedOpens; }));
        EXPECT_FALSE(l->c->isConnected());
        // A drop by the server is not a close by the caller: isClosed() stays false, and the
        // client goes on to re-open.
        EXPECT_FALSE(l->c->isClosed());
        ASSERT_TRUE(l->waitOpen(4)) << "first re-open is about 1 s after the drop";
        ++expectedOpens;
        EXPECT_EQ(l->opens, expectedOpens);
        EXPECT_EQ(l->closes, expectedOpens - 1) << "one close per drop";
        // Each connection gets a session id of its own; an unchanged one would mean that the old
        // link was still in use.
        EXPECT_NE(l->c->sessionId(), before);
    }
    // The first connection plus one for each of the three kinds of drop.
    EXPECT_EQ(peer->state()["connections"], 4);
    // The re-opened link carries traffic.
    peer->push({{"en", "again"}});
    ASSERT_TRUE(testenv::pumpUntil([&] { return !l->res.empty(); }));
}

TEST_F(LinkTest, SilentServerIsADeadLinkOnTheEngineClock) {
    ASSERT_NO_FATAL_FAILURE(connect(400, 200));
    peer->silence();
    // The machine "sleeps": the engine clock jumps with no socket traffic.
    // The last ping came at most one interval ago, so 0.1 s is inside the allowance.
    Engine::get().advance(0.1);
    EXPECT_TRUE(l->c->isConnected());
    EXPECT_EQ(l->closes, 0);
    // At least 0.7 s have now passed since the last ping, beyond the 0.4 s interval plus the 0.2 s
    // timeout.
    Engine::get().advance(0.6);
    EXPECT_FALSE(l->c->isConnected());
    EXPECT_EQ(l->closes, 1);

    peer->silence(false);
    ASSERT_TRUE(l->waitOpen(4));
    EXPECT_EQ(l->opens, 2);
}

TEST_F(LinkTest, CloseSendsGoodbyeAndStopsReopening) {
    ASSERT_NO_FATAL_FAILURE(connect(25000, 20000, 0.1, 0.2));
    l->c->close();
    EXPECT_TRUE(l->c->isClosed());
    EXPECT_FALSE(l->c->isConnected());
    EXPECT_EQ(l->closes, 1);
    EXPECT_TRUE(l->c->sessionId().isEmpty());
    // Five times the 0.2 s cap, so a re-open that had not been cancelled would show up as a second
    // connection.
    testenv::pumpFor(1.0);
    auto frames = rawFrames(*peer);
    ASSERT_GE(frames.size(), 3u);
    // The order matters: the namespace is left first, then the transport is closed.
    EXPECT_EQ(frames[frames.size() - 2], "41");
    EXPECT_EQ(frames.back(), "1");
    EXPECT_EQ(peer->state()["connections"], 1);
    EXPECT_EQ(l->closes, 1);

    // close() while waiting to re-open after a drop cancels the re-open.
    l->c->open();
    ASSERT_TRUE(l->waitOpen());
    peer->drop();
    // Waits until the client has noticed the drop, so that the close() below meets it between two
    // attempts and not on a live link.
    ASSERT_TRUE(testenv::pumpUntil([&] { return l->closes == 2; }));
    l->c->close();
    EXPECT_EQ(l->closes, 2) << "the drop was already reported";
    testenv::pumpFor(1.0);
    EXPECT_FALSE(l->c->isConnected());
    EXPECT_EQ(peer->state()["connections"], 2);
}

TEST_F(LinkTest, CloseSoftLetsTheServerEndTheLinkAndReopens) {
    ASSERT_NO_FATAL_FAILURE(connect());
    l->c->closeSoft();
    // The client stops counting as connected at once, although the socket is still open; so the
    // emit below is dropped. The close is reported later, when the server ends the link.
    EXPECT_FALSE(l->c->isConnected());
    l->c->emitEvent("req", {{"en", "lost"}});
    ASSERT_TRUE(testenv::pumpUntil([&] { return l->closes == 1; }));
    // Unlike close(), this leaves the client wanting a link, so it re-opens by itself.
    EXPECT_FALSE(l->c->isClosed());
    ASSERT_TRUE(l->waitOpen(4));
    const auto frames = rawFrames(*peer);
    EXPECT_EQ(count(frames, "41"), 1);
    EXPECT_EQ(count(frames, "1"), 1);
    EXPECT_TRUE(peer->receivedEvents("req").empty());
}

TEST_F(LinkTest, RefusedNamespaceIsAnErrorAndNotRetriedInATightLoop) {
    ASSERT_NO_FATAL_FAILURE(start());
    peer->refuse(true, "Not authorized");
    l->c->open();
    ASSERT_TRUE(testenv::pumpUntil([&] { return !l->errors.isEmpty(); }));
    EXPECT_TRUE(l->errors.front().contains("Not authorized")) << l->errors.front().toStdString();
    EXPECT_EQ(l->opens, 0);
    EXPECT_EQ(l->closes, 0) << "the link never came up";
    // Long enough for a retry after a delay of about a second to show up as a second connection.
    testenv::pumpFor(3.0);
    EXPECT_EQ(peer->state()["connections"], 1) << "next try waits for the capped delay";
    EXPECT_EQ(l->errors.size(), 1);

    peer->refuse(false);
    l->c->open();  // an explicit open does not wait for the backoff
    ASSERT_TRUE(l->waitOpen());
}

TEST_F(LinkTest, OutageWithFailedAttemptsReportsOneCloseAndComesBack) {
    ASSERT_NO_FATAL_FAILURE(connect(25000, 20000, 0.2, 0.4));
    // With delays of about 0.2 s and then 0.4 s, several attempts fall inside the outage. They add
    // errors but no further close, because no link was up to be lost.
    peer->restart(1500);
    ASSERT_TRUE(testenv::pumpUntil([&] { return l->closes == 1; }));
    ASSERT_TRUE(l->waitOpen(6));
    EXPECT_EQ(l->closes, 1);
    EXPECT_EQ(l->opens, 2);
    EXPECT_GE(l->errors.size(), 2) << "each refused attempt is an error";
}

TEST(Link, UnreachableServerKeepsRetryingUntilClosed) {
    int port = 0;
    {
        auto peer = startPeer();
        ASSERT_TRUE(peer->ok());
        // A port that was just in use and is now free makes the connection fail at once, so the
        // times measured below are almost purely the delays.
        port = peer->port();
    }  // nothing listens there now
    Link l(QStringLiteral("ws://127.0.0.1:%1/socket.io/?EIO=4&transport=websocket").arg(port));
    std::vector<double> failedAt;
    // A second handler beside the one in Link, to note the engine time of each failure. Five
    // failures give the four gaps compared below.
    l.c->onError.connect(nullptr, [&](const QString&) { failedAt.push_back(Engine::get().realTime()); });
    l.c->setReconnectDelays(0.2, 0.8);
    l.c->open();
    ASSERT_TRUE(testenv::pumpUntil([&] { return failedAt.size() >= 5; }, 8));
    EXPECT_EQ(l.closes, 0);
    // Refused at once, so the gaps are the backoff: doubling to the cap, jittered by at most a fifth.
    const double base[] = {0.2, 0.4, 0.8, 0.8};
    for (int i = 0; i < 4; ++i) {
        const double gap = failedAt[i + 1] - failedAt[i];
        // For the first gap the bounds are 0.2 * 0.8 - 0.02 = 0.14 s and 0.2 * 1.2 + 0.25 = 0.49
        // s. The upper slack is wider because the attempt itself and the frame step add time.
        EXPECT_GE(gap, base[i] * 0.8 - 0.02) << i;
        EXPECT_LE(gap, base[i] * 1.2 + 0.25) << i;
    }
    l.c->close();
    const auto n = l.errors.size();
    testenv::pumpFor(0.6);
    EXPECT_EQ(l.errors.size(), n);
}

TEST_F(LinkTest, MalformedServerFramesAreDroppedWithoutHarm) {
    ASSERT_NO_FATAL_FAILURE(connect());
    // Valid JSON, but nested 5000 arrays deep, which a parser that recurses without a limit could
    // overflow the stack on.
    const QString deep = "42[\"res\"," + QString(5000, '[') + QString(5000, ']') + "]";
    for (const QString& f : {QString("42[\"res\","), QString("bAQID"), QString("9"), QString(""), QString("0{}"),
                             QString("44{}"), QString("42[\"res\"]x"), QString("451-[\"res\",{}]"), QString("43[1]"),
                             QString("42/other,[\"res\",{}]"), deep})
        peer->pushFrame(f);
    // A good event sent last marks the end: frames arrive in order, so a single entry in `res`
    // shows that none of the odd ones before it reached the handler.
    peer->push({{"en", "fine"}});
    ASSERT_TRUE(testenv::pumpUntil([&] { return !l->res.empty(); }));
    EXPECT_EQ(l->res.size(), 1u);
    EXPECT_EQ(l->res[0]["en"], "fine");
    EXPECT_TRUE(l->c->isConnected());
    EXPECT_EQ(l->closes, 0);
}

// The peer's AES envelope and configuration agree with our own AES layer.
TEST(Link, PeerSpeaksTheEncryptedEnvelope) {
    Peer::Options o;
    o.key = "0123456789abcdef0123456789abcdef";
    o.iv = "fedcba9876543210";
    o.encrypt = true;
    Peer peer(o);
    ASSERT_TRUE(peer.ok()) << peer.error().toStdString();
    const Json doc = {{"host_local", "127.0.0.1"}, {"port", "3000"}, {"proto", "http"}, {"av", 2}};
    peer.setConfig(doc, "/cfg");
    QObject owner;
    HttpResult got;
    bool done = false;
    HttpClient::get().getText(&owner, peer.configUrl("/cfg"), [&](const HttpResult& r) {
        got = r;
        done = true;
    });
    ASSERT_TRUE(testenv::pumpUntil([&] { return done; }));
    ASSERT_TRUE(got.ok) << got.error.toStdString();
    // The body arrives still encrypted, as the HTTP client does not decode it. Decrypting it with
    // the same key and IV has to give the exact text of the document.
    EXPECT_EQ(Aes::decrypt(QString::fromUtf8(got.body), o.key, o.iv), qs(doc.dump()));

    const Json reply = {{"en", "GAME_LOGIN"}, {"data", {{"token", "t-1"}}}};
    peer.script("GAME_LOGIN", reply);
    Link l(peer.url());
    l.c->open();
    ASSERT_TRUE(l.waitOpen());
    const Json env = {{"en", "GAME_LOGIN"}, {"did", "d"}, {"token", ""}, {"data", {{"mobile", "98"}}}};
    // The whole envelope, event name included, is encrypted into a single "data" string, so the
    // peer must decrypt it before it can match the script for GAME_LOGIN.
    l.c->emitEvent("req", {{"data", ss(Aes::encrypt(qs(env.dump()), o.key, o.iv))}});
    ASSERT_TRUE(testenv::pumpUntil([&] { return !l.res.empty(); }));
    const auto reqs = peer.receivedEvents("req", "GAME_LOGIN");
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0]["encrypted"], true);
    EXPECT_EQ(reqs[0]["data"], env["data"]);
    ASSERT_TRUE(l.res[0].contains("data") && l.res[0]["data"].is_string());
    EXPECT_EQ(parseJson(ss(Aes::decrypt(qs(l.res[0]["data"].get<std::string>()), o.key, o.iv))), reply);
}

// wss:// checks the server's certificate as the platform does: an unknown
// authority is refused, a trusted one connects.
TEST(Link, SecureLinkChecksTheCertificate) {
    Peer::Options o;
    o.tls = true;
    Peer peer(o);
    ASSERT_TRUE(peer.ok()) << peer.error().toStdString();
    ASSERT_FALSE(Peer::testCa().isNull());
    {
        Link l(peer.url());
        l.c->open();
        ASSERT_TRUE(testenv::pumpUntil([&] { return !l.errors.isEmpty(); }));
        EXPECT_EQ(l.opens, 0);
        // The TLS handshake fails first, so the server never counts a Socket.IO connection.
        EXPECT_EQ(peer.state()["connections"], 0);
        l.c->close();
    }
    struct TrustTestCa {
        // Initialised before the constructor body runs, so it keeps the configuration as it was
        // without the test authority.
        const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
        TrustTestCa() {
            QSslConfiguration trusting = before;
            trusting.addCaCertificate(Peer::testCa());
            QSslConfiguration::setDefaultConfiguration(trusting);
        }
        // The default configuration holds for the whole process; without this, later tests would
        // trust the test authority too. `trust` is declared before the second Link, so it is
        // restored after that Link is gone.
        ~TrustTestCa() { QSslConfiguration::setDefaultConfiguration(before); }
    } trust;
    Link l(peer.url());
    l.c->open();
    EXPECT_TRUE(l.waitOpen()) << l.errors.join("; ").toStdString();
    peer.push({{"en", "secure"}});
    EXPECT_TRUE(testenv::pumpUntil([&] { return !l.res.empty(); }));
}

// Destruction and close() from every state and from inside the client's own callbacks.
TEST(Link, DestructionAndCloseAreSafeInEveryState) {
    auto peer = startPeer();
    ASSERT_TRUE(peer->ok());
    enum class When { Connecting, Open, Reopening, InOpen, InRes, InClose, CloseInOpen, CloseInRes };
    for (When w : {When::Connecting, When::Open, When::Reopening, When::InOpen, When::InRes, When::InClose,
                   When::CloseInOpen, When::CloseInRes}) {
        SCOPED_TRACE(int(w));
        // The peer is shared by all the cases and its count keeps growing, so each case compares
        // with its own start.
        const int connectionsBefore = peer->state()["connections"].get<int>();
        auto* c = new SocketIOClient;
        // Turns null when the client is deleted. Once end() may have run, test this before
        // touching `c`, which would then dangle.
        QPointer<SocketIOClient> alive(c);
        c->setUrl(QUrl(peer->url()));
        c->setReconnectDelays(0.3, 0.3);
        int after = 0;  // callbacks that ran after the one that ended the client
        const bool destroy = w != When::CloseInOpen && w != When::CloseInRes;
        // Ends the client in the way the case asks for. In the In... and CloseIn... cases it runs
        // inside one of the client's own callbacks, so the client must survive being deleted or
        // closed while it is still raising that event.
        auto end = [&] {
            if (destroy) delete c;
            else c->close();
        };
        c->onOpen.connect(nullptr, [&] {
            if (w == When::InOpen || w == When::CloseInOpen) end();
        });
        c->onClose.connect(nullptr, [&] {
            if (w == When::InClose) end();
        });
        c->on("res", [&](const Json&) {
            if (w == When::InRes || w == When::CloseInRes) end();
        });
        // Registered after the handler that ends the client, so for the same event it comes second
        // and must no longer run.
        c->on("res", [&](const Json&) {
            if (w == When::InRes || w == When::CloseInRes) ++after;
        });
        c->open();
        switch (w) {
            case When::Connecting:
                end();
                break;
            case When::Open:
                ASSERT_TRUE(testenv::pumpUntil([&] { return c->isConnected(); }));
                end();
                break;
            case When::Reopening:
                ASSERT_TRUE(testenv::pumpUntil([&] { return c->isConnected(); }));
                peer->drop();
                // The link is down and the next attempt waits 0.3 s, so end() falls while a
                // re-open is pending.
                ASSERT_TRUE(testenv::pumpUntil([&] { return !c->isConnected(); }));
                end();
                break;
            case When::InOpen:
            case When::CloseInOpen:
                testenv::pumpUntil([&] { return !alive || c->isClosed(); });
                break;
            case When::InRes:
            case When::CloseInRes:
                ASSERT_TRUE(testenv::pumpUntil([&] { return c->isConnected(); }));
                peer->push({{"en", "a"}});
                // A second event, probably waiting behind the first when the client ends; it must
                // not be delivered either.
                peer->push({{"en", "b"}});
                testenv::pumpUntil([&] { return !alive || c->isClosed(); });
                break;
            case When::InClose:
                ASSERT_TRUE(testenv::pumpUntil([&] { return c->isConnected(); }));
                peer->drop();
                testenv::pumpUntil([&] { return !alive; });
                break;
        }
        // Also catches a case whose wait above ran out, since those waits are not asserted
        // themselves.
        EXPECT_EQ(bool(alive), !destroy);
        if (alive) {
            EXPECT_TRUE(c->isClosed());
            delete c;
        }
        EXPECT_EQ(after, 0);
        // Nothing re-opens afterwards and the server sees the link end.
        testenv::pumpFor(0.8);
        const Json st = peer->state();
        EXPECT_EQ(st["connected"], 0);
        // At most one, not exactly one: a client ended while connecting may be gone before the
        // server counts it.
        EXPECT_LE(st["connections"].get<int>() - connectionsBefore, 1);
    }
}

}  // namespace
