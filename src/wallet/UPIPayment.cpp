#include "wallet/UPIPayment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRandomGenerator>

#include "core/CoreEvents.h"
#include "core/GS.h"
#include "core/ScreenBus.h"
#include "core/UiServices.h"
#include "platform/Aes.h"
#include "platform/DeviceInfo.h"
#include "platform/Engine.h"
#include "platform/Money.h"
#include "platform/UpiPaymentApp.h"

Q_LOGGING_CATEGORY(lcUpi, "kestrow.wallet.upi")

namespace {
constexpr int kMaxKept = 16;

// The file's key, tied to this device: the answers are never on disk in clear.
QString storeKey() {
    return QString::fromLatin1(
        QCryptographicHash::hash(("kept-payment:" + DeviceInfo::deviceUniqueIdentifier()).toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(32));
}

// [{"user": id, "responce": text}, ...], stored as "<iv>\n<cipher>".
Json readStore() {
    QFile f(UPIPayment::storePath());
    if (!f.exists() || f.size() > 512 * 1024 || !f.open(QIODevice::ReadOnly)) return Json::array();
    const QList<QByteArray> parts = f.readAll().split('\n');
    if (parts.size() != 2) return Json::array();
    try {
        const QString plain = Aes::decrypt(QString::fromLatin1(parts[1]), storeKey(), QString::fromLatin1(parts[0]));
        const Json j = Json::parse(plain.toStdString(), nullptr, false);
        return j.is_array() ? j : Json::array();
    } catch (const AesError&) {
        qCWarning(lcUpi) << "kept payment answers could not be read";
        return Json::array();
    }
}

// The answer exactly as the payment app gave it.
QString storedText(const Json& item) {
    auto it = item.is_object() ? item.find("responce") : item.end();
    return it != item.end() && it->is_string() ? qs(it->get<std::string>()) : QString();
}
QString storedUser(const Json& item) { return GS::STRING_ParseAndGetValue(item, "user", ""); }

void writeStore(const Json& items) {
    const QString path = UPIPayment::storePath();
    if (items.empty()) {
        QFile::remove(path);
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Created afresh so the owner-only permissions apply from the first byte.
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        qCWarning(lcUpi) << "payment answer could not be kept";
        return;
    }
    QString iv;
    for (int i = 0; i < 16; ++i) iv += QChar("0123456789abcdef"[QRandomGenerator::system()->bounded(16)]);
    f.write(iv.toLatin1() + '\n' + Aes::encrypt(qs(items.dump()), storeKey(), iv).toLatin1());
}
}  // namespace

QString UPIPayment::storePath() { return DeviceInfo::persistentDataPath() + "/pending_payment.json"; }

UPIPayment::UPIPayment(QObject* parent) : QObject(parent) {
    if (Inst && Inst != this) {
        deleteLater();
        return;
    }
    Inst = this;
    ScreenBus::on(this, "saveTransactionData",
                  [this](const Json& data, const Json&) { OnReceievepaymentRequest(data); });
    ScreenBus::on(this, "GAME_LOGIN", [this](const Json&, const Json&) {
        signedIn_ = true;
        awaiting_ = false;
        armPoll();
    });
    // A new link signs in again before anything goes.
    CoreEvents::reloginNeeded().connect(this, [this] { signedIn_ = false; });
    ScreenBus::on(this, "updatePaymentStatus", [this](const Json&, const Json&) { acknowledged(); });
    ScreenBus::onError(this, "updatePaymentStatus", [this](const QString&, const Json&) { acknowledged(); });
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
    _amount = GS::DOUBLE_ParseAndGetValue(data, "amount", 0);
    merchantTransactionId = GS::STRING_ParseAndGetValue(data, "_id", "").left(64);
    OnPayButtonClick();
}

void UPIPayment::OnPayButtonClick() {
    if (adminUpi.isEmpty() || merchantTransactionId.isEmpty() || _amount <= 0) {
        Ui::hideBusy();
        Ui::alert(tr("Internal Error, Please Try After Some Time!"), tr("Alert"));
        return;
    }
    if (!UpiPaymentApp::get().available()) {
        Ui::hideBusy();
        Ui::alert(tr("UPI payment apps are on your phone. Please add money from the phone app."), tr("Alert"));
        return;
    }
    StartUPIPayment(Money::paymentAmountText(_amount), adminUpi, "Kestrow", merchantTransactionId);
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
    items.push_back(item);
    while (items.size() > size_t(kMaxKept)) items.erase(items.begin());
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
    // isSocketDisconnect set from a drop until the next sign-in reply.
    if (!Ui::linkReady() || (GS::Inst && GS::Inst->isSocketDisconnect)) {
        signedIn_ = false;
        return;
    }
    if (!signedIn_ || awaiting_) return;
    const QString me = Ui::myId();
    if (me.isEmpty()) return;
    const Json items = readStore();
    if (items.empty()) {
        Engine::get().cancelInvoke(this, "SaveOrder");
        return;
    }
    for (const auto& i : items) {
        if (storedUser(i) != me) continue;
        const QString text = storedText(i);
        if (sentThisRun_.contains(text)) continue;
        sentThisRun_ << text;
        awaiting_ = true;
        Ui::showBusy(10);
        Json req = Json::object();
        req["responce"] = ss(text);
        Ui::send("updatePaymentStatus", req);
        merchantTransactionId.clear();
        return;
    }
}

void UPIPayment::acknowledged() {
    if (!awaiting_) return;
    awaiting_ = false;
    // The oldest answer sent in this run is the one the server answered.
    Json items = readStore();
    const QString me = Ui::myId();
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (storedUser(*it) != me) continue;
        if (!sentThisRun_.contains(storedText(*it))) continue;
        items.erase(it);
        break;
    }
    writeStore(items);
}
