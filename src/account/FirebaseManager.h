#pragma once
// Push token and analytics. The SDK's dependency check comes first: with
// anything but "Available" there is no push and no analytics in this run.
// The token reaches the game server with the login request; push messages are
// only logged. On the desktop no token ever arrives
// (the platform's push source is silent), so the login falls back to the token
// of an earlier run and then to "empty_token". No token is ever invented here,
// and none is ever written to the log.
#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/Json.h"
#include "platform/PushService.h"

class FirebaseManager : public QObject {
    Q_OBJECT
public:
    static inline QPointer<FirebaseManager> Inst;
    explicit FirebaseManager(QObject* parent = nullptr);

    bool firebaseInitialized = false;
    QString firebase_token;  // obtained in this run

    // The token to send with the login: this run's (stored on read), else
    // the stored one, else "empty_token".
    QString firebaseTokenId();
    void onTokenReceived(const QString& token);
    void onMessageReceived(const Json& data);
    // One analytics event with a parameter per field of obj, in field order.
    void CustomeEvents(const QString& ename, const Json& obj = Json());
    // A push message described line by line between a header and a footer line
    // (no caller: for reading a message while debugging).
    static QString GetFirebaseMessageString(const PushMessage& msg);
    // The dependency check's answer: anything but "Available" leaves push and analytics off.
    void onDependencyStatus(const QString& status);

    // The same answer without an instance.
    static QString tokenForLogin();

private:
    void InitializedFirebase();
};
