#include "platform/SocketIOClient.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QSslSocket>
#include <QStringEncoder>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QWebSocket>

#include <malloc.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/JsonReader.h"
#include "platform/Rng.h"
#include "platform/SocketIOCodec.h"

// Connection events only: payloads may hold tokens and are never logged here.
Q_LOGGING_CATEGORY(lcSio, "kestrow.socketio", QtInfoMsg)

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();
// A socket closed politely gets this long to finish its close handshake before it is torn down.
constexpr double kLinger = 2.0;
// Largest message taken from the server; a bigger one is refused from its
// header and ends the link, which re-opens after the back-off.
constexpr qint64 kMaxIncoming = 16 * 1024 * 1024;
// The socket's read buffer is left unbounded: Qt's frame reader waits for a
// whole frame in it, so a bound below the cap would stall every large frame.
// Each read takes what the kernel holds, Qt keeps at most one frame within
// the cap, and undelivered events are bounded below (kMaxWaiting).

// Bytes waiting to be written past this mean a server that stopped reading:
// the link is dead, whatever the socket's state says.
constexpr qint64 kMaxUnsent = 4 * 1024 * 1024;
// A message past this size leaves memory the C library keeps; it is given
// back to the system after the message is delivered.
constexpr std::size_t kTrimAfter = 1024 * 1024;
constexpr double kStableLink = 10.0;
const QString kReopen = QStringLiteral("sio-reopen");
const QString kDeferredFail = QStringLiteral("sio-fail");
const QString kWatchdog = QStringLiteral("sio-watchdog");

double now() { return Engine::get().realTime(); }

// Under a flood the event loop would wake for nearly every arriving segment
// (a poll, a size query, a read and the acknowledgement the read sends), which
// costs more than the events. While one lasts, the socket only turns readable
// once kBatchBytes wait, and each frame turn reads whatever is left before it
// delivers, so no event waits longer than a frame.
constexpr int kBatchBytes = 64 * 1024;
// Messages read between two frame turns that start batching; a table sends a
// few a second, so only a burst reaches it, and one turn below it ends it.
constexpr int kFloodPerTurn = 8;
}  // namespace

namespace {
constexpr std::size_t kKeepInbox = 4 * 1024 * 1024;
// Looks names up by view, so a frame's name is never copied to find its handlers.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
}  // namespace

struct SocketIOClient::Impl {
    enum class State {
        Idle,  // never opened
        Connecting,  // WebSocket opening
        Handshaking,  // WebSocket up, waiting for the Engine.IO open packet
        Joining,  // "40" sent, waiting for the namespace reply
        Open,  // connected
        Waiting,  // dropped; a re-open is scheduled
        Closed,  // close(): nothing re-opens
    };
    using Handler = std::shared_ptr<std::function<void(const Json&)>>;
    using Handlers = std::vector<Handler>;

    SocketIOClient* q;
    QUrl url;
    State state = State::Idle;
    QWebSocket* ws = nullptr;
    std::uint64_t generation = 0;  // of `ws`; signals of older sockets are ignored
    bool insideOpen = false;  // QWebSocket::open() may fail synchronously
    sio::Handshake hs;
    bool haveHandshake = false;
    double stepDeadline = kNever;  // connect, handshake and namespace reply
    double pingDeadline = kNever;  // server ping expected by then
    double writeDeadline = kNever;  // bytes waiting to be written must move by then
    double watchdogAt = kNever;  // the deadline a delayed check is set for: the clock may sleep till then
    double connectTimeout = 10.0;
    double firstDelay = 1.0, capDelay = 5.0;
    // Re-opens since the link last proved itself: by staying up kStableLink
    // seconds or by delivering an event. A namespace join alone does not
    // count, or a server that drops every link right after it gets no back-off.
    int attempt = 0;
    double upSince = kNever;
    bool refused = false;  // the namespace was refused on the last attempt
    // Links ended for a message over the cap or a flood, since a link last
    // stayed up kStableLink seconds: a server that repeats a big push after
    // every login waits longer each time, even though its login reply arrives.
    int strikes = 0;
    // EVENT frames as received, back to back in one buffer that keeps its
    // capacity, so a burst costs no allocation per frame while it waits. Each
    // keeps where its name ended and its handlers, so the name is read once.
    static constexpr std::size_t kWhole = std::size_t(-1);  // decode the whole frame at delivery
    struct Span {
        std::size_t offset, length, rest;
        const Handlers* handlers;  // map nodes stay put, and handlers are only ever added
    };
    struct Inbox {
        std::string text;
        std::vector<Span> spans;
        std::size_t next = 0;  // first undelivered span
        void push(std::string_view frame, std::size_t rest, const Handlers* list) {
            spans.push_back({text.size(), frame.size(), rest, list});
            text.append(frame);
        }
        bool empty() const { return next >= spans.size(); }
        // The next frame, valid until the next push.
        std::string_view front() const { return std::string_view(text).substr(spans[next].offset, spans[next].length); }
        std::size_t waiting() const { return text.size() - (empty() ? text.size() : spans[next].offset); }
        void clear() {
            // A burst's storage is kept for the next one, up to a size.
            if (text.capacity() > kKeepInbox) std::string().swap(text);
            else text.clear();
            if (spans.capacity() > kKeepInbox / 64) decltype(spans)().swap(spans);
            else spans.clear();
            next = 0;
        }
    } inbox;
    // Undelivered events past this size mean a server flooding faster than the
    // frame loop can read: the link is ended and re-opened rather than grown.
    static constexpr std::size_t kMaxWaiting = 64 * 1024 * 1024;
    qint64 gathered = 0;  // characters of the fragmented message being received
    std::string utf8;  // the last text message as UTF-8, its storage kept up to kKeepInbox
    QStringEncoder encoder{QStringEncoder::Utf8};
    std::string nameScratch;  // an escaped event name
    std::uint64_t closings = 0;  // close() calls; delivery stops at one
    // The plain TCP socket under `ws` (QWebSocket makes it its child), for
    // reading in batches; null for TLS, whose records Qt reads through a
    // socket of its own, and when Qt keeps it elsewhere: then nothing batches.
    QPointer<QTcpSocket> tcp;
    int arrived = 0;  // messages read since the last frame turn
    bool batching = false;
    int lowWater = 1;  // the socket's SO_RCVLOWAT as last set
    std::unordered_map<std::string, Handlers, NameHash, std::equal_to<>> handlers;

    explicit Impl(SocketIOClient* owner) : q(owner) {}

    bool linkUp() const { return state == State::Open; }
    bool socketLive() const {
        return state == State::Connecting || state == State::Handshaking || state == State::Joining || linkUp();
    }

    QUrl wireUrl() const {
        QUrl u = url;
        if (u.scheme() == "http") u.setScheme("ws");
        if (u.scheme() == "https") u.setScheme("wss");
        if (u.path().isEmpty() || u.path() == "/") u.setPath("/socket.io/");
        QUrlQuery query(u);
        if (!query.hasQueryItem("EIO")) query.addQueryItem("EIO", "4");
        if (!query.hasQueryItem("transport")) query.addQueryItem("transport", "websocket");
        u.setQuery(query);
        return u;
    }

    void send(const std::string& frame) {
        if (!ws) return;
        if (ws->bytesToWrite() == 0) writeDeadline = now() + hs.pingTimeout / 1000.0;
        ws->sendTextMessage(QString::fromStdString(frame));
        if (ws->bytesToWrite() > kMaxUnsent) {
            qCWarning(lcSio) << "more than" << kMaxUnsent << "bytes wait to be written; re-opening the link";
            fail(QStringLiteral("server stopped reading"), true, "stalled");
            return;
        }
        armWatchdog();
    }

    // Stops listening to the current socket. A polite socket may finish its
    // close handshake; deletion is always deferred because this can run from
    // inside the socket's own signal.
    void releaseSocket(bool polite, QWebSocketProtocol::CloseCode code = QWebSocketProtocol::CloseCodeNormal) {
        QWebSocket* w = std::exchange(ws, nullptr);
        ++generation;
        setLowWater(1);  // a polite close reads the server's close frame as it comes
        tcp = nullptr;
        arrived = 0;
        batching = false;
        lowWater = 1;
        writeDeadline = kNever;
        if (!w) return;
        QObject::disconnect(w, nullptr, q, nullptr);
        if (polite && w->state() == QAbstractSocket::ConnectedState) {
            QObject::connect(w, &QWebSocket::disconnected, w, &QObject::deleteLater);
            Engine::get().invoke(
                w, "linger", kLinger,
                [w] {
                    w->abort();
                    w->deleteLater();
                },
                true);
            w->close(code);
            return;
        }
        w->abort();
        w->deleteLater();
    }

    // A text message as UTF-8 into the kept buffer, without a temporary.
    void onMessage(const QString& text) {
        ++arrived;
        utf8.resize(std::size_t(encoder.requiredSpace(text.size())));
        char* end = encoder.appendToBuffer(utf8.data(), text);
        utf8.resize(std::size_t(end - utf8.data()));
        QPointer<SocketIOClient> guard(q);  // the frame's handlers may destroy the client
        onFrame(utf8);
        if (guard && utf8.capacity() > kKeepInbox) std::string().swap(utf8);
    }

    void connectNow() {
        Engine::get().cancelInvoke(q, kReopen);
        Engine::get().cancelInvoke(q, kDeferredFail);
        releaseSocket(false);
        haveHandshake = false;
        hs = {};
        gathered = 0;
        auto* w = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, nullptr);
        ws = w;
        const auto gen = generation;
        w->setMaxAllowedIncomingMessageSize(kMaxIncoming);
        w->setMaxAllowedIncomingFrameSize(kMaxIncoming);
        QObject::connect(w, &QWebSocket::connected, q, [this, gen, w] {
            if (gen != generation || state != State::Connecting) return;
            state = State::Handshaking;
            auto* s = w->findChild<QTcpSocket*>(QString(), Qt::FindDirectChildrenOnly);
            if (s && !qobject_cast<QSslSocket*>(s) && s->socketDescriptor() >= 0) tcp = s;
        });
        // Qt checks the cap per frame; a message in many fragments is counted here.
        QObject::connect(w, &QWebSocket::textFrameReceived, q, [this, gen](const QString& part, bool last) {
            if (gen != generation) return;
            gathered = last ? 0 : gathered + part.size();
            if (gathered > kMaxIncoming) tooLarge();
        });
        QObject::connect(w, &QWebSocket::textMessageReceived, q, [this, gen](const QString& m) {
            if (gen != generation) return;
            QPointer<SocketIOClient> guard(q);
            onMessage(m);
            if (guard && !inbox.empty()) Engine::get().wake();
        });
        QObject::connect(w, &QWebSocket::bytesWritten, q, [this, gen] {
            if (gen != generation || !ws) return;
            writeDeadline = ws->bytesToWrite() > 0 ? now() + hs.pingTimeout / 1000.0 : kNever;
            armWatchdog();
        });
        QObject::connect(w, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), q,
                         [this, gen, w](QAbstractSocket::SocketError) {
                             if (gen != generation) return;
                             // A link that is up ends with its close; one that is not, here.
                             if (state == State::Open) return;
                             fail(w->errorString(), true, "error");
                         });
        QObject::connect(w, &QWebSocket::disconnected, q, [this, gen, w] {
            if (gen != generation) return;
            const int code = w->closeCode();
            if (code == QWebSocketProtocol::CloseCodeTooMuchData) {
                tooLarge();
                return;
            }
            // A link that never came up failed to connect, whatever the close code says.
            const bool clean = state == State::Open && (code == QWebSocketProtocol::CloseCodeNormal ||
                                                        code == QWebSocketProtocol::CloseCodeGoingAway ||
                                                        code == QWebSocketProtocol::CloseCodeMissingStatusCode);
            QString why = w->closeReason();
            if (why.isEmpty() && w->error() != QAbstractSocket::UnknownSocketError) why = w->errorString();
            if (why.isEmpty() && !clean) why = QStringLiteral("connection closed (%1)").arg(code);
            fail(why, !clean, "disconnected");
        });
        state = State::Connecting;
        stepDeadline = now() + connectTimeout;
        pingDeadline = kNever;
        qCDebug(lcSio) << "connecting" << wireUrl().toDisplayString(QUrl::RemoveQuery);
        insideOpen = true;
        w->open(wireUrl());
        insideOpen = false;
        armWatchdog();
    }

    // A message over the cap: the link ends with its close code and re-opens after the back-off.
    void tooLarge() {
        qCWarning(lcSio) << "a message over" << kMaxIncoming << "bytes was refused; re-opening the link";
        ++strikes;
        fail(QStringLiteral("message too large"), true, "message too large", true,
             QWebSocketProtocol::CloseCodeTooMuchData);
    }

    void checkDeadlines() {
        const double t = now();
        QPointer<SocketIOClient> guard(q);  // the failure's handlers may destroy the client
        if (t > stepDeadline) fail(QStringLiteral("connect timeout"), true, "timeout");
        else if (t > pingDeadline) fail({}, false, "ping timeout");
        else if (t > writeDeadline && ws && ws->bytesToWrite() > 0)
            fail(QStringLiteral("server stopped reading"), true, "write timeout");
        else if (t > writeDeadline) writeDeadline = kNever;
        if (guard) armWatchdog();
    }

    // The per-frame check only runs in frames the clock makes; a delayed call
    // at the earliest deadline makes sure one is made then.
    void armWatchdog() {
        const double at = std::min({stepDeadline, pingDeadline, writeDeadline});
        if (at == watchdogAt) return;
        watchdogAt = at;
        Engine::get().cancelInvoke(q, kWatchdog);
        if (at == kNever) return;
        Engine::get().invoke(
            q, kWatchdog, at - now() + 1e-3,
            [this] {
                watchdogAt = kNever;
                checkDeadlines();
            },
            true);
    }

    // The current attempt or link has ended. `error` is raised through onError
    // when the link was not up yet, or when `isError`; onClose follows once
    // for a link that was up. A re-open is scheduled before either is raised,
    // so their handlers may call open() or close() freely.
    void fail(const QString& error, bool isError, const char* why, bool polite = false,
              QWebSocketProtocol::CloseCode code = QWebSocketProtocol::CloseCodeNormal) {
        if (!socketLive()) return;
        if (insideOpen) {
            // Raised from inside QWebSocket::open(): report on the next frame, not re-entrantly.
            const auto gen = generation;
            if (!Engine::get().isInvoking(q, kDeferredFail))
                Engine::get().invoke(
                    q, kDeferredFail, 0,
                    [this, gen, error, isError] {
                        if (gen == generation) fail(error, isError, "open failed");
                    },
                    true);
            return;
        }
        const bool wasUp = linkUp();
        if (wasUp && now() - upSince >= kStableLink) attempt = strikes = 0;
        upSince = kNever;
        qCInfo(lcSio) << "link down:" << why << error;
        releaseSocket(polite, code);
        haveHandshake = false;
        state = State::Waiting;
        stepDeadline = pingDeadline = kNever;
        const double delay =
            sio::backoffDelay(refused ? 1000 : std::max(attempt, strikes), firstDelay, capDelay, Rng::global().value());
        ++attempt;
        Engine::get().invoke(
            q, kReopen, delay, [this] { connectNow(); }, true);

        QPointer<SocketIOClient> guard(q);
        const QString text = error.isEmpty() ? QString::fromLatin1(why) : error;
        if (!wasUp || isError) {
            q->onError(text);
            if (!guard) return;
        }
        if (wasUp) q->onClose();
    }

    void queue(std::string_view frame, std::size_t rest, const Handlers* list) {
        if (inbox.waiting() + frame.size() > kMaxWaiting) {
            qCWarning(lcSio) << "more than" << kMaxWaiting << "bytes of events waiting; re-opening the link";
            inbox.clear();
            ++strikes;
            fail(QStringLiteral("flooded"), true, "flooded");
            return;
        }
        inbox.push(frame, rest, list);
    }

    void onFrame(std::string_view frame) {
        // Events wait undecoded: parsed one at a time at delivery, a burst
        // doesn't pile up thousands of JSON trees between two frames.
        if (auto head = sio::peekEvent(frame, nameScratch)) {
            if (!linkUp()) return;
            auto it = handlers.find(head->name);
            if (it != handlers.end()) queue(frame, head->rest, &it->second);
            return;
        }
        sio::Packet p = sio::decode(frame);
        using K = sio::Packet::Kind;
        switch (p.kind) {
            case K::Drop:
                qCDebug(lcSio) << "frame dropped:" << p.reason.c_str();
                return;
            case K::Open:
                if (state != State::Handshaking) return;
                hs = p.handshake;
                haveHandshake = true;
                pingDeadline = now() + (hs.pingInterval + hs.pingTimeout) / 1000.0;
                state = State::Joining;
                send(sio::encodeConnect());
                return;
            case K::Ping:
                if (!haveHandshake) return;
                send(sio::encodePong(p.text));
                pingDeadline = now() + (hs.pingInterval + hs.pingTimeout) / 1000.0;
                return;
            case K::Pong:
            case K::Noop:
            case K::Ack:
                return;
            case K::Close:
                fail({}, false, "closed by server");
                return;
            default:
                break;
        }
        if (p.nsp != "/") return;
        switch (p.kind) {
            case K::Connect:
                if (state != State::Joining) return;
                state = State::Open;
                stepDeadline = kNever;
                upSince = now();
                refused = false;
                qCInfo(lcSio) << "link up";
                q->onOpen();
                return;
            case K::ConnectError:
                if (state != State::Joining) return;
                refused = true;
                fail(QStringLiteral("namespace refused: %1")
                         .arg(qs(p.data.is_object()   ? p.data.value("message", std::string("no reason"))
                                 : p.data.is_string() ? p.data.get<std::string>()
                                                      : std::string())),
                     true, "namespace refused");
                return;
            case K::Disconnect:
                fail({}, false, "disconnected by server");
                return;
            case K::Event:
                if (linkUp()) {
                    auto it = handlers.find(p.name);
                    if (it != handlers.end()) queue(frame, kWhole, &it->second);
                }
                return;
            default:
                return;
        }
    }

    void setLowWater(int bytes) {
        if (!tcp || bytes == lowWater) return;
        const auto fd = int(tcp->socketDescriptor());
        if (fd < 0 || ::setsockopt(fd, SOL_SOCKET, SO_RCVLOWAT, &bytes, sizeof bytes) != 0) {
            // Without it the socket reads as it arrives, as when not batching.
            batching = false;
            return;
        }
        lowWater = bytes;
    }

    // While batching, the socket's bytes that did not reach the low-water mark
    // are read now, in order, ahead of this turn's delivery.
    void readBatch() {
        if (!batching || !tcp) return;
        setLowWater(1);
        int waiting = 0;
        const auto fd = int(tcp->socketDescriptor());
        // Only when bytes wait: a wait that times out would report an error on the socket.
        if (fd >= 0 && ::ioctl(fd, FIONREAD, &waiting) == 0 && waiting > 0) tcp->waitForReadyRead(0);
    }

    // Batching starts after a turn that read a burst and ends after one that did not.
    void updateBatching() {
        batching = tcp && linkUp() && arrived >= kFloodPerTurn;
        arrived = 0;
        setLowWater(batching ? kBatchBytes : 1);
    }

    // Per-frame: deliver queued events in arrival order, then the watchdogs.
    void frame() {
        QPointer<SocketIOClient> guard(q);
        const auto closingsBefore = closings;
        readBatch();
        if (!guard) return;
        updateBatching();
        // One more frame after a delivery: updates that ran before it this
        // frame see what the events changed.
        if (!inbox.empty()) Engine::get().wake();
        while (!inbox.empty()) {
            const std::string_view text = inbox.front();
            const Span span = inbox.spans[inbox.next];
            const bool large = text.size() > kTrimAfter;
            // Each event is read once, afresh, and handed to every handler by
            // reference; a handler that runs the event loop and comes back in
            // here reads into values of its own.
            Json data, args;
            sio::Packet whole;
            const Json* arg = &data;
            bool ok = true;
            if (span.rest == kWhole) {
                whole = sio::decode(text);  // rare: an event with an ack id
                ok = whole.kind == sio::Packet::Kind::Event;
                arg = &whole.data;
            } else {
                ok = sio::readEventArgs(text, span.rest, data, args);
            }
            if (!ok) qCDebug(lcSio) << "frame dropped:" << sio::decode(text).reason.c_str();
            ++inbox.next;
            if (inbox.empty()) inbox.clear();
            if (!ok) continue;
            attempt = 0;
            // Handlers are only ever added; look at the list again after each
            // call, as one may have added to it.
            for (std::size_t k = 0; k < span.handlers->size(); ++k) {
                // Handlers are never removed, so the function outlives the call.
                const auto* fn = (*span.handlers)[k].get();
                (*fn)(*arg);
                if (!guard || closings != closingsBefore) return;
            }
            for (Json* j : {&data, &args, &whole.data}) JsonReader::release(*j);
            // The C library keeps the pages a big message took; give them back.
            if (large) malloc_trim(0);
        }
        checkDeadlines();
    }
};

SocketIOClient::SocketIOClient(QObject* parent) : QObject(parent), d(std::make_unique<Impl>(this)) {
    // Frames arriving wake the clock; between them the link needs none, but
    // while it batches each turn reads what the socket holds.
    Engine::get().onUpdate(
        this, [this] { d->frame(); }, [this] { return !d->inbox.empty() || d->batching; });
}

SocketIOClient::~SocketIOClient() {
    if (d->linkUp()) {
        d->send(sio::encodeDisconnect());
        d->send(sio::encodeClose());
    }
    d->releaseSocket(true);
}

void SocketIOClient::setUrl(const QUrl& url) { d->url = url; }
QUrl SocketIOClient::url() const { return d->url; }

void SocketIOClient::open() {
    using S = Impl::State;
    if (d->state == S::Idle || d->state == S::Closed) d->attempt = 0;
    if (d->state == S::Idle || d->state == S::Closed || d->state == S::Waiting) d->connectNow();
}

void SocketIOClient::close() {
    const bool wasUp = d->linkUp();
    Engine::get().cancelInvoke(this, kReopen);
    Engine::get().cancelInvoke(this, kDeferredFail);
    if (d->state == Impl::State::Joining || wasUp) d->send(sio::encodeDisconnect());
    if (d->haveHandshake) d->send(sio::encodeClose());
    d->releaseSocket(true);
    d->state = Impl::State::Closed;
    d->haveHandshake = false;
    d->hs = {};
    d->stepDeadline = d->pingDeadline = kNever;
    d->inbox.clear();
    ++d->closings;
    if (wasUp) onClose();
}

void SocketIOClient::closeSoft() {
    if (d->state != Impl::State::Open) return;
    d->send(sio::encodeDisconnect());
    d->send(sio::encodeClose());
    // The server does not end a WebSocket link on the close packet; it expects
    // the transport to close after it. Re-opening stays on.
    d->fail({}, false, "closed softly", true);
}

bool SocketIOClient::isConnected() const { return d->state == Impl::State::Open; }
bool SocketIOClient::isClosed() const { return d->state == Impl::State::Closed; }

void SocketIOClient::emitEvent(const QString& name, const Json& data) {
    if (d->state != Impl::State::Open) return;
    const std::string frame = sio::encodeEvent(ss(name), data);
    if (static_cast<std::int64_t>(frame.size()) > d->hs.maxPayload) {
        // The server would end the whole link over it.
        qCWarning(lcSio) << "event" << name << "dropped: larger than the server accepts";
        return;
    }
    d->send(frame);
}

void SocketIOClient::on(const QString& event, std::function<void(const Json&)> handler) {
    if (!handler) return;
    d->handlers[ss(event)].push_back(std::make_shared<std::function<void(const Json&)>>(std::move(handler)));
}

void SocketIOClient::setReconnectDelays(double first, double cap) {
    d->firstDelay = std::max(0.0, first);
    d->capDelay = std::max(d->firstDelay, cap);
}

void SocketIOClient::setConnectTimeout(double seconds) { d->connectTimeout = std::max(0.1, seconds); }

QString SocketIOClient::sessionId() const { return d->haveHandshake ? qs(d->hs.sid) : QString(); }
