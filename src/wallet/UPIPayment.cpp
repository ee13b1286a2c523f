#include "wallet/UPIPayment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSaveFile>

#include "core/CoreEvents.h"
#include "core/GS.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/UiServices.h"
#include "platform/Aes.h"
#include "platform/DeviceInfo.h"
#include "platform/Engine.h"
#include "platform/Money.h"
#include "platform/SecretStore.h"
#include "platform/UpiPaymentApp.h"

Q_LOGGING_CATEGORY(lcUpi, "kestrow.wallet.upi")

namespace {
constexpr int kMaxKept = 16;
constexpr int kMaxAside = 64;
constexpr qint64 kMaxBytes = 512 * 1024;

// The file's key, kept with the player's secrets: the answers are never on disk in clear.
QString storeKey() { return Secrets::paymentKey(); }

qint64 nowSecs() { return UPIPayment::clock ? UPIPayment::clock() : QDateTime::currentSecsSinceEpoch(); }

// [{"user": id, "responce": text, "at": seconds since the epoch}, ...],
// stored as "<iv>\n<cipher>". A file that is there but cannot be read is
// moved aside whole, so no later write replaces what it holds.
Json readList(const QString& path) {
    QFile f(path);
    if (!f.exists()) return Json::array();
    Json list = Json();
    if (f.size() <= kMaxBytes && f.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> parts = f.readAll().split('\n');
        f.close();
        // A file an earlier version kept is under the key it derived from the device;
        // the next write puts it under the kept key.
        for (const QString& key : {storeKey(), Secrets::legacyPaymentKey()}) {
            if (parts.size() != 2 || list.is_array()) break;
            try {
                list = parseJson(
                    Aes::decrypt(QString::fromLatin1(parts[1]), key, QString::fromLatin1(parts[0])).toStdString());
            } catch (const AesError&) {
            }
        }
    }
    if (list.is_array()) return list;
    qCWarning(lcUpi) << "kept payment answers could not be read; the file is kept as" << path + ".unreadable";
    QFile::remove(path + ".unreadable");
    QFile::rename(path, path + ".unreadable");
    return Json::array();
}

// Written whole to a temporary file and renamed over the old one: a failed
// write leaves the last good list in place.
bool writeList(const QString& path, const Json& items) {
    if (items.empty()) return !QFile::exists(path) || QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        qCWarning(lcUpi) << "payment answers could not be kept:" << f.errorString();
        f.cancelWriting();
        return false;
    }
    QString iv;
    for (int i = 0; i < 16; ++i) iv += QChar("0123456789abcdef"[QRandomGenerator::system()->bounded(16)]);
    f.write(iv.toLatin1() + '\n' + Aes::encrypt(qs(items.dump()), storeKey(), iv).toLatin1());
    if (f.commit()) return true;
    qCWarning(lcUpi) << "payment answers could not be kept:" << f.errorString();
    return false;
}

Json readStore() { return readList(UPIPayment::storePath()); }
void writeStore(const Json& items) { writeList(UPIPayment::storePath(), items); }

// Answers the server will not take any more are kept apart for support, never dropped unseen.
void setAside(const Json& item, const char* why) {
    qCWarning(lcUpi) << "a kept payment answer is set aside:" << why;
    Json aside = readList(UPIPayment::asidePath());
    aside.push_back(item);
    while (aside.size() > size_t(kMaxAside)) {
        qCWarning(lcUpi) << "the oldest set-aside payment answer is dropped: more than" << kMaxAside;
        aside.erase(aside.begin());
    }
    writeList(UPIPayment::asidePath(), aside);
}

// The answer exactly as the payment app gave it.
QString storedText(const Json& item) {
    auto it = item.is_object() ? item.find("responce") : item.end();
    return it != item.end() && it->is_string() ? qs(it->get<std::string>()) : QString();
}
QString storedUser(const Json& item) { return Read::text(item, "user", ""); }
qint64 storedAt(const Json& item) {
    auto it = item.is_object() ? item.find("at") : item.end();
    return it != item.end() && it->is_number_integer() ? it->get<qint64>() : 0;
}
}  // namespace

QString UPIPayment::storePath() { return DeviceInfo::persistentDataPath() + "/pending_payment.json"; }
QString UPIPayment::asidePath() { return DeviceInfo::persistentDataPath() + "/pending_payment.aside"; }
int UPIPayment::asideCount() { return int(readList(asidePath()).size()); }

UPIPayment::UPIPayment(QObject* parent) : QObject(parent) {
    if (Inst && Inst != this) {
        deleteLater();
        return;
    }
    Inst = this;
    ScreenBus::on(this, "saveTransactionData",
                  [this](const Json& data, const Json&) { OnReceievepaymentRequest(data); });
    ScreenBus::on(this, "GAME_LOGIN", [this](const Json&, const Json&) {
        // A new link: an answer still out is re-sent when its back-off ends.
        signedIn_ = true;
        armPoll();
    });
    // A new link signs in again before anything goes.
    CoreEvents::reloginNeeded().connect(this, [this] { signedIn_ = false; });
    ScreenBus::on(this, "updatePaymentStatus", [this](const Json&, const Json&) { acknowledged(); });
    // "Try later": the answer stays kept and goes again after the back-off.
    ScreenBus::onError(this, "updatePaymentStatus", [this](const QString&, const Json&) {
        if (!awaiting_) return;
        awaiting_ = false;
        // It waits behind the others, so one answer the server keeps refusing holds up no other.
        Json items = readStore();
        for (auto it = items.begin(); it != items.end(); ++it) {
            if (storedUser(*it) != Ui::myId() || storedText(*it) != sent_) continue;
            Json item = *it;
            items.erase(it);
            items.push_back(std::move(item));
            writeStore(items);
            break;
        }
        qCInfo(lcUpi) << "the server did not take the payment answer; next try in"
                      << retryAt_ - Engine::get().realTime() << "s";
    });
    armPoll();
}

void UPIPayment::armPoll() {
    // The link is looked at only while an answer waits, so an idle app sleeps.
    if (readStore().empty() || Engine::get().isInvoking(this, "SaveOrder")) return;
    Engine::get().invokeRepeating(
        this, "SaveOrder", 0, 0.1, [this] { poll(); }, true);
}

UPIPayment::~UPIPayment() = default;

void UPIPayment::OnReceievepaymentRequest(const Json& data) {
    _amount = Money::readCash(data, "amount");
    merchantTransactionId = Read::text(data, "_id", "").left(64);
    OnPayButtonClick();
}

void UPIPayment::OnPayButtonClick() {
    if (adminUpi.isEmpty() || merchantTransactionId.isEmpty() || _amount <= Money::Cash()) {
        Ui::hideBusy();
        Ui::alert(tr("Internal Error, Please Try After Some Time!"), tr("Alert"));
        return;
    }
    if (!UpiPaymentApp::get().available()) {
        Ui::hideBusy();
        Ui::alert(tr("UPI payment apps are on your phone. Please add money from the phone app."), tr("Alert"));
        return;
    }
    StartUPIPayment(Money::paymentAmountText(_amount.rupees()), adminUpi, "Kestrow", merchantTransactionId);
}

void UPIPayment::StartUPIPayment(const QString& amount, const QString& upi, const QString& appName, const QString& tn) {
    QPointer<UPIPayment> self(this);
    UpiPaymentApp::get().start(amount, upi, appName, tn, [self](const QString& response) {
        if (self) self->OnPaymentResult(response);
    });
}

void UPIPayment::OnPaymentResult(const QString& response) {
    // The answer itself names the payment: only its presence is logged.
    qCDebug(lcUpi) << "Payment response:" << (response.isEmpty() ? "(empty)" : "***");
    OnResponseHandle(response);
}

void UPIPayment::OnResponseHandle(const QString& data) {
    Ui::hideBusy();
    if (data.isEmpty()) {
        Ui::toast(tr("No payment was made"), 2);
        return;
    }
    SaveOrder(data.left(4096));
}

void UPIPayment::SaveOrder(const QString& response) {
    Json items = readStore();
    Json item = Json::object();
    item["user"] = ss(Ui::myId());
    item["responce"] = ss(response);
    item["at"] = nowSecs();
    items.push_back(item);
    while (items.size() > size_t(kMaxKept)) {
        setAside(items.front(), "too many answers waiting");
        items.erase(items.begin());
    }
    writeStore(items);
    armPoll();
    poll();
}

int UPIPayment::pendingCount() const {
    int n = 0;
    const QString me = Ui::myId();
    for (const auto& i : readStore()) n += storedUser(i) == me;
    return n;
}

void UPIPayment::poll() {
    // A sign-in reply on the link in use, or nothing goes. The core keeps
    // the session's linkDown: set from a drop until the next sign-in reply.
    if (!Ui::linkReady() || (GS::Inst && GS::Inst->session().linkDown())) {
        signedIn_ = false;
        return;
    }
    // One answer out at a time; one that is not taken goes again after the back-off.
    if (!signedIn_ || Engine::get().realTime() < retryAt_) return;
    const QString me = Ui::myId();
    if (me.isEmpty()) return;
    Json items = readStore();
    if (items.empty()) {
        Engine::get().cancelInvoke(this, "SaveOrder");
        return;
    }
    // Whoever they belong to, answers past the bound go aside in one pass.
    const qint64 now = nowSecs();
    Json kept = Json::array();
    for (auto& i : items) {
        if (const qint64 at = storedAt(i); at > 0 && now - at > kKeepSeconds) setAside(i, "the server never took it");
        else kept.push_back(std::move(i));
    }
    if (kept.size() != items.size()) writeStore(kept);
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (storedUser(*it) != me) continue;
        sent_ = storedText(*it);
        awaiting_ = true;
        retryAt_ = Engine::get().realTime() + retryDelay_;
        retryDelay_ = std::min(retryDelay_ * 2, kMaxRetrySeconds);
        // The player waits on a payment just made; a retry goes quietly.
        if (!merchantTransactionId.isEmpty()) Ui::showBusy(10);
        Json req = Json::object();
        req["responce"] = ss(sent_);
        Ui::send("updatePaymentStatus", req);
        merchantTransactionId.clear();
        return;
    }
}

void UPIPayment::acknowledged() {
    if (!awaiting_ && sent_.isEmpty()) return;
    awaiting_ = false;
    // The server took the answer last sent: it is no longer kept, and the next goes at once.
    Json items = readStore();
    const QString me = Ui::myId();
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (storedUser(*it) != me || storedText(*it) != sent_) continue;
        items.erase(it);
        break;
    }
    writeStore(items);
    sent_.clear();
    retryAt_ = 0;
    retryDelay_ = kFirstRetrySeconds;
}
