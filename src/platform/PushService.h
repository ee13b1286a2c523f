#pragma once
// Push messages and analytics. A phone has an SDK for both; the desktop has
// neither, so its push source never delivers a token and its analytics sink
// only logs what it would have recorded. Tests install doubles that deliver,
// fail and record.
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Guarded.h"
#include "platform/Json.h"

// A push message as the SDK describes it (what its log text shows).
struct PushMessage {
    QString messageId, messageType, priority, from, to, collapseKey, error, errorDescription;
    int timeToLive = 0;
    QString rawData;
    Json data;
    bool notificationOpened = false;
    struct Notification {
        QString title, tag, body, clickAction, sound;
    };
    std::optional<Notification> notification;
};

class PushTokenSource {
public:
    struct Listener {
        std::function<void(const QString& token)> token;
        // A received message's data part (may be null).
        std::function<void(const Json& data)> message;
    };
    virtual ~PushTokenSource() = default;
    // Ask to register for a token as the SDK starts.
    virtual void registerOnStart() {}
    // The SDK's dependency check: `done` gets its status ("Available" when usable),
    // possibly on another thread.
    virtual void checkDependencies(std::function<void(const QString& status)> done) { done("Available"); }
    // Subscribes and asks for the current token; either report may come from any thread.
    virtual void start(Listener listener) = 0;

    static PushTokenSource& get();
    // Not owned; nullptr restores the desktop source.
    static void set(PushTokenSource* source);
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void setCollectionEnabled(bool on) = 0;
    virtual void setUserProperty(const QString& name, const QString& value) = 0;
    virtual void setSessionTimeout(int seconds) = 0;
    // Parameters in field order: name and the field's printed JSON text.
    virtual void logEvent(const QString& name, const std::vector<std::pair<QString, QString>>& params) = 0;

    static AnalyticsSink& get();
    static void set(AnalyticsSink* sink);
};

// The desktop: no push service, so nothing ever arrives; it says so once.
class DesktopPushSource : public PushTokenSource {
public:
    void start(Listener) override;
};

// The desktop: no analytics service; what would have been recorded goes to the
// log (event names and how many parameters, never their values).
class NullAnalytics : public AnalyticsSink {
public:
    void setCollectionEnabled(bool on) override;
    void setUserProperty(const QString& name, const QString& value) override;
    void setSessionTimeout(int seconds) override;
    void logEvent(const QString& name, const std::vector<std::pair<QString, QString>>& params) override;
};

// Test doubles.
class ScriptedPushSource : public PushTokenSource {
public:
    // The check's answer, given at once unless `holdCheck` (then completeCheck() gives it).
    QString dependencyStatus = "Available";
    bool holdCheck = false;
    bool registered = false;
    void registerOnStart() override { registered = true; }
    void checkDependencies(std::function<void(const QString&)> done) override {
        if (holdCheck) pending_ = std::move(done);
        else done(dependencyStatus);
    }
    void completeCheck() {
        if (auto done = std::exchange(pending_, nullptr)) done(dependencyStatus);
    }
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
    std::function<void(const QString&)> pending_;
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
    bool collecting = false;
    void setCollectionEnabled(bool on) override { collecting = on; }
    void setUserProperty(const QString& n, const QString& v) override { properties.emplace_back(n, v); }
    void setSessionTimeout(int s) override { sessionTimeout = s; }
    void logEvent(const QString& n, const std::vector<std::pair<QString, QString>>& p) override {
        events.push_back({n, p});
    }
};
