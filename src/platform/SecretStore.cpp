/*
 * Keeps the secrets either in a keyring or in the preference file, and switches between them at
 * run time. open() reads the known keys into memory, so get() never waits for the keyring; set()
 * updates that copy and queues a write. Writes run one at a time, each starting the next when it
 * ends, and the first refusal moves everything to the file. State is shared without a lock, so
 * calls and write callbacks belong on one thread.
 */
#include "platform/SecretStore.h"

#include <qt6keychain/keychain.h>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QHash>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include "platform/DeviceInfo.h"
#include "platform/Prefs.h"

Q_LOGGING_CATEGORY(lcSecrets, "kestrow.secrets")

namespace {
const QString kService = QStringLiteral("kestrow");

class Keyring : public SecretStore {
public:
    Status read(const QString& key, QString* value) override {
        QKeychain::ReadPasswordJob job(kService);
        // The job lives on the stack, so it must not delete itself when it finishes.
        job.setAutoDelete(false);
        // Without this a missing keyring could lead to plain-text storage instead of an error.
        job.setInsecureFallback(false);
        job.setKey(key);
        QEventLoop loop;
        QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
        job.start();
        // The nested loop turns the asynchronous job into a blocking call; user input is held back
        // meanwhile, but other events still run.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        switch (job.error()) {
            case QKeychain::NoError:
                *value = job.textData();
                return Status::Found;
            case QKeychain::EntryNotFound:
                return Status::Missing;
            default:
                qCDebug(lcSecrets).noquote() << "the keyring did not answer:" << job.errorString();
                return Status::Unavailable;
        }
    }
    void write(const QString& key, const QString& value, Done done) override {
        // Allocated on the heap because the job outlives this call; QtKeychain deletes it after it
        // finishes.
        auto* job = new QKeychain::WritePasswordJob(kService);
        job->setInsecureFallback(false);
        job->setKey(key);
        job->setTextData(value);
        QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job* j) {
            done(j->error() == QKeychain::NoError ? QString() : j->errorString());
        });
        job->start();
    }
    void remove(const QString& key) override {
        auto* job = new QKeychain::DeletePasswordJob(kService);
        job->setInsecureFallback(false);
        job->setKey(key);
        job->start();
    }
};

struct State {
    std::unique_ptr<SecretStore> store;  // null: the preference file keeps them
    // The working copy while a store is open: get() reads it, writeNext() takes the value to write
    // from it, and refused() saves it to the file.
    QHash<QString, QString> values;
    // Writes go to the keyring one at a time: each may raise a prompt, and once
    // one is refused the rest go to the file without asking.
    QStringList waiting;
    bool writing = false;
    int generation = 0;  // a store opened or closed since a write began ignores its end
};
State& state() {
    static State s;
    return s;
}

// The keyring did not keep a secret (the player dismissed its prompt, or it has
// no collection to keep it in): every secret of the run goes to the preference
// file, so none is lost and no further prompt comes. The log says so once.
void refused(const QString& key, const QString& why) {
    State& s = state();
    qCWarning(lcSecrets).noquote() << "the keyring did not keep" << key << ":" << why
                                   << "- the sign-in stays in the owner-only preference file";
    // With the store gone, later calls to get() and set() use the preference file.
    s.store.reset();
    s.waiting.clear();
    ++s.generation;
    Prefs& p = Prefs::get();
    for (auto it = s.values.cbegin(); it != s.values.cend(); ++it) p.setString(it.key(), it.value());
    p.save();
    s.values.clear();
}

void writeNext() {
    State& s = state();
    if (!s.store || s.writing || s.waiting.isEmpty()) return;
    const QString key = s.waiting.takeFirst();
    // Set before the call, since a store may run the callback before write() returns.
    s.writing = true;
    const int generation = s.generation;
    // The value is looked up only now, so two set() calls on a waiting key cause one write, with
    // the later value.
    s.store->write(key, s.values.value(key), [key, generation](const QString& error) {
        State& now = state();
        // After a close or reopen, `writing` belongs to the new store's queue, so a late answer
        // must not touch it.
        if (now.generation != generation) return;
        now.writing = false;
        if (!error.isEmpty()) return refused(key, error);
        writeNext();
    });
}

void writeLater(const QString& key) {
    State& s = state();
    // A key whose write is under way has already left the list, so a new value for it is queued
    // again and written afterwards.
    if (!s.waiting.contains(key)) s.waiting << key;
    writeNext();
}
}  // namespace

std::unique_ptr<SecretStore> SecretStore::keyring() { return std::make_unique<Keyring>(); }

namespace Secrets {
void open(std::unique_ptr<SecretStore> store) {
    close();
    State& s = state();
    if (!store) return;
    QHash<QString, QString> found;
    for (const QString& key : {kMobile, kLoginToken, kPaymentKey}) {
        QString v;
        // Nothing in State changes until every key is answered: one Unavailable drops what was
        // found and leaves the file in use.
        switch (store->read(key, &v)) {
            case SecretStore::Status::Found:
                found[key] = v;
                break;
            case SecretStore::Status::Missing:
                break;
            case SecretStore::Status::Unavailable:
                qCInfo(lcSecrets) << "no keyring answers: the sign-in stays in the owner-only preference file";
                return;
        }
    }
    s.store = std::move(store);
    s.values = found;
    // What an earlier version kept in the file moves over once. A write the
    // keyring refuses puts every secret back in the file (refused).
    Prefs& p = Prefs::get();
    QHash<QString, QString> moving;
    bool moved = false;
    for (const QString& key : {kMobile, kLoginToken, kPaymentKey}) {
        if (!p.hasKey(key)) continue;
        const QString old = p.getString(key);
        // The keyring's own value wins over the file's, and an empty one in the file is dropped.
        // s.values must be filled before the writes start, because refused() restores the file
        // from it.
        if (!found.contains(key) && !old.isEmpty()) moving[key] = s.values[key] = old;
        p.deleteKey(key);
        moved = true;
    }
    if (!moved) return;
    p.save();
    qCInfo(lcSecrets) << "moving the stored sign-in from the preference file to the keyring";
    // Walks `moving`, not s.values: a write refused at once clears s.values during this loop.
    for (auto it = moving.cbegin(); it != moving.cend(); ++it) writeLater(it.key());
}

void close() {
    State& s = state();
    s.store.reset();
    s.values.clear();
    s.waiting.clear();
    s.writing = false;
    // Makes the callback of a write still under way return without effect.
    ++s.generation;
}

bool inKeyring() { return state().store != nullptr; }

QString get(const QString& key) {
    const State& s = state();
    if (!s.store) return Prefs::get().getString(key);
    return s.values.value(key);
}

void set(const QString& key, const QString& value) {
    State& s = state();
    if (!s.store) {
        Prefs::get().setString(key, value);
        Prefs::get().save();
        return;
    }
    // contains() tells a stored empty text from a missing key, as value() gives an empty text for
    // both. An unchanged value costs no keyring write.
    if (s.values.value(key) == value && s.values.contains(key)) return;
    s.values[key] = value;
    writeLater(key);
}

void remove(const QString& key) {
    State& s = state();
    if (!s.store) {
        Prefs::get().deleteKey(key);
        Prefs::get().save();
        return;
    }
    s.values.remove(key);
    s.store->remove(key);
}

QString paymentKey() {
    QString k = get(kPaymentKey);
    // A missing key reads as empty, so it fails this length test and a new one is made.
    if (k.size() == 32) return k;
    k.clear();
    // 32 hexadecimal digits of 4 bits each give 128 random bits, drawn from the system's
    // generator.
    for (int i = 0; i < 32; ++i) k += QChar("0123456789abcdef"[QRandomGenerator::system()->bounded(16)]);
    set(kPaymentKey, k);
    return k;
}

// The same device identifier always gives the same key: the first 32 of the hash's 64 hexadecimal
// digits. Changing the text prefix or the cut would make answers kept under it unreadable.
QString legacyPaymentKey() {
    return QString::fromLatin1(
        QCryptographicHash::hash(("kept-payment:" + DeviceInfo::deviceUniqueIdentifier()).toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(32));
}
}  // namespace Secrets
