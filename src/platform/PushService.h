#pragma once
// Push messages and analytics. A phone has an SDK for both; the desktop has
// neither, so its push source never delivers a token and its analytics sink
// drops every event. Tests install doubles that deliver and record.
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Guarded.h"
#include "platform/Json.h"

class PushTokenSource {
public:
    struct Listener {
        std::function<void(const QString& token)> token;
        // A received message's data part (may be null).
        std::function<void(const Json& data)> message;
    };
    virtual ~PushTokenSource() = default;
    // Subscribes and asks for the current token; either report may come from any thread.
    virtual void start(Listener listener) = 0;

    static PushTokenSource& get();
    // Not owned; nullptr restores the desktop source.
    static void set(PushTokenSource* source);
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void setUserProperty(const QString& name, const QString& value) = 0;
    virtual void setSessionTimeout(int seconds) = 0;
    // Parameters in field order: name and the field's printed JSON text.
    virtual void logEvent(const QString& name, const std::vector<std::pair<QString, QString>>& params) = 0;

    static AnalyticsSink& get();
    static void set(AnalyticsSink* sink);
};

// The desktop: no push service, so nothing ever arrives.
class DesktopPushSource : public PushTokenSource {
public:
    void start(Listener) override {}
};

class NullAnalytics : public AnalyticsSink {
public:
    void setUserProperty(const QString&, const QString&) override {}
    void setSessionTimeout(int) override {}
    void logEvent(const QString&, const std::vector<std::pair<QString, QString>>&) override {}
};

// Test doubles.
class ScriptedPushSource : public PushTokenSource {
public:
    void start(Listener l) override {
        l_.set(std::move(l));
        ++starts;
    }
    void deliverToken(const QString& token) {
        auto l = listener();
        if (l.token) l.token(token);
    }
    void deliverMessage(const Json& data) {
        auto l = listener();
        if (l.message) l.message(data);
    }
    int starts = 0;

private:
    Listener listener() { return l_.get(); }
    Guarded<Listener> l_;
};

class RecordingAnalytics : public AnalyticsSink {
public:
    struct Entry {
        QString name;
        std::vector<std::pair<QString, QString>> params;
    };
    std::vector<std::pair<QString, QString>> properties;
    int sessionTimeout = 0;
    std::vector<Entry> events;
    void setUserProperty(const QString& n, const QString& v) override { properties.emplace_back(n, v); }
    void setSessionTimeout(int s) override { sessionTimeout = s; }
    void logEvent(const QString& n, const std::vector<std::pair<QString, QString>>& p) override {
        events.push_back({n, p});
    }
};
