// The WebSocket layer against a local server that writes raw bytes: the
// upgrade checks, framing, control frames, and what the client writes back.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <string>
#include <vector>

#include "TestEnv.h"
#include "platform/WebSocketLink.h"

namespace {

// Checks a WebSocketLink from the other end of a real loopback socket. RawServer records what the
// client writes, and the tests answer the upgrade by hand, then send frames built by frame() and
// header(). clientFrames() turns the recorded bytes back into opcodes and payloads for comparison.
// The first test runs a table of server streams against a paced link that it pumps itself; the
// second leaves the link to the event loop and follows one close handshake. In both, the request
// must have arrived before the server can answer, since the accept key is computed from it.
QByteArray frame(int opcode, const QByteArray& payload, bool fin = true, int flags = 0) {
    QByteArray f;
    // Only the low byte is kept, so kMasked (0x100) drops out here and shows up solely in the
    // length byte, while 0x40 lands in the reserved bits.
    f += char((fin ? 0x80 : 0) | flags | opcode);
    const auto n = payload.size();
    const char mask = (flags & 0x100) ? char(0x80) : char(0);
    // The length takes the shortest form that holds it, high byte first: 5 is one byte, 300
    // becomes 126, 0x01, 0x2C, and from 65536 on it is 127 and eight bytes.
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

// Client frames as the server reads them: opcode and unmasked payload; -1 for an unmasked frame.
std::vector<std::pair<int, std::string>> clientFrames(QByteArray in) {
    // Works on its own copy of the bytes, so callers can decode the same growing buffer again on
    // every poll.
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
            // Folds in the eight bytes from the highest down: a length ending in 01 11 70 gives
            // 70000.
            for (int i = 2; i < 10; ++i) len = (len << 8) | quint8(in[i]);
            at = 10;
        }
        const QByteArray key = masked ? in.mid(at, 4) : QByteArray();
        if (masked) at += 4;
        // A payload still on its way ends the loop, so a frame is counted only once it is whole.
        if (in.size() < at + len) break;
        QByteArray body = in.mid(at, len);
        // The four key bytes repeat over the payload; an unmasked body skips the loop and stays as
        // it came.
        for (int i = 0; masked && i < body.size(); ++i) body[i] = char(body[i] ^ key[i & 3]);
        out.emplace_back(masked ? op : -1, body.toStdString());
        in.remove(0, at + len);
    }
    return out;
}

// The handlers capture `this`, so a RawServer must stay where it was built. `peer` is null until a
// client connects and belongs to `server`.
struct RawServer {
    QTcpServer server;
    QTcpSocket* peer = nullptr;
    QByteArray got;  // everything the client wrote
    RawServer() {
        // No port is given, so the system picks a free one and url() reads it back.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            peer = server.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this] { got += peer->readAll(); });
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/socket.io/?EIO=4").arg(server.serverPort())); }
    // The blank line ends the HTTP headers. Once this returns true, `peer` is set and the whole
    // request is in `got`.
    bool requested() {
        return testenv::pumpUntil([this] { return got.contains("\r\n\r\n"); }, 5);
    }
    // The WebSocket standard's proof of the upgrade: SHA-1 over the client's key and a fixed GUID,
    // in base64. The 19 is the length of the header name with its colon and space.
    QByteArray acceptFor(const QByteArray& request) const {
        const int at = request.indexOf("Sec-WebSocket-Key: ") + 19;
        const QByteArray key = request.mid(at, request.indexOf("\r\n", at) - at);
        return QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
            .toBase64();
    }
    // What the client wrote after its upgrade request.
    QByteArray frames() const { return got.mid(got.indexOf("\r\n\r\n") + 4); }
};

enum class Answer { Upgrade, WrongKey, NotSwitching };

// Fields left out of a row mean a good upgrade, a link that stays up and no client frames. A
// non-zero `code` also switches on the checks of the error text and the reason.
struct Case {
    const char* name;
    std::vector<QByteArray> chunks;  // written after the upgrade answer, each on its own
    std::vector<std::string> texts;  // messages the client hands on, in order
    const char* error = "";  // part of the error text; empty: none, or the link stays up
    int code = 0;  // close code when the link ended; 0: it stays up
    std::vector<std::pair<int, std::string>> written = {};  // client frames after the upgrade
    Answer answer = Answer::Upgrade;
    bool byteByByte = false;
    const char* reason = "";
};

// The expected close payloads are the code in two bytes, high byte first: 03 EA is 1002, 03 F1 is
// 1009. 1005 and 1006 are never sent: they stand for a close frame without a code and for a link
// that ended without one. The two oversize rows both announce 17 MiB, one in a single header, the
// other as 9 MiB plus 8 MiB of fragments.
TEST(WebSocketLink, FramesFromARawServer) {
    // Over 125 bytes, so its frame uses the two-byte length.
    const QByteArray big(300, 'b');
    const Case cases[] = {
        {"texts in one write, after the upgrade answer",
         {frame(1, "42[\"a\"]") + frame(1, "") + frame(1, big)},
         {"42[\"a\"]", "", big.toStdString()}},
        {"fragmented text", {frame(1, "42[\"a\",", false), frame(0, "1", false), frame(0, "]")}, {"42[\"a\",1]"}},
        {"ping between fragments is answered",
         {frame(1, "ab", false) + frame(9, "p") + frame(0, "cd")},
         {"abcd"},
         "",
         0,
         {{10, "p"}}},
        {"binary dropped", {frame(2, "\x01\x02") + frame(2, "x", false) + frame(0, "y") + frame(1, "t")}, {"t"}},
        {"split byte by byte",
         {frame(1, "one") + frame(1, big) + frame(9, "")},
         {"one", big.toStdString()},
         "",
         0,
         {{10, ""}},
         Answer::Upgrade,
         true},
        {"close with code and reason",
         {frame(1, "last") + frame(8, "\x03\xe9going")},
         {"last"},
         "",
         1001,
         {{8, "\x03\xe9"}},
         Answer::Upgrade,
         false,
         "going"},
        {"close without a code", {frame(8, "")}, {}, "", 1005, {{8, ""}}},
        {"masked server frame", {frame(1, "m", true, kMasked)}, {}, "masked", 1002, {{8, "\x03\xea"}}},
        {"reserved bits", {frame(1, "r", true, 0x40)}, {}, "reserved", 1002, {{8, "\x03\xea"}}},
        {"unknown opcode", {frame(3, "u")}, {}, "opcode", 1002, {{8, "\x03\xea"}}},
        {"control frame over 125 bytes", {frame(9, QByteArray(126, 'p'))}, {}, "125", 1002, {{8, "\x03\xea"}}},
        {"fragmented control frame", {frame(9, "p", false)}, {}, "fragmented", 1002, {{8, "\x03\xea"}}},
        {"continuation without a message", {frame(0, "c")}, {}, "continuation", 1002, {{8, "\x03\xea"}}},
        {"a new message inside a fragmented one",
         {frame(1, "a", false) + frame(1, "b")},
         {},
         "inside",
         1002,
         {{8, "\x03\xea"}}},
        {"oversize refused from its header", {header(1, 17u << 20)}, {}, "too large", 1009, {{8, "\x03\xf1"}}},
        {"oversize across fragments",
         {frame(1, QByteArray(9 << 20, 'f'), false), header(0, 8u << 20)},
         {},
         "too large",
         1009,
         {{8, "\x03\xf1"}}},
        {"bad accept key", {}, {}, "Accept", 1006, {}, Answer::WrongKey},
        {"no 101", {}, {}, "refused", 1006, {}, Answer::NotSwitching},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawServer server;
        WebSocketLink link;
        link.setPaced(true);  // as the Socket.IO client runs it: read once per pump
        std::vector<std::string> texts;
        bool connected = false, ended = false;
        link.onConnected = [&] { connected = true; };
        link.onText = [&](std::string_view t) { texts.emplace_back(t); };
        link.onDisconnected = [&] { ended = true; };
        link.open(server.url());
        // Stops the whole test on failure, because without a request there is no `peer` to write
        // to.
        ASSERT_TRUE(server.requested());
        const QByteArray request = server.got;
        EXPECT_TRUE(request.startsWith("GET /socket.io/?EIO=4 HTTP/1.1\r\n")) << request.toStdString();
        EXPECT_TRUE(request.contains("\r\nSec-WebSocket-Version: 13\r\n"));
        const QByteArray accept =
            c.answer == Answer::WrongKey ? QByteArray("AAAAAAAAAAAAAAAAAAAAAAAAAAA=") : server.acceptFor(request);
        const QByteArray status =
            c.answer == Answer::NotSwitching ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 101 Switching Protocols\r\n";
        QByteArray bytes =
            status + "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " + accept + "\r\n\r\n";
        // The first chunk shares a write with the upgrade answer, so frames can arrive right
        // behind the headers and must not be lost with them.
        bytes += c.chunks.empty() ? QByteArray() : c.chunks.front();
        std::vector<QByteArray> writes = {bytes};
        for (std::size_t i = 1; i < c.chunks.size(); ++i) writes.push_back(c.chunks[i]);
        // Only the first write is split and the others are discarded, so a byteByByte row has to
        // put all its frames in one chunk.
        if (c.byteByByte) {
            const QByteArray all = writes.front();
            writes.clear();
            for (char b : all) writes.emplace_back(1, b);
        }
        for (const QByteArray& w : writes) {
            server.peer->write(w);
            server.peer->flush();
            // One pump after each write, so each byte of a split frame meets the parser alone.
            testenv::pumpUntil(
                [&] {
                    link.pump();
                    return server.peer->bytesToWrite() == 0;
                },
                5);
            // An empty write buffer only means the bytes left the server; this gives them time to
            // reach the client before the next pump.
            testenv::pumpFor(0.002);
            link.pump();
        }
        // A row with a close code waits for the end alone; the others wait until the expected
        // texts and client frames are there. On a timeout the checks below report what is missing.
        testenv::pumpUntil(
            [&] {
                link.pump();
                return ended || (!c.code && texts.size() >= c.texts.size() &&
                                 clientFrames(server.frames()).size() >= c.written.size());
            },
            5);
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(connected, c.answer == Answer::Upgrade);
        EXPECT_EQ(ended, c.code != 0);
        if (c.code) {
            EXPECT_EQ(link.closeCode(), c.code);
            EXPECT_TRUE(link.errorString().contains(QLatin1String(c.error))) << link.errorString().toStdString();
            // contains() is true for an empty string, so this line is what catches an error text
            // on a row that expects none.
            EXPECT_EQ(link.errorString().isEmpty(), std::string(c.error).empty()) << link.errorString().toStdString();
            EXPECT_EQ(link.closeReason().toStdString(), c.reason);
        }
        if (connected) {
            // Leaves time for surplus frames, which the comparison would otherwise miss.
            testenv::pumpFor(0.05);
            EXPECT_EQ(clientFrames(server.frames()), c.written);
        }
    }
}

TEST(WebSocketLink, ClientFramesAreMaskedAndTheCloseHandshakeEndsTheLink) {
    RawServer server;
    WebSocketLink link;
    bool ended = false;
    link.onDisconnected = [&] { ended = true; };
    link.open(server.url());
    ASSERT_TRUE(server.requested());
    // Header names and the upgrade value are case-insensitive and Connection is a list, so this
    // differently written answer must be accepted too.
    server.peer->write(
        "HTTP/1.1 101 Switching Protocols\r\nupgrade: WebSocket\r\nConnection: keep-alive, Upgrade\r\n"
        "Sec-WebSocket-Accept: " +
        server.acceptFor(server.got) + "\r\n\r\n");
    ASSERT_TRUE(testenv::pumpUntil([&] { return link.isOpen(); }, 5));
    // With the 12 and 200 byte texts, 70000 bytes makes the client use each of the three length
    // forms.
    const std::string long70k(70000, 'L');
    for (const std::string& t : {std::string("42[\"req\",{}]"), std::string(200, 'M'), long70k}) link.sendText(t);
    link.close(1000, "bye");
    ASSERT_TRUE(testenv::pumpUntil([&] { return clientFrames(server.frames()).size() == 4; }, 5));
    // clientFrames() reports -1 for an unmasked frame, so equality also proves the masking. The
    // close payload is 1000 (03 E8) and the reason; its literal is split because the `b` of "bye"
    // would be read as another hex digit.
    const std::vector<std::pair<int, std::string>> want = {{1, "42[\"req\",{}]"},
                                                           {1, std::string(200, 'M')},
                                                           {1, long70k},
                                                           {8,
                                                            "\x03\xe8"
                                                            "bye"}};
    EXPECT_EQ(clientFrames(server.frames()), want);
    link.sendText("after close");  // dropped
    EXPECT_FALSE(ended) << "the server's answer ends it";
    server.peer->write(frame(8, "\x03\xe8"));
    ASSERT_TRUE(testenv::pumpUntil([&] { return ended; }, 5));
    EXPECT_EQ(link.closeCode(), 1000);
    EXPECT_TRUE(link.errorString().isEmpty()) << link.errorString().toStdString();
    // Still the three texts and one close: the late text was not sent, and the server's close drew
    // no second one.
    EXPECT_EQ(clientFrames(server.frames()).size(), 4u);
    // The server never closes the socket itself, so leaving the connected state shows that the
    // client did.
    EXPECT_TRUE(testenv::pumpUntil([&] { return server.peer->state() != QAbstractSocket::ConnectedState; }, 5));
}

}  // namespace
