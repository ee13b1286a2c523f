/*
 * Runs a chain of steps: the constructor asks for the dependency check, an "Available" answer
 * starts analytics and then the token listener, and a token that arrives is kept until a login
 * reads it. Callbacks that may come on another thread are posted to the engine and guarded by a
 * QPointer, so they touch the members on the main thread and not after destruction. tokenForLogin
 * works with or without an instance, since the stored token can be read either way.
 */
#include "account/FirebaseManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include "core/GS.h"
#include "core/SocketHandler.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/PushService.h"

namespace {
const QString kKey = "firebase_token";
const QString kEmpty = "empty_token";
// Push texts are logged, not shown: a line is enough of them.
constexpr int kMaxLoggedText = 200;

bool debugLog() { return SocketHandler::Inst && SocketHandler::Inst->isDebugLog; }

// Gives one field as loggable text: a string comes out without quotes, any other value as its JSON
// text, so 42 becomes "42". A payload that is not an object or lacks the key gives an empty
// string.
QString entry(const Json& data, const char* key) {
    if (!data.is_object()) return {};
    auto it = data.find(key);
    if (it == data.end()) return {};
    return (it->is_string() ? qs(it->get<std::string>()) : qs(it->dump())).left(kMaxLoggedText);
}
}  // namespace

FirebaseManager::FirebaseManager(QObject* parent) : QObject(parent) {
    Inst = this;
    qInfo() << "0 - FirebaseManager >>>> Starting Initialization";
    PushTokenSource::get().registerOnStart();
    // The check may answer on the SDK's thread: its answer is acted on on the main thread.
    QPointer<FirebaseManager> self(this);
    PushTokenSource::get().checkDependencies([self](const QString& status) {
        // Cut before the thread split, so both paths pass on the same text; "Available" is far
        // shorter than the limit and survives for the exact comparison.
        const QString s = status.left(kMaxLoggedText);
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
            if (self) self->onDependencyStatus(s);
            return;
        }
        Engine::get().post([self, s] {
            if (self) self->onDependencyStatus(s);
        });
    });
}

void FirebaseManager::onDependencyStatus(const QString& status) {
    qInfo().noquote() << "1 - FirebaseManager >>>> dependencyStatus " + status;
    if (status != "Available") {
        qCritical().noquote() << "Could not resolve all Firebase dependencies: " + status;
        return;
    }
    InitializedFirebase();
}

void FirebaseManager::InitializedFirebase() {
    // A second "Available" answer must not start the push source or register the listeners again.
    if (firebaseInitialized) return;
    auto& analytics = AnalyticsSink::get();
    analytics.setCollectionEnabled(true);
    analytics.setUserProperty("sign_up_method", "Tamzor");
    analytics.setSessionTimeout(30 * 60);
    firebaseInitialized = true;
    if (debugLog()) qInfo() << "2 - FirebaseManager :: InitializedFirebase ";
    if (debugLog()) qInfo() << "GET TOKEN ASYNC INIT";
    // The source may report from its own thread: everything lands on the main thread.
    QPointer<FirebaseManager> self(this);
    PushTokenSource::Listener l;
    l.token = [self](const QString& token) {
        // The token is captured by value because the callback's reference may be gone by the time
        // the posted task runs.
        Engine::get().post([self, token] {
            if (self) self->onTokenReceived(token);
        });
    };
    l.message = [self](const Json& data) {
        Engine::get().post([self, data] {
            if (self) self->onMessageReceived(data);
        });
    };
    PushTokenSource::get().start(std::move(l));
}

QString FirebaseManager::firebaseTokenId() {
    // The stored value changes only here, when a token of this run is read; receiving one does not
    // write it.
    if (firebase_token.isEmpty()) return Prefs::get().getString(kKey, kEmpty);
    Prefs::get().setString(kKey, firebase_token);
    Prefs::get().save();
    return firebase_token;
}

void FirebaseManager::onTokenReceived(const QString& token) {
    // An empty report leaves a token already received in place.
    if (token.isEmpty()) return;
    firebase_token = token;
    qInfo() << "3 - FirebaseManager :: Token >>>>>>> ";
}

void FirebaseManager::onMessageReceived(const Json& data) {
    qInfo() << "OnMessageReceived >>>>> ";
    if (data.is_null()) return;
    qInfo().noquote() << "message >>>>>>>>> " + entry(data, "message");
    qInfo().noquote() << "body >>>>>>>>> " + entry(data, "body");
}

void FirebaseManager::CustomeEvents(const QString& ename, const Json& obj) {
    // Events raised before analytics is started or while offline are dropped, not queued.
    if (!firebaseInitialized || !GS::Inst || !GS::Inst->networkReachable()) return;
    // Values go out as JSON text, so a string keeps its quotes while the number 3 becomes plain 3.
    // Anything but an object sends the event without parameters.
    std::vector<std::pair<QString, QString>> params;
    if (obj.is_object())
        for (auto it = obj.begin(); it != obj.end(); ++it) params.emplace_back(qs(it.key()), qs(it.value().dump()));
    AnalyticsSink::get().logEvent(ename, params);
}

QString FirebaseManager::tokenForLogin() {
    if (Inst) return Inst->firebaseTokenId();
    return Prefs::get().getString(kKey, kEmpty);
}

QString FirebaseManager::GetFirebaseMessageString(const PushMessage& m) {
    const auto cut = [](const QString& t) { return t.left(kMaxLoggedText); };
    QStringList l;
    l << "=========== Firebase Message ===========";
    l << "MessageId: " + cut(m.messageId);
    l << "MessageType: " + cut(m.messageType);
    l << "Priority: " + cut(m.priority);
    l << "From: " + cut(m.from);
    l << "To: " + cut(m.to);
    l << "CollapseKey: " + cut(m.collapseKey);
    l << "Error: " + cut(m.error);
    l << "ErrorDescription: " + cut(m.errorDescription);
    l << "TimeToLive: " + QString::number(m.timeToLive);
    l << "RawData: " + cut(m.rawData);
    // A null payload leaves the field blank, where dump would print "null".
    l << "Data: " + (m.data.is_null() ? QString() : cut(qs(m.data.dump())));
    l << QString("NotificationOpened: ") + (m.notificationOpened ? "true" : "false");
    if (m.notification) {
        const auto& n = *m.notification;
        l << "Notification Title: " + cut(n.title);
        l << "Notification Tag: " + cut(n.tag);
        l << "Notification Body: " + cut(n.body);
        l << "Notification ClickAction: " + cut(n.clickAction);
        l << "Notification Sound: " + cut(n.sound);
    }
    l << "========================================";
    return l.join('\n');
}
