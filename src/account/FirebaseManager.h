#pragma once
// Push-token holder. The desktop has no push service, so no token arrives on
// its own; whatever delivers one calls onTokenReceived. The login request
// reads firebaseTokenId, which falls back to the token of an earlier run and
// then to "empty_token". No token is ever invented here.
#include <QObject>
#include <QPointer>
#include <QString>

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

    // The same answer without an instance.
    static QString tokenForLogin();
};
