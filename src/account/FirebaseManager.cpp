#include "account/FirebaseManager.h"

#include <QDebug>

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
    // The platform's dependency check has nothing to wait for here: analytics
    // starts at once, then the token is asked for.
    qInfo() << "1 - FirebaseManager >>>> dependencyStatus Available";
    InitializedFirebase();
}

void FirebaseManager::InitializedFirebase() {
    auto& analytics = AnalyticsSink::get();
    analytics.setUserProperty("sign_up_method", "Tamzor");
    analytics.setSessionTimeout(30 * 60);
    firebaseInitialized = true;
    if (debugLog()) qInfo() << "2 - FirebaseManager :: InitializedFirebase ";
    if (debugLog()) qInfo() << "GET TOKEN ASYNC INIT";
    // The source may report from its own thread: everything lands on the main thread.
    QPointer<FirebaseManager> self(this);
    PushTokenSource::Listener l;
    l.token = [self](const QString& token) {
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
    if (firebase_token.isEmpty()) return Prefs::get().getString(kKey, kEmpty);
    Prefs::get().setString(kKey, firebase_token);
    Prefs::get().save();
    return firebase_token;
}

void FirebaseManager::onTokenReceived(const QString& token) {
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
    if (!firebaseInitialized || !GS::Inst || !GS::Inst->internetAvail()) return;
    std::vector<std::pair<QString, QString>> params;
    if (obj.is_object())
        for (auto it = obj.begin(); it != obj.end(); ++it) params.emplace_back(qs(it.key()), qs(it.value().dump()));
    AnalyticsSink::get().logEvent(ename, params);
}

QString FirebaseManager::tokenForLogin() {
    if (Inst) return Inst->firebaseTokenId();
    return Prefs::get().getString(kKey, kEmpty);
}
