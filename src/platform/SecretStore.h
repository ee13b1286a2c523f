#pragma once
// The player's secrets: the remembered sign-in ("mobile"), the login token and the key that
// encrypts kept payment answers. Where the desktop runs a keyring (the Secret
// Service, through QtKeychain) they live there; where none answers (a bare X
// session, CI) they stay in the owner-only preference file, and the log says so once.
#include <QString>
#include <functional>
#include <memory>

// The keyring behind a small interface, so tests can stand in for it.
class SecretStore {
public:
    enum class Status { Found, Missing, Unavailable };
    virtual ~SecretStore() = default;
    // Waits for the answer: called only while the program starts.
    virtual Status read(const QString& key, QString* value) = 0;
    // What a write ends with: an empty text when the store kept it, else why not.
    using Done = std::function<void(const QString& error)>;
    // May finish after the call returns; `done` runs once when it has.
    virtual void write(const QString& key, const QString& value, Done done) = 0;
    virtual void remove(const QString& key) = 0;

    // The desktop's keyring through QtKeychain.
    static std::unique_ptr<SecretStore> keyring();
};

namespace Secrets {
inline const QString kMobile = QStringLiteral("mobile");
inline const QString kPaymentKey = QStringLiteral("paymentKey");
// The token the server issued at the last login, sent by the next remembered sign-in.
inline const QString kLoginToken = QStringLiteral("loginToken");

// Reads the secrets from `store` once; a secret an earlier version left in the
// preference file moves to the store and leaves the file. A store that does not
// answer leaves every secret in the preference file.
void open(std::unique_ptr<SecretStore> store);
// Back to the preference file (at the end of a run, and between tests).
void close();
bool inKeyring();

QString get(const QString& key);
void set(const QString& key, const QString& value);
void remove(const QString& key);

// The key of the kept payment answers: made at random the first time, then kept.
QString paymentKey();
// The key earlier versions derived from the device identifier, to read what they kept.
QString legacyPaymentKey();
}  // namespace Secrets
