#include "account/FirebaseManager.h"

#include <QDebug>

#include "platform/Prefs.h"

namespace {
const QString kKey = "firebase_token";
const QString kEmpty = "empty_token";
}  // namespace

FirebaseManager::FirebaseManager(QObject* parent) : QObject(parent) {
    Inst = this;
    qInfo() << "0 - FirebaseManager >>>> Starting Initialization";
}

QString FirebaseManager::firebaseTokenId() {
    if (firebase_token.isEmpty()) return Prefs::get().getString(kKey, kEmpty);
    Prefs::get().setString(kKey, firebase_token);
    Prefs::get().save();
    return firebase_token;
}

void FirebaseManager::onTokenReceived(const QString& token) {
    firebase_token = token;
    // The token itself stays out of the log.
    qInfo() << "3 - FirebaseManager :: Token >>>>>>> ";
}

QString FirebaseManager::tokenForLogin() {
    if (Inst) return Inst->firebaseTokenId();
    return Prefs::get().getString(kKey, kEmpty);
}
