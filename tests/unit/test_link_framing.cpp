// The link against a local server that writes raw bytes: the upgrade checks,
// framing, control frames, close codes, UTF-8, and what the client writes back.
// Each case answers the upgrade, opens Engine.IO and joins the namespace, then
// writes its own bytes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>

#include "TestEnv.h"
#include "platform/Engine.h"
#include "platform/SocketIOClient.h"

namespace {

QByteArray frame(int opcode, const QByteArray& payload, bool fin = true, int flags = 0) {
    QByteArray f;
    f += char((fin ? 0x80 : 0) | (flags & 0x70) | opcode);
    const auto n = payload.size();
    const char mask = (flags & 0x100) ? char(0x80) : char(0);
    if (n < 126) {
        f += char(mask | char(n));
    } else if (n < 65536) {
        f += char(mask | 126);
        f += char(n >> 8);
        f += char(n & 0xFF);
    } else {
        f += char(mask | 127);
        for (int shift = 56; shift >= 0; shift -= 8) f += char((quint64(n) >> shift) & 0xFF);
    }
    if (mask) f += QByteArray(4, '\0');  // a zero mask leaves the payload as it is
    return f + payload;
}
constexpr int kMasked = 0x100;  // frame(): set the mask bit, as no server may

// A frame header announcing `length` bytes that never follow.
QByteArray header(int opcode, quint64 length) {
    QByteArray f;
    f += char(0x80 | opcode);
    f += char(127);
    for (int shift = 56; shift >= 0; shift -= 8) f += char((length >> shift) & 0xFF);
    return f;
}

QByteArray event(const QByteArray& data) { return frame(1, "42[\"res\"," + data + "]"); }
QByteArray closeFrame(int code, const QByteArray& reason = {}) {
    return frame(8, QByteArray(1, char(code >> 8)) + char(code & 0xFF) + reason);
}

// Client frames as the server reads them: opcode and unmasked payload; -1 for an unmasked frame.
std::vector<std::pair<int, std::string>> clientFrames(QByteArray in) {
    std::vector<std::pair<int, std::string>> out;
    while (in.size() >= 2) {
        const int op = in[0] & 0x0F;
        const bool masked = in[1] & 0x80;
        qint64 len = in[1] & 0x7F;
        int at = 2;
        if (len == 126) {
            len = (quint8(in[2]) << 8) | quint8(in[3]);
            at = 4;
        } else if (len == 127) {
            len = 0;
            for (int i = 2; i < 10; ++i) len = (len << 8) | quint8(in[i]);
            at = 10;
        }
        const QByteArray key = masked ? in.mid(at, 4) : QByteArray();
        if (masked) at += 4;
        if (in.size() < at + len) break;
        QByteArray body = in.mid(at, len);
        for (int i = 0; masked && i < body.size(); ++i) body[i] = char(body[i] ^ key[i & 3]);
        out.emplace_back(masked ? op : -1, body.toStdString());
        in.remove(0, at + len);
    }
    return out;
}

// The close code in the client's close frame; 0 when it wrote none.
int closeCodeWritten(const std::vector<std::pair<int, std::string>>& frames) {
    for (const auto& [op, body] : frames)
        if (op == 8) return body.size() >= 2 ? (quint8(body[0]) << 8) | quint8(body[1]) : 1005;
    return 0;
}

struct RawServer {
    QTcpServer server;
    QTcpSocket* peer = nullptr;
    QByteArray got;  // everything the client wrote on its latest connection
    std::vector<double> connectedAt;  // seconds since the server started
    QElapsedTimer clock;
    bool reading = true;
    RawServer() {
        clock.start();
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            peer = server.nextPendingConnection();
            got.clear();
            connectedAt.push_back(clock.elapsed() / 1000.0);
            if (!reading) {
                peer->setReadBufferSize(1);
                return;
            }
            QObject::connect(peer, &QTcpSocket::readyRead, [this, p = peer] {
                if (p == peer) got += p->readAll();
            });
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/socket.io/").arg(server.serverPort())); }
    bool requested() {
        return testenv::pumpUntil([this] { return got.contains("\r\n\r\n"); }, 5);
    }
    static QByteArray acceptFor(const QByteArray& request) {
        const int at = request.indexOf("Sec-WebSocket-Key: ") + 19;
        const QByteArray key = request.mid(at, request.indexOf("\r\n", at) - at);
        return QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
            .toBase64();
    }
    // What the client wrote after its upgrade request.
    QByteArray frames() const { return got.mid(got.indexOf("\r\n\r\n") + 4); }
    void write(const QByteArray& bytes) {
        peer->write(bytes);
        peer->flush();
    }
};

const QByteArray kEngineOpen =
    frame(1, R"(0{"sid":"s1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})") +
    frame(1, R"(40{"sid":"n1"})");

enum class Answer { Upgrade, WrongKey, NotSwitching, WrongThenRightKey, Folded, BareLineFeeds };

QByteArray upgradeAnswer(Answer a, const QByteArray& request) {
    const QByteArray key = RawServer::acceptFor(request);
    switch (a) {
        case Answer::Upgrade:
            return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Accept: " +
                   key + "\r\n\r\n";
        case Answer::WrongKey:
            return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Accept: AAAAAAAAAAAAAAAAAAAAAAAAAAA=\r\n\r\n";
        case Answer::NotSwitching:
            return "HTTP/1.1 200 OK\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " + key +
                   "\r\n\r\n";
        case Answer::WrongThenRightKey:
            return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Accept: AAAAAAAAAAAAAAAAAAAAAAAAAAA=\r\nSec-WebSocket-Accept: " +
                   key + "\r\n\r\n";
        case Answer::Folded:
            return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Accept: AAAA\r\n " +
                   key + "\r\n\r\n";
        case Answer::BareLineFeeds:
            return "HTTP/1.1 101 Switching Protocols\nUpgrade: websocket\nConnection: Upgrade\n"
                   "Sec-WebSocket-Accept: " +
                   key + "\n\n";
    }
    return {};
}

// A client that counts its events and keeps each "res" argument as text.
struct Client {
    SocketIOClient c;
    std::vector<std::string> res;
    QStringList errors;
    int opens = 0, closes = 0;
    explicit Client(const QUrl& url, double reopenDelay = 30) {
        c.setUrl(url);
        c.setReconnectDelays(reopenDelay, reopenDelay);
        c.setConnectTimeout(3);
        c.on("res", [this](const Json& j) { res.push_back(j.dump()); });
        c.onOpen.connect(nullptr, [this] { ++opens; });
        c.onClose.connect(nullptr, [this] { ++closes; });
        c.onError.connect(nullptr, [this](const QString& e) { errors << e; });
    }
    bool ended() const { return closes > 0 || !errors.isEmpty(); }
};

struct Case {
    const char* name;
    std::vector<QByteArray> chunks;  // written after the namespace reply, each on its own
    std::vector<std::string> res;  // "res" arguments delivered, in order
    int code = 0;  // close code the client writes when the link ends; 0: the link stays up
    bool error = false;  // the end is reported as an error
    std::vector<std::pair<int, std::string>> control = {};  // pings and pongs the client writes
    Answer answer = Answer::Upgrade;
    bool byteByByte = false;
};

TEST(LinkFraming, FramesFromARawServer) {
    const QByteArray big = "\"" + QByteArray(300, 'b') + "\"";
    const std::string bigText = big.toStdString();
    const Case cases[] = {
        {"events in one write", {event("1") + event("{\"a\":[2]}") + event(big)}, {"1", R"({"a":[2]})", bigText}},
        {"fragmented text",
         {frame(1, "42[\"res\",", false), frame(0, "{\"x\"", false), frame(0, ":1}]")},
         {R"({"x":1})"}},
        {"ping between fragments is answered",
         {frame(1, "42[\"res\",", false) + frame(9, "p") + frame(0, "5]")},
         {"5"},
         0,
         false,
         {{10, "p"}}},
        {"binary dropped", {frame(2, "\x01\x02") + frame(2, "x", false) + frame(0, "y") + event("7")}, {"7"}},
        {"split byte by byte",
         {event("\"one\"") + event(big) + frame(9, "")},
         {"\"one\"", bigText},
         0,
         false,
         {{10, ""}},
         Answer::Upgrade,
         true},
        {"text in UTF-8 of several widths", {event("\"अर्जुन ਗੁਰਪ੍ਰੀਤ €😀\"")}, {"\"अर्जुन ਗੁਰਪ੍ਰੀਤ €😀\""}},
        {"close with code and reason", {event("9") + closeFrame(1001, "going")}, {"9"}, 1001},
        {"close without a code", {frame(8, "")}, {}, 1000},
        // No server may mask its frames; Qt's reader unmasks them rather than end the link.
        {"masked server frame", {frame(1, "42[\"res\",3]", true, kMasked)}, {"3"}},
        {"reserved bits", {frame(1, "r", true, 0x40)}, {}, 1002, true},
        {"unknown opcode", {frame(3, "u")}, {}, 1002, true},
        {"control frame over 125 bytes", {frame(9, QByteArray(126, 'p'))}, {}, 1002, true},
        {"fragmented control frame", {frame(9, "p", false)}, {}, 1002, true},
        {"continuation without a message", {frame(0, "c")}, {}, 1002, true},
        {"a new message inside a fragmented one", {frame(1, "a", false) + frame(1, "b")}, {}, 1002, true},
        {"text that is not UTF-8", {frame(1, "42[\"res\",\"\xc3\x28\"]")}, {}, 1007, true},
        {"close reason that is not UTF-8", {closeFrame(1000, "\xff\xfe")}, {}, 1007, true},
        {"close code 999", {closeFrame(999)}, {}, 1002, true},
        {"close code 1005 sent", {closeFrame(1005)}, {}, 1002, true},
        {"close code 1006 sent", {closeFrame(1006)}, {}, 1002, true},
        {"close with a one-byte body", {frame(8, "\x03")}, {}, 1002, true},
        {"oversize refused from its header", {header(1, 17u << 20)}, {}, 1009, true},
        {"oversize across fragments",
         {frame(1, QByteArray(9 << 20, 'f'), false), frame(0, QByteArray(8 << 20, 'g'))},
         {},
         1009,
         true},
        {"bad accept key", {}, {}, 0, true, {}, Answer::WrongKey},
        {"no 101", {}, {}, 0, true, {}, Answer::NotSwitching},
        {"a wrong then a right accept key", {}, {}, 0, true, {}, Answer::WrongThenRightKey},
        {"accept key folded over two lines", {}, {}, 0, true, {}, Answer::Folded},
        // Qt's reader waits for a line end it never gets: refused at the connect time-out.
        {"bare line feeds in the answer", {}, {}, 0, true, {}, Answer::BareLineFeeds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawServer server;
        Client client(server.url());
        client.c.open();
        ASSERT_TRUE(server.requested());
        const QByteArray request = server.got;
        EXPECT_TRUE(request.startsWith("GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\n"))
            << request.toStdString();
        EXPECT_TRUE(request.contains("\r\nSec-WebSocket-Version: 13\r\n"));
        const bool upgrades = c.answer == Answer::Upgrade;
        QByteArray first = upgradeAnswer(c.answer, request);
        if (upgrades) first += kEngineOpen;
        std::vector<QByteArray> writes = {first};
        for (const QByteArray& chunk : c.chunks) writes.push_back(chunk);
        if (c.byteByByte) {
            std::vector<QByteArray> bytes = {writes.front()};
            for (std::size_t i = 1; i < writes.size(); ++i)
                for (char b : writes[i]) bytes.emplace_back(1, b);
            writes = bytes;
        }
        QElapsedTimer answered;
        answered.start();
        for (std::size_t i = 0; i < writes.size(); ++i) {
            server.write(writes[i]);
            if (i == 0 && upgrades) {
                ASSERT_TRUE(testenv::pumpUntil([&] { return client.c.isConnected(); }, 5));
            }
            // Each piece of a split frame meets the client alone.
            testenv::pumpUntil([&] { return server.peer->bytesToWrite() == 0; }, 5);
            testenv::pumpFor(0.002);
        }
        const auto written = [&] { return clientFrames(server.frames()); };
        testenv::pumpUntil(
            [&] {
                if (c.code) return closeCodeWritten(written()) != 0 && client.ended();
                if (!upgrades) return client.ended();
                return client.res.size() >= c.res.size();
            },
            5);
        testenv::pumpFor(0.05);
        EXPECT_EQ(client.res, c.res);
        EXPECT_EQ(client.opens, upgrades ? 1 : 0);
        EXPECT_EQ(client.ended(), c.code != 0 || !upgrades);
        EXPECT_EQ(!client.errors.isEmpty(), c.error) << client.errors.join("; ").toStdString();
        // A refused answer is refused at once, or at the latest at the connect time-out.
        if (!upgrades) {
            EXPECT_LT(answered.elapsed(), c.answer == Answer::BareLineFeeds ? 4000 : 1500);
        }
        EXPECT_EQ(closeCodeWritten(written()), c.code);
        std::vector<std::pair<int, std::string>> control;
        for (const auto& f : written())
            if (f.first == 9 || f.first == 10) {
                control.push_back(f);
            }
        EXPECT_EQ(control, c.control);
        if (upgrades) {
            for (const auto& f : written()) EXPECT_NE(f.first, -1) << "every client frame is masked";
        }
    }
}

// A link ended for a message over the cap, a flood of events faster than the
// frame loop takes them, or a server that stopped reading, is re-opened after
// the back-off, not at once.
TEST(LinkFraming, AnEndedLinkReopensOnlyAfterTheBackoff) {
    enum class End { Oversize, Flood, Stall };
    struct Kind {
        const char* name;
        End end;
        bool reads;
    } const kinds[] = {{"oversize", End::Oversize, true},
                       {"flood", End::Flood, true},
                       {"server stops reading", End::Stall, false}};
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        RawServer server;
        server.reading = k.reads;
        Client client(server.url(), 1.0);
        // A flood: the first event's handler holds the frame loop while the rest pours in.
        bool holding = false;
        if (k.end == End::Flood)
            client.c.on("res", [&](const Json&) {
                if (std::exchange(holding, true)) return;
                QElapsedTimer held;
                held.start();
                while (!client.ended() && held.elapsed() < 10000) QCoreApplication::processEvents();
            });
        client.c.open();
        if (k.reads) {
            ASSERT_TRUE(server.requested());
            server.write(upgradeAnswer(Answer::Upgrade, server.got) + kEngineOpen);
        } else {
            // Nothing the client writes is read: answer from the key seen in the first bytes.
            ASSERT_TRUE(testenv::pumpUntil([&] { return server.peer && server.peer->bytesAvailable() > 0; }, 5));
            server.peer->setReadBufferSize(0);
            testenv::pumpUntil([&] { return server.peer->peek(4096).contains("\r\n\r\n"); }, 5);
            const QByteArray request = server.peer->read(server.peer->peek(4096).indexOf("\r\n\r\n") + 4);
            server.peer->setReadBufferSize(1);
            server.write(upgradeAnswer(Answer::Upgrade, request) + kEngineOpen);
        }
        ASSERT_TRUE(testenv::pumpUntil([&] { return client.c.isConnected(); }, 5));
        QElapsedTimer t;
        t.start();
        if (k.end == End::Oversize) {
            server.write(header(1, 17u << 20));
        } else if (k.end == End::Flood) {
            // 72 MB of events of 64 kB each, past the 64 MiB of undelivered events the client keeps.
            const QByteArray one = event("\"" + QByteArray(64 * 1000, 'f') + "\"");
            QByteArray all;
            for (int i = 0; i < 1125; ++i) all += one;
            server.write(all);
        } else {
            // Requests of 900 kB each, well past what the kernel holds for a peer that reads nothing.
            const Json big = std::string(900 * 1000, 'q');
            for (int i = 0; i < 200 && client.c.isConnected(); ++i) {
                client.c.emitEvent("req", big);
                testenv::pumpFor(0.001);
            }
        }
        ASSERT_TRUE(testenv::pumpUntil([&] { return client.ended(); }, 10));
        const double endedAt = server.clock.elapsed() / 1000.0;
        EXPECT_LT(t.elapsed(), 3000);
        ASSERT_TRUE(testenv::pumpUntil([&] { return server.connectedAt.size() == 2; }, 5));
        // The back-off starts at 1 s with a jitter of 20 %.
        EXPECT_GE(server.connectedAt[1] - endedAt, 0.75);
    }
}

// close() while the link is still connecting ends that attempt quietly: no
// close or error is reported for a link that never came up, nothing re-opens,
// and a later open() connects as a first one does.
TEST(LinkFraming, CloseWhileConnectingEndsTheAttemptOnce) {
    RawServer server;
    Client client(server.url(), 0.1);
    client.c.open();
    ASSERT_TRUE(server.requested());
    client.c.close();
    EXPECT_TRUE(client.c.isClosed());
    testenv::pumpFor(0.5);
    EXPECT_EQ(client.closes, 0);
    EXPECT_TRUE(client.errors.isEmpty()) << client.errors.join("; ").toStdString();
    EXPECT_EQ(server.connectedAt.size(), 1u);
    client.c.open();
    ASSERT_TRUE(testenv::pumpUntil([&] { return server.connectedAt.size() == 2 && server.requested(); }, 5));
    server.write(upgradeAnswer(Answer::Upgrade, server.got) + kEngineOpen);
    ASSERT_TRUE(testenv::pumpUntil([&] { return client.c.isConnected(); }, 5));
    EXPECT_EQ(client.opens, 1);
}

// Opens the client's link to the server and answers up to the namespace.
void join(RawServer& server, Client& client) {
    client.c.open();
    ASSERT_TRUE(server.requested());
    server.write(upgradeAnswer(Answer::Upgrade, server.got) + kEngineOpen);
    ASSERT_TRUE(testenv::pumpUntil([&] { return client.c.isConnected(); }, 5));
}

// The descriptors of every socket the process holds.
std::vector<int> sockets() {
    std::vector<int> out;
    for (const QString& name : QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::System | QDir::Files)) {
        const int fd = name.toInt();
        struct stat st {};
        if (fstat(fd, &st) == 0 && S_ISSOCK(st.st_mode)) out.push_back(fd);
    }
    return out;
}

// Every descriptor the process holds for a socket is closed on exec, so a
// program started from the client (a browser for a link) does not keep the
// game's link open after the client lets it go.
TEST(LinkFraming, EverySocketIsClosedOnExec) {
    RawServer server;
    Client client(server.url());
    ASSERT_NO_FATAL_FAILURE(join(server, client));
    const std::vector<int> fds = sockets();
    for (int fd : fds) EXPECT_TRUE(fcntl(fd, F_GETFD) & FD_CLOEXEC) << "socket descriptor " << fd;
    EXPECT_GE(fds.size(), 2u);  // the server's listening socket and the link at least
}

// The client's descriptor of the connection whose local port is `port`; -1 when there is none.
int socketOnPort(quint16 port) {
    for (int fd : sockets()) {
        sockaddr_in a{};
        socklen_t n = sizeof a;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) == 0 && a.sin_family == AF_INET &&
            ntohs(a.sin_port) == port)
            return fd;
    }
    return -1;
}

// Events that come in a burst are read in batches: the socket only turns
// readable once many bytes wait, and each frame turn reads what is left before
// it delivers, so an event that waits in the socket at a turn is delivered in
// that turn, in order. A turn without a burst ends the batching.
TEST(LinkFraming, ABurstIsReadInBatchesWithoutHoldingAnEventPastATurn) {
    RawServer server;
    Client client(server.url());
    ASSERT_NO_FATAL_FAILURE(join(server, client));
    const int fd = socketOnPort(server.peer->peerPort());
    ASSERT_GE(fd, 0);
    const auto lowWater = [fd] {
        int v = 0;
        socklen_t n = sizeof v;
        return getsockopt(fd, SOL_SOCKET, SO_RCVLOWAT, &v, &n) == 0 ? v : -1;
    };
    const auto waiting = [fd] {
        int v = 0;
        return ioctl(fd, FIONREAD, &v) == 0 ? v : -1;
    };
    // The socket's events without a frame turn: what arrives is read, nothing is delivered.
    const auto readOnly = [](double seconds) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < seconds * 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    auto& engine = Engine::get();
    std::vector<std::string> want;
    QByteArray burst;
    for (int i = 0; i < 200; ++i) {
        burst += event(QByteArray::number(i));
        want.push_back(std::to_string(i));
    }
    server.write(burst);
    readOnly(0.1);
    EXPECT_EQ(lowWater(), 1);
    engine.tick(0.016);
    EXPECT_EQ(client.res, want);
    EXPECT_GT(lowWater(), 1) << "a burst starts batching";

    // An event below the low-water mark waits in the socket until the next turn, which delivers it.
    server.write(event("200"));
    readOnly(0.05);
    EXPECT_GT(waiting(), 0);
    engine.tick(0.016);
    want.push_back("200");
    EXPECT_EQ(client.res, want);
    EXPECT_EQ(waiting(), 0);
    EXPECT_EQ(lowWater(), 1) << "a turn without a burst ends the batching";

    // Back to reading each event as it comes.
    server.write(event("201"));
    want.push_back("201");
    ASSERT_TRUE(testenv::pumpUntil([&] { return client.res.size() == want.size(); }, 2));
    EXPECT_EQ(client.res, want);
    EXPECT_EQ(lowWater(), 1);
    EXPECT_EQ(client.opens, 1);
    EXPECT_FALSE(client.ended());
}

}  // namespace
