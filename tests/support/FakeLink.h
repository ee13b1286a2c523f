#pragma once
// A scripted stand-in for the Socket.IO client: records what is sent and lets
// a test raise the link's events by hand.
#include <QMap>
#include <vector>

#include "platform/SocketIOClient.h"

class FakeLink : public SocketIOClient {
public:
    struct Sent {
        QString event;
        Json data;
    };
    bool connected = false;
    bool closed = false;
    int opens = 0, closes = 0, softCloses = 0;
    std::vector<Sent> sent;
    QUrl address;

    void setUrl(const QUrl& u) override { address = u; }
    QUrl url() const override { return address; }
    void open() override {
        ++opens;
        closed = false;
    }
    void close() override {
        ++closes;
        closed = true;
        connected = false;
    }
    // As the real client: the link ends (one close) and re-opening stays on.
    void closeSoft() override {
        ++softCloses;
        if (!connected) return;
        connected = false;
        onClose();
    }
    bool isConnected() const override { return connected; }
    bool isClosed() const override { return closed; }
    void emitEvent(const QString& name, const Json& data) override {
        if (connected) sent.push_back({name, data});
    }
    void on(const QString& event, std::function<void(const Json&)> h) override { handlers[event] = std::move(h); }

    // --- driving it from a test ---
    void up() {
        connected = true;
        onOpen();
    }
    void drop() {
        connected = false;
        onError("transport error");
        onClose();
    }
    void deliver(const QString& event, const Json& data) {
        if (handlers.contains(event)) handlers[event](data);
    }
    // Requests ("req") sent so far, by event name inside the envelope.
    QStringList requestNames() const {
        QStringList out;
        for (const auto& s : sent)
            if (s.event == "req" && s.data.is_object() && s.data.contains("en"))
                out << QString::fromStdString(s.data["en"].get<std::string>());
        return out;
    }
    int count(const QString& event) const {
        int n = 0;
        for (const auto& s : sent) n += s.event == event;
        return n;
    }
    QMap<QString, std::function<void(const Json&)>> handlers;
};
