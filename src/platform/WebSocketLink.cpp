/*
 * Runs a client WebSocket from the TCP connect to the closing handshake, over a QSslSocket for wss
 * or, for ws, a raw descriptor taken over from a connected QTcpSocket. open() leads to
 * startUpgrade(); arriving bytes go through readAndParse() into one buffer, which readUpgrade()
 * and then readFrames() consume. Outgoing frames pass through writeFrame() and writeRaw(), with
 * unsent_ holding what the descriptor had no room for. state_ decides which step may run, and
 * finish() reports the end to the owner. Callbacks may delete the link, so the parsing code checks
 * a QPointer after them.
 */
#include "platform/WebSocketLink.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QSslSocket>
#include <QTcpSocket>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/Engine.h"

Q_LOGGING_CATEGORY(lcWs, "kestrow.websocket", QtInfoMsg)

namespace {
// The server's upgrade answer is a few hundred bytes; more is not a WebSocket server.
constexpr std::size_t kMaxUpgradeHeader = 8 * 1024;
// Most read at once; a busy link reads the rest on the next pump, so a flood
// reaches the handlers a frame's worth at a time. Past a burst, the buffer
// shrinks back to this.
constexpr std::size_t kMaxRead = 1024 * 1024;
// An emptied receive buffer above this size is freed, and so is the string that joins fragments;
// smaller ones are kept for reuse.
constexpr std::size_t kKeepBuffer = 2 * 1024 * 1024;
// Free room asked of the buffer before each read.
constexpr std::size_t kReadChunk = 64 * 1024;
// Fixed by the WebSocket standard: the server appends it to the client's key before hashing, and
// readUpgrade() repeats that to check the answer.
constexpr std::string_view kGuid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}
// A comma-separated header value holds `token`, in any case.
bool hasToken(std::string_view value, std::string_view token) {
    // For "keep-alive, Upgrade" the first turn compares keep-alive and the second, after trimming,
    // matches upgrade. Whole items are compared, so part of a longer word does not count.
    while (!value.empty()) {
        const std::size_t comma = value.find(',');
        if (equalsNoCase(trim(value.substr(0, comma)), token)) return true;
        if (comma == std::string_view::npos) break;
        value.remove_prefix(comma + 1);
    }
    return false;
}
// The kernel's generator: OpenSSL's would map and seed its whole random
// machinery (about 2 MiB resident) for a handshake key and frame masks.
void randomBytes(unsigned char* out, int n) {
    // The last word is cut to the bytes still wanted, so n need not be a multiple of four.
    for (int i = 0; i < n; i += 4) {
        const quint32 word = QRandomGenerator::system()->generate();
        std::memcpy(out + i, &word, std::size_t(std::min(4, n - i)));
    }
}
}  // namespace

WebSocketLink::WebSocketLink(QObject* parent) : QObject(parent) {}

WebSocketLink::~WebSocketLink() {
    if (sock_) {
        // The signals are cut first, so abort() cannot call back into a link that is being
        // destroyed.
        QObject::disconnect(sock_, nullptr, this, nullptr);
        sock_->abort();
    }
    closeDescriptor();
}

// Drops the raw descriptor with its notifiers and unsent output, without touching state_ or
// telling the owner. The notifiers are disabled before the close, because the system may give the
// same number to another socket. With fd_ back at -1, a repeated call closes nothing.
void WebSocketLink::closeDescriptor() {
    // This may run inside a notifier's own signal: they go later, disabled.
    for (QSocketNotifier* n : {readable_, writable_})
        if (n) {
            n->setEnabled(false);
            n->deleteLater();
        }
    readable_ = writable_ = nullptr;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    unsent_.clear();
    paused_ = false;
}

// Starts afresh on the same object: an earlier connection is dropped without a callback, and the
// parser, fragment and close fields are reset. The receive buffer itself is kept; only its offsets
// return to 0.
void WebSocketLink::open(const QUrl& url) {
    if (sock_) {
        QObject::disconnect(sock_, nullptr, this, nullptr);
        sock_->abort();
        sock_->deleteLater();
        sock_ = nullptr;
    }
    closeDescriptor();
    url_ = url;
    len_ = pos_ = 0;
    message_.clear();
    fragOpcode_ = 0;
    fragSize_ = 0;
    closeSent_ = false;
    broken_ = false;
    closeCode_ = CloseAbnormal;
    closeReason_.clear();
    error_.clear();
    const QString scheme = url.scheme();
    const bool secure = scheme == QLatin1String("wss");
    if (!secure && scheme != QLatin1String("ws")) {
        // fail() ignores a link that is Done, so the state is set first and the error gets
        // reported. The owner's onDisconnected then runs before open() returns.
        state_ = State::Connecting;
        fail(QStringLiteral("unsupported scheme: %1").arg(scheme), CloseAbnormal);
        return;
    }
    state_ = State::Connecting;
    const quint16 port = quint16(url.port(secure ? 443 : 80));
    if (secure) {
        auto* s = new QSslSocket(this);
        sock_ = s;
        QObject::connect(s, &QSslSocket::encrypted, this, [this] { startUpgrade(); });
        QObject::connect(s, &QSslSocket::sslErrors, this, [](const QList<QSslError>& errors) {
            // Not ignored: the handshake fails and the error follows.
            for (const auto& e : errors) qCWarning(lcWs) << "TLS:" << e.errorString();
        });
    } else {
        sock_ = new QTcpSocket(this);
        QObject::connect(sock_, &QTcpSocket::connected, this, [this] {
            takeDescriptor();
            startUpgrade();
        });
    }
    // On a plain connection takeDescriptor() cuts these signals again; they stay in use for TLS,
    // for a failed connect and when the descriptor could not be duplicated.
    QObject::connect(sock_, &QTcpSocket::readyRead, this, [this] { readAndParse(); });
    // One drop can raise both this signal and errorOccurred. The first to reach finish() wins,
    // since that sets Done and cuts the connections.
    QObject::connect(sock_, &QTcpSocket::disconnected, this, [this] {
        if (state_ == State::Done) return;
        if (state_ != State::Closing && error_.isEmpty())
            error_ = QStringLiteral("the remote host closed the connection");
        finish();
    });
    QObject::connect(sock_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        if (state_ == State::Done) return;
        // The server ending TCP after our close frame is the normal end of a closing handshake.
        if (!(state_ == State::Closing && e == QAbstractSocket::RemoteHostClosedError)) error_ = sock_->errorString();
        finish();
    });
    if (secure) static_cast<QSslSocket*>(sock_)->connectToHostEncrypted(url.host(), port);
    else sock_->connectToHost(url.host(), port);
}

// The connected plain socket's descriptor becomes the link's own: one read
// takes everything waiting, and reading can pause between pumps, neither of
// which QTcpSocket offers.
void WebSocketLink::takeDescriptor() {
    if (state_ != State::Connecting || !sock_) return;
    sock_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // A duplicate shares the open connection and its nonblocking mode, which readSome() and
    // sendNow() need in order to get EAGAIN instead of waiting. The upgrade request has not been
    // sent yet, so no answer to it can be sitting in QTcpSocket's own buffer.
    const int fd = ::dup(int(sock_->socketDescriptor()));
    if (fd < 0) return;  // stays on QTcpSocket
    QObject::disconnect(sock_, nullptr, this, nullptr);
    sock_->abort();  // closes its own descriptor only; the connection stays with ours
    // This runs inside the socket's own connected signal, so it must not be deleted at once.
    sock_->deleteLater();
    sock_ = nullptr;
    fd_ = fd;
    readable_ = new QSocketNotifier(qintptr(fd_), QSocketNotifier::Read, this);
    QObject::connect(readable_, &QSocketNotifier::activated, this, [this] {
        if (paced_ && !detached_) {
            // Until the next pump(): a busy link is read once a frame, not per packet.
            readable_->setEnabled(false);
            paused_ = true;
        }
        if (readAndParse() == 0 && paused_ && readable_) {
            paused_ = false;
            readable_->setEnabled(true);
        }
    });
    writable_ = new QSocketNotifier(qintptr(fd_), QSocketNotifier::Write, this);
    // An idle socket is nearly always writable and would keep firing, so this notifier is on only
    // while unsent_ holds bytes.
    writable_->setEnabled(false);
    QObject::connect(writable_, &QSocketNotifier::activated, this, [this] { sendQueued(); });
}

void WebSocketLink::pump() {
    // The read itself waits for the event loop, so links read what arrived by
    // the same moment, in the order it arrived, as unpaced ones do.
    if (!paused_ || !readable_) return;
    // Cleared here, so further calls do nothing until the read notifier pauses again.
    paused_ = false;
    readable_->setEnabled(true);
}

// Keeps bytes in order across both transports. If the socket takes 400 of 1000 bytes, the other
// 600 go to unsent_, and a following frame is queued behind them without trying the socket, as it
// would otherwise land in the middle of the first.
void WebSocketLink::writeRaw(const char* data, std::size_t size) {
    if (sock_) {
        sock_->write(data, qint64(size));
        return;
    }
    if (fd_ < 0) return;
    // Straight to the socket when nothing waits before it; the rest waits for room.
    const std::size_t sent = unsent_.empty() ? sendNow(data, size) : 0;
    // sendNow() may have found the connection broken, in which case the remainder is not queued.
    if (sent < size && fd_ >= 0 && !broken_) {
        unsent_.append(data + sent, size - sent);
        if (writable_) writable_->setEnabled(true);
    }
}

// Returns how many bytes the kernel took, which may be fewer than asked when its buffer is full.
// MSG_NOSIGNAL turns a write to a closed connection into an error code; without it SIGPIPE would
// by default end the process.
std::size_t WebSocketLink::sendNow(const char* data, std::size_t size) {
    std::size_t sent = 0;
    while (sent < size) {
        const ssize_t n = ::send(fd_, data + sent, size - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += std::size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) {
            // Broken: nothing more is written, and the reader reports the end at its next turn.
            broken_ = true;
            unsent_.clear();
            if (writable_) writable_->setEnabled(false);
            pump();
        }
        break;
    }
    return sent;
}

void WebSocketLink::sendQueued() {
    if (fd_ < 0) return;
    // After a failed send sendNow() has already emptied unsent_; erasing from offset 0 then
    // removes nothing, whatever count came back.
    unsent_.erase(0, sendNow(unsent_.data(), unsent_.size()));
    if (writable_) writable_->setEnabled(!unsent_.empty());
}

// Sends the HTTP request that asks for the switch to WebSocket. It runs once TCP, or TLS for wss,
// is up, and key_ is kept because readUpgrade() derives the expected answer from it.
void WebSocketLink::startUpgrade() {
    if (state_ != State::Connecting) return;
    if (sock_) sock_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    unsigned char nonce[16];
    randomBytes(nonce, sizeof nonce);
    key_ = QByteArray(reinterpret_cast<const char*>(nonce), sizeof nonce).toBase64().toStdString();
    QString host = url_.host(QUrl::FullyEncoded);
    // A colon means an IPv6 address, which QUrl gives without the brackets the Host header needs.
    // With the port added below, ::1 on 8080 becomes [::1]:8080; a default port is left out.
    if (host.contains(':')) host = '[' + host + ']';
    const bool secure = url_.scheme() == QLatin1String("wss");
    if (url_.port() > 0 && url_.port() != (secure ? 443 : 80)) host += ':' + QString::number(url_.port());
    QByteArray target = url_.path(QUrl::FullyEncoded).toUtf8();
    if (target.isEmpty()) target = "/";
    if (url_.hasQuery()) target += '?' + url_.query(QUrl::FullyEncoded).toUtf8();
    QByteArray req;
    req.reserve(256);
    req += "GET " + target + " HTTP/1.1\r\nHost: " + host.toUtf8() +
           "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + QByteArray::fromStdString(key_) +
           "\r\nSec-WebSocket-Version: 13\r\n\r\n";
    state_ = State::Upgrading;
    writeRaw(req.constData(), std::size_t(req.size()));
}

// Gives the number of bytes read, 0 when nothing is waiting, or -1 when there is no more to come.
// On the descriptor the end is also reported from here through finish(), whose callback may delete
// the link, so callers must check for that before touching a member.
long long WebSocketLink::readSome(char* to, std::size_t room) {
    if (sock_) return sock_->read(to, qint64(room));  // its signals report the end
    if (fd_ < 0) return -1;
    for (;;) {
        const ssize_t n = ::recv(fd_, to, room, 0);
        if (n > 0) return n;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) return 0;  // EWOULDBLOCK is the same on Linux
        // The server ended TCP: after our close frame that is the normal end.
        if (error_.isEmpty() && !(n == 0 && state_ == State::Closing))
            error_ = n == 0 ? QStringLiteral("the remote host closed the connection")
                            : QString::fromLocal8Bit(std::strerror(errno));
        // Comes after the error text is made, because close() may change errno.
        closeDescriptor();
        finish();
        return -1;
    }
}

// Reads what is waiting, parses it and returns the number of bytes read. The unread data lies
// between pos_ and len_; before the next read it is moved to the front, so pos_ is 0 whenever the
// buffer grows.
std::size_t WebSocketLink::readAndParse() {
    // A handler that runs the event loop must not read into the buffer being parsed:
    // the outer read picks up what arrived meanwhile.
    if (parsing_) return 0;
    QPointer<WebSocketLink> self(this);
    std::size_t total = 0;
    while (state_ != State::Done && (sock_ || fd_ >= 0)) {
        if (cap_ - len_ < kReadChunk) {
            // Doubles the buffer, or takes more if that leaves too little room. The first read
            // allocates 64 KiB; with 100 bytes left over in that, less than 64 KiB is free and it
            // grows to 128 KiB.
            const std::size_t cap = std::max(len_ + kReadChunk, cap_ * 2);
            auto grown = std::make_unique<char[]>(cap);
            if (len_) std::memcpy(grown.get(), buf_.get(), len_);
            buf_ = std::move(grown);
            cap_ = cap;
        }
        const std::size_t room = cap_ - len_;
        const long long got = readSome(buf_.get() + len_, room);
        // readSome() may have run the owner's disconnect handler.
        if (!self) return total;
        if (got <= 0) break;
        total += std::size_t(got);
        len_ += std::size_t(got);
        parsing_ = true;
        const bool live = state_ == State::Upgrading ? readUpgrade() && readFrames() : readFrames();
        // A handler may have deleted the link, and parsing_ went with it, so nothing is reset on
        // this way out.
        if (!self) return total;
        parsing_ = false;
        // Keep the unparsed tail (a frame in progress) at the front.
        if (pos_ == len_) {
            len_ = pos_ = 0;
            if (cap_ > kKeepBuffer) {
                buf_.reset();
                cap_ = 0;
            }
        } else if (pos_ > 0) {
            // Source and target may overlap, which memcpy() does not allow.
            std::memmove(buf_.get(), buf_.get() + pos_, len_ - pos_);
            len_ -= pos_;
            pos_ = 0;
        }
        // Not live means either an ended link or an upgrade answer still incomplete. The loop
        // condition tells them apart: Done stops, otherwise another read is tried.
        if (!live) continue;
        // A read that did not fill the room has emptied the socket, which saves a further call
        // just to see EAGAIN.
        if (std::size_t(got) < room || total >= kMaxRead) break;  // drained, or enough for one frame
    }
    // Runs at most once per call and follows bytes, not messages: a batch holding just part of a
    // frame counts too. A link that ended during the batch gets no call.
    if (total > 0 && state_ != State::Done && onBatchEnd && !detached_) onBatchEnd();
    return total;
}

// Checks the server's HTTP answer once its blank line has arrived. True means frames can be parsed
// from pos_ on; false means that more bytes are needed or that the link has ended.
bool WebSocketLink::readUpgrade() {
    const std::string_view in(buf_.get() + pos_, len_ - pos_);
    const std::size_t end = in.find("\r\n\r\n");
    if (end == std::string_view::npos) {
        if (in.size() > kMaxUpgradeHeader) fail(QStringLiteral("upgrade answer too long"), CloseAbnormal);
        return false;
    }
    if (end > kMaxUpgradeHeader) {
        fail(QStringLiteral("upgrade answer too long"), CloseAbnormal);
        return false;
    }
    std::string_view head = in.substr(0, end);
    const std::size_t eol = head.find("\r\n");
    // The code must sit right after the eight version characters and end there, so "HTTP/1.1 101"
    // passes with or without a phrase, while "HTTP/1.1 1010" is refused.
    const std::string_view status = head.substr(0, eol);
    // "HTTP/1.1 101 Switching Protocols"
    if (status.size() < 12 || status.substr(0, 5) != "HTTP/" || status.substr(8, 4) != " 101" ||
        (status.size() > 12 && status[12] != ' ')) {
        fail(QStringLiteral("upgrade refused: %1").arg(QString::fromUtf8(status.data(), qsizetype(status.size()))),
             CloseAbnormal);
        return false;
    }
    bool upgrade = false, connection = false, accepted = false;
    // Base64 of the SHA-1 of our key and the fixed string. It proves that the peer understood this
    // very request, and it is compared exactly, as case matters in base64.
    const std::string expected =
        QCryptographicHash::hash(QByteArray::fromStdString(key_ + std::string(kGuid)), QCryptographicHash::Sha1)
            .toBase64()
            .toStdString();
    std::string_view rest = eol == std::string_view::npos ? std::string_view() : head.substr(eol + 2);
    while (!rest.empty()) {
        const std::size_t e = rest.find("\r\n");
        const std::string_view line = rest.substr(0, e);
        rest = e == std::string_view::npos ? std::string_view() : rest.substr(e + 2);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = trim(line.substr(0, colon)), value = trim(line.substr(colon + 1));
        if (equalsNoCase(name, "upgrade")) upgrade = equalsNoCase(value, "websocket");
        else if (equalsNoCase(name, "connection")) connection = hasToken(value, "upgrade");
        else if (equalsNoCase(name, "sec-websocket-accept")) accepted = value == expected;
        else if (equalsNoCase(name, "sec-websocket-extensions") || equalsNoCase(name, "sec-websocket-protocol")) {
            // Neither was offered, so a server that picks one speaks something else.
            fail(QStringLiteral("the server chose an extension or protocol not offered"), CloseAbnormal);
            return false;
        }
    }
    if (!upgrade || !connection || !accepted) {
        fail(accepted ? QStringLiteral("not a WebSocket upgrade") : QStringLiteral("bad Sec-WebSocket-Accept"),
             CloseAbnormal);
        return false;
    }
    // Skips the header and its four-byte blank line. Frames may already follow in the same read,
    // and readFrames() goes on from here.
    pos_ += end + 4;
    // Set before the callback, since sendText() sends nothing in another state and the handler may
    // want to send at once.
    state_ = State::Open;
    if (onConnected && !detached_) {
        QPointer<WebSocketLink> self(this);
        onConnected();
        if (!self) return false;
    }
    return state_ == State::Open || state_ == State::Closing;
}

// Consumes complete frames and stops at a partial one with pos_ still at its first byte, so its
// header is read again when more arrives. Returns false once the link has ended or a handler has
// deleted it.
bool WebSocketLink::readFrames() {
    QPointer<WebSocketLink> self(this);
    auto protocol = [this](const char* why) {
        fail(QStringLiteral("protocol error: %1").arg(QLatin1String(why)), CloseProtocolError);
        return false;
    };
    // After a callback: still here and still reading.
    auto going = [&] { return self && (state_ == State::Open || state_ == State::Closing); };
    while (state_ == State::Open || state_ == State::Closing) {
        const auto* p = reinterpret_cast<const unsigned char*>(buf_.get() + pos_);
        const std::size_t avail = len_ - pos_;
        if (avail < 2) break;
        // The first byte holds the final flag, three reserved bits and the opcode; the second
        // holds the mask flag and a short length. 0x81 0x05 is a whole text message of five bytes.
        const bool fin = p[0] & 0x80;
        const int op = p[0] & 0x0F;
        // These bits belong to extensions, and readUpgrade() refuses a server that picks one.
        if (p[0] & 0x70) return protocol("reserved bits set");
        if (p[1] & 0x80) return protocol("masked server frame");
        std::uint64_t len = p[1] & 0x7F;
        std::size_t head = 2;
        if (len == 126) {
            if (avail < 4) break;
            // The length is big-endian: bytes 0x01 0x2C give 256 + 44 = 300.
            len = (std::uint64_t(p[2]) << 8) | p[3];
            head = 4;
        } else if (len == 127) {
            if (avail < 10) break;
            len = 0;
            for (int i = 2; i < 10; ++i) len = (len << 8) | p[i];
            if (len >> 63) return protocol("bad frame length");
            head = 10;
        }
        // Opcodes from 8 up are control frames. They may arrive between the fragments of a
        // message, so they leave the fragment state alone.
        if (op >= 8) {
            if (op > 10) return protocol("unknown opcode");
            if (!fin) return protocol("fragmented control frame");
            if (len > 125) return protocol("control frame over 125 bytes");
        } else {
            // Opcode 0 continues a message, 1 starts text and 2 starts binary; fragOpcode_ is
            // nonzero while a message is unfinished. The size limit covers the sum of fragments:
            // with a limit of 1000, 600 bytes followed by 500 are refused at the second header.
            if (op > 2) return protocol("unknown opcode");
            if (op == 0 && fragOpcode_ == 0) return protocol("continuation without a message");
            if (op != 0 && fragOpcode_ != 0) return protocol("a new message inside a fragmented one");
            // Refused from the header alone: the payload is never buffered.
            if ((op == 0 ? fragSize_ : 0) + len > maxMessage_) {
                fail(QStringLiteral("message too large"), CloseTooBig);
                return false;
            }
        }
        // avail is at least head by now, so this unsigned subtraction cannot wrap.
        if (avail - head < len) break;  // the rest is still on its way
        const char* payload = buf_.get() + pos_ + head;
        const auto size = std::size_t(len);
        // The frame counts as consumed before its handler runs. payload still points into the
        // buffer, which stays in place meanwhile because parsing_ blocks nested reads.
        pos_ += head + size;
        switch (op) {
            case 1:
                if (fin) {
                    // The text is passed without a copy, so the view holds only during the
                    // callback.
                    if (onText && !detached_) onText(std::string_view(payload, size));
                    if (!going()) return false;
                } else {
                    fragOpcode_ = 1;
                    fragSize_ = size;
                    message_.assign(payload, size);
                }
                break;
            case 2:
                if (fin) qCDebug(lcWs) << "binary frame dropped";
                else {
                    // The content of a binary message is not stored, but its fragments are still
                    // tracked so that order and size stay checked.
                    fragOpcode_ = 2;
                    fragSize_ = size;
                }
                break;
            case 0:
                fragSize_ += size;
                if (fragOpcode_ == 1) message_.append(payload, size);
                if (!fin) break;
                fragSize_ = 0;
                // The fragment state is cleared before the text is delivered; the old opcode tells
                // whether the finished message was binary.
                if (std::exchange(fragOpcode_, 0) == 2) {
                    qCDebug(lcWs) << "binary frame dropped";
                    break;
                }
                if (onText && !detached_) onText(message_);
                if (!going()) return false;
                // clear() would keep the large allocation, while the swap gives it back.
                if (message_.capacity() > kKeepBuffer) std::string().swap(message_);
                else message_.clear();
                break;
            case 9:
                // The pong carries the ping's payload back. After our own close frame no further
                // frames may be sent, so a ping is then left unanswered.
                if (state_ == State::Open) writeFrame(10, std::string_view(payload, size));
                break;
            case 10:
                break;
            case 8: {
                // A close body is either empty or starts with a two-byte code, so a single byte
                // cannot be valid. 0x03 0xE8 is read as 1000.
                if (size == 1) return protocol("close frame of one byte");
                if (size >= 2) {
                    closeCode_ = (static_cast<unsigned char>(payload[0]) << 8) | static_cast<unsigned char>(payload[1]);
                    closeReason_ = QString::fromUtf8(payload + 2, qsizetype(size - 2));
                } else {
                    closeCode_ = CloseNoStatus;
                }
                // If we sent our close frame first, this one is the answer and needs no reply.
                if (!closeSent_) {
                    // Echo the code, as the closing handshake asks.
                    writeFrame(8, std::string_view(payload, std::min<std::size_t>(size, 2)));
                    closeSent_ = true;
                }
                state_ = State::Done;
                if (sock_) {
                    QObject::disconnect(sock_, nullptr, this, nullptr);
                    // Lets Qt write out the buffered close frame before the connection ends, which
                    // abort() would not. On the descriptor, sendQueued() gets one last try before
                    // the remainder is dropped.
                    sock_->disconnectFromHost();
                } else {
                    sendQueued();
                    closeDescriptor();
                }
                finish();
                return false;
            }
            default:
                break;
        }
    }
    return going();
}

// Builds a single unfragmented frame in out_, which is reused between calls; payload must not
// point into it, as it is resized first. The 14 spare bytes are the largest header: two fixed,
// eight of length and four of mask. A five-byte text takes 2 + 4 + 5 = 11 bytes on the wire.
void WebSocketLink::writeFrame(int opcode, std::string_view payload) {
    if (!sock_ && fd_ < 0) return;
    const std::size_t n = payload.size();
    out_.resize(14 + n);
    auto* o = reinterpret_cast<unsigned char*>(out_.data());
    std::size_t at = 0;
    o[at++] = static_cast<unsigned char>(0x80 | opcode);
    if (n < 126) {
        o[at++] = static_cast<unsigned char>(0x80 | n);
    } else if (n < 65536) {
        // Same length forms as in readFrames(), with the mask flag added: 300 bytes are announced
        // as 0xFE 0x01 0x2C.
        o[at++] = 0x80 | 126;
        o[at++] = static_cast<unsigned char>(n >> 8);
        o[at++] = static_cast<unsigned char>(n);
    } else {
        o[at++] = 0x80 | 127;
        for (int shift = 56; shift >= 0; shift -= 8) o[at++] = static_cast<unsigned char>(std::uint64_t(n) >> shift);
    }
    unsigned char mask[4];
    // The standard asks clients to mask their frames with a fresh, unpredictable mask.
    randomBytes(mask, 4);
    std::memcpy(o + at, mask, 4);
    at += 4;
    const auto* src = reinterpret_cast<const unsigned char*>(payload.data());
    for (std::size_t i = 0; i < n; ++i) o[at + i] = src[i] ^ mask[i & 3];
    writeRaw(out_.data(), at + n);
}

void WebSocketLink::sendText(std::string_view text) {
    // Text offered in another state is dropped without a sign to the caller.
    if (state_ == State::Open) writeFrame(1, text);
}

// Starts the closing handshake and keeps reading until the server's close frame or the end of TCP.
// Before the upgrade is done no close frame can be sent, so the link is aborted without calling
// onDisconnected. While closing or done, the call has no effect.
void WebSocketLink::close(int code, std::string_view reason) {
    if (state_ != State::Open) {
        if (state_ == State::Connecting || state_ == State::Upgrading) abort();
        return;
    }
    std::string body;
    body += char((code >> 8) & 0xFF);
    body += char(code & 0xFF);
    // A control frame carries at most 125 bytes, and the code takes two of them.
    body.append(reason.substr(0, 123));
    writeFrame(8, body);
    closeSent_ = true;
    closeCode_ = code;
    state_ = State::Closing;
    flush();
}

// Ends the link at once: unsent output is lost and the owner is not told. Callers that want the
// report, such as fail(), call finish() afterwards.
void WebSocketLink::abort() {
    state_ = State::Done;
    closeDescriptor();
    if (!sock_) return;
    QObject::disconnect(sock_, nullptr, this, nullptr);
    sock_->abort();
}

void WebSocketLink::flush() {
    if (sock_) sock_->flush();
    else sendQueued();
}

// Lets the owner give the link up: detached_ silences the callbacks, and the link deletes itself.
// If polite and open, it first tries to complete the closing handshake; otherwise it is cut off at
// once.
void WebSocketLink::dispose(bool polite, double lingerSeconds) {
    detached_ = true;
    // Nobody pumps a let-go link: it watches its socket for the close answer itself.
    pump();
    if (polite && state_ == State::Open) {
        // The closing handshake may finish; the link lives under the application meanwhile.
        setParent(QCoreApplication::instance());
        // Set before close(), so that finish() deletes the link whenever the handshake ends.
        deleteWhenDone_ = true;
        close();
        // Without an answer from the server the link would stay under the application, so it is
        // deleted after the linger time too.
        Engine::get().invoke(
            this, "linger", lingerSeconds, [this] { deleteLater(); }, true);
        return;
    }
    abort();
    deleteLater();
}

// Ends the link with an error and reports it once, as a link already Done is left alone. The peer
// is told the code if the WebSocket is open and no close frame has gone out. CloseAbnormal is kept
// local and not sent.
void WebSocketLink::fail(const QString& why, int code) {
    if (state_ == State::Done) return;
    error_ = why;
    closeCode_ = code;
    if ((state_ == State::Open || state_ == State::Closing) && !closeSent_ && code != CloseAbnormal) {
        const char body[2] = {char((code >> 8) & 0xFF), char(code & 0xFF)};
        writeFrame(8, std::string_view(body, 2));
        closeSent_ = true;
        // Must come before abort(), which throws away queued output.
        flush();
    }
    abort();
    finish();
}

// Marks the link as ended and tells the owner, unless it was disposed. The state is set before the
// callback, so a handler sees an ended link and can call open() again.
void WebSocketLink::finish() {
    state_ = State::Done;
    paused_ = false;
    if (sock_) QObject::disconnect(sock_, nullptr, this, nullptr);
    // A disposed link has no owner waiting for news, so it just goes away, and not at once because
    // its own code may still be running.
    if (deleteWhenDone_) {
        deleteLater();
        return;
    }
    if (detached_ || !onDisconnected) return;
    // The handler may replace or drop the callbacks: call a copy.
    const auto cb = onDisconnected;
    // Nothing may follow this call, since the handler is free to delete the link.
    cb();
}
