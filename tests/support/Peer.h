#pragma once
// The scripted game server (tests/peer) as a test sees it: started with node on
// a free loopback port, driven over its control API, stopped with the object.
//
// Every call waits for the peer's answer while pumping Qt events and ticking
// the engine clock, so a client under test keeps running meanwhile.
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <optional>

#include "platform/Json.h"

class Peer {
public:
    struct Options {
        int pingIntervalMs = 25000;
        int pingTimeoutMs = 20000;
        QString key, iv;  // AES key and IV for encrypted envelopes
        bool encrypt = false;  // wrap replies and pushes by default
        bool tls = false;  // HTTPS and WSS with a certificate signed by testCa()
        // Another server of the same start-up contract (a port line on stdout,
        // ending with stdin): its folder, its script and its own arguments.
        QString dir;  // empty: the test peer's
        QString script = "peer.js";
        QStringList args;
        // Started through this command (e.g. "ip netns exec NAME"), listening on `listen`;
        // the client reaches it at `host`, the test's control calls at `controlHost`.
        QStringList launcher;
        QString listen;
        QString host = "127.0.0.1";
        QString controlHost;
    };
    Peer();
    explicit Peer(const Options& options);
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    // The demo server with its players kept under `dataDir`; `pace` scales its own pauses.
    static Options demo(const QString& dataDir, double pace = 0.3);

    // Started and answering; when not, error() says why.
    bool ok() const { return port_ > 0; }
    QString error() const { return error_; }
    int port() const { return port_; }
    // ws://HOST:PORT/socket.io/?EIO=4&transport=websocket (wss:// with tls); HOST is 127.0.0.1 by default
    QString url() const;
    // http://HOST:PORT<path> (https:// with tls)
    QString configUrl(const QString& path = "/config") const;
    // The authority that signed the tls peer's certificate; trusted by no one by default.
    static QSslCertificate testCa();

    // Answer a "req" whose en is `en` with `reply` (an envelope, an array of
    // envelopes, or null for none); `times` < 0 means every time.
    void script(const QString& en, const Json& reply, int delayMs = 0, std::optional<bool> encrypt = std::nullopt,
                int times = -1);
    // Emit `envelope` as `event` to every client.
    void push(const Json& envelope, const QString& event = "res", std::optional<bool> encrypt = std::nullopt);
    // Write one raw WebSocket text frame to every client.
    void pushFrame(const QString& frame);
    // End every link: "close", "disconnect" (41 first) or "terminate" (TCP reset).
    void drop(const QString& how = "close");
    // Stop pinging and answering anything (or resume).
    void silence(bool on = true);
    // Refuse the namespace connect with `message` (or accept again).
    void refuse(bool on, const QString& message = "Not authorized");
    void answerHeartbeat(bool on);
    // End every link, refuse new ones for `downMs`, then serve with new ping settings.
    void restart(int downMs, std::optional<int> pingIntervalMs = std::nullopt,
                 std::optional<int> pingTimeoutMs = std::nullopt);
    void setConfig(const Json& doc, const QString& path = "/config", std::optional<bool> encrypt = std::nullopt);
    // The configuration that sends the client's link to this peer over plain http.
    void configPointsHere();
    void setCrypto(const QString& key, const QString& iv, bool encrypt);
    // After `startDelayMs`, push `envelope` as fast as each client reads for `seconds`,
    // then "flood_done" {sent}.
    Json flood(const Json& envelope, double seconds, int startDelayMs = 0, const QString& event = "res");
    // The same with the envelopes of a list sent in turn.
    // `rate` > 0: that many envelopes a second, each in a frame of its own, instead of a flood.
    Json floodEach(const Json& envelopes, double seconds, int startDelayMs = 0, double rate = 0);

    // Every frame the peer received, in order: {seq, t, sid, raw, type, event?, payload?,
    // en?, did?, token?, data?, keys?, encrypted?}.
    Json received();
    // Only the entries of one event ("req", "hb"); with `en`, only requests of that en.
    Json receivedEvents(const QString& event, const QString& en = {});
    // {connected, connections, sids, disconnects, floods}
    Json state();

    // The control API: GET when body is null, POST otherwise. Null when unanswered.
    Json call(const QString& path, const Json& body = Json(), double timeoutSec = 10);

private:
    bool tls_ = false;
    QString host_ = "127.0.0.1", controlHost_ = "127.0.0.1";
    QProcess proc_;
    QNetworkAccessManager nam_;
    int port_ = 0;
    QString error_;
};
