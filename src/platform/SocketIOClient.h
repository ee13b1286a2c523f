#pragma once
// Our own Socket.IO 5 / Engine.IO 4 client over Qt's QWebSocket, on one thread.
//
// It answers the server's pings, sends the namespace connect, re-opens a
// dropped socket with a capped, jittered backoff until close(), and delivers
// inbound events in arrival order on the engine's frame loop.
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "platform/Event.h"
#include "platform/Json.h"

class SocketIOClient : public QObject {
    Q_OBJECT
public:
    explicit SocketIOClient(QObject* parent = nullptr);
    ~SocketIOClient() override;

    virtual void setUrl(const QUrl& url);
    virtual QUrl url() const;

    // Start connecting; after a drop the client re-opens by itself until close().
    virtual void open();
    // Send the DISCONNECT and CLOSE packets, close the WebSocket, stop re-opening.
    virtual void close();
    // Send DISCONNECT and CLOSE and end the link; re-opening stays on.
    virtual void closeSoft();
    // Engine.IO open and namespace "/" connected.
    virtual bool isConnected() const;
    // Closed by close(): nothing re-opens.
    virtual bool isClosed() const;

    // 42["name",data]. Dropped when not connected.
    virtual void emitEvent(const QString& name, const Json& data);

    // Inbound EVENT packets by name; handlers run on the frame loop.
    virtual void on(const QString& event, std::function<void(const Json&)> handler);

    Event<> onOpen;  // namespace connected
    Event<const QString&> onError;  // transport error, refused namespace ("44"), ...
    Event<> onClose;  // the link went down (each drop once)

    // Backoff of re-opening, for tests: first delay and cap, seconds of real engine time.
    void setReconnectDelays(double first, double cap);
    // Longest wait for the WebSocket, the handshake and the namespace reply, seconds of real engine time.
    void setConnectTimeout(double seconds);
    // Engine.IO session id of the current link; empty when there is none.
    QString sessionId() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
