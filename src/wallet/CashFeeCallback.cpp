/*
 * Passes an order to the phone's checkout component and reports how it ended.
 * OnReceieveCashFreeRequest copies the order into the members, AddMoneyCalls turns them back into
 * one request through paymemt_Data, and the component answers through the three onPayment
 * callbacks. A busy display goes up before the call, and each callback takes it down first.
 */
#include "wallet/CashFeeCallback.h"

#include <QLoggingCategory>
#include <QPushButton>

#include "core/GS.h"
#include "core/Read.h"
#include "core/UiServices.h"
#include "platform/CheckoutPlugin.h"
#include "platform/LogMask.h"

Q_LOGGING_CATEGORY(lcCheckout, "kestrow.wallet.checkout")

namespace {
// Removes all double quotes at both ends, so a value that still carries its JSON quotes compares
// equal to the plain word. Text made only of quotes ends up empty, which also ends the loops.
QString unquoted(QString s) {
    while (s.startsWith('"')) s.remove(0, 1);
    while (s.endsWith('"')) s.chop(1);
    return s;
}
}  // namespace

// The first instance keeps the role; a later one leaves Inst alone and removes itself through the
// event loop, since an object cannot be deleted inside its own constructor.
CashFeeCallback::CashFeeCallback(QObject* parent) : QObject(parent) {
    if (Inst && Inst != this) {
        deleteLater();
        return;
    }
    Inst = this;
}

void CashFeeCallback::OnClickProcess() {
    Json o = Json::object();
    for (const char* k : {"appId", "orderId", "orderAmount", "orderNote", "customerName", "customerPhone",
                          "customerEmail", "orderCurrency"})
        o[k] = "";
    o["IS_CASHFREE_PROD"] = false;
    o["signature"] = "";
    o["notifyUrl"] = "";
    o["paymentOption"] = "";
    OnReceieveCashFreeRequest(o);
}

void CashFeeCallback::OnReceieveCashFreeRequest(const Json& data) {
    qCDebug(lcCheckout).noquote() << "order:" << LogMask::line(data);
    if (!data.is_object()) return;
    // A key that is absent leaves the member as the previous order set it; a present one is cut to
    // 256 characters.
    auto take = [&](const char* key, QString& field) {
        if (data.contains(key)) field = Read::text(data, key, "").left(256);
    };
    take("appId", AppID);
    take("orderId", OrderID);
    take("orderAmount", OrderAmount);
    take("orderNote", OrderNote);
    // Both keys fill the same member, so the order counts: customerName, read second, wins when an
    // order has both.
    take("UserId", CustomerName);
    take("customerName", CustomerName);
    take("customerPhone", CustomerPhone);
    take("customerEmail", CustomerEmail);
    take("orderCurrency", OrderCurrency);
    // Without a stage the order counts as "prod". With one, case is ignored and any other word
    // means "test": "PROD" gives "prod", "staging" gives "test".
    Stage = data.contains("stage") ? (Read::text(data, "stage", "").toLower() == "prod" ? "prod" : "test") : "prod";
    take("token", Token);
    take("notifyUrl", NotifyURL);
    AddMoneyCalls("AddMoney");
}

Json CashFeeCallback::paymemt_Data() const {
    Json j = Json::object();
    j["appId"] = ss(AppID);
    j["orderId"] = ss(OrderID);
    j["orderAmount"] = ss(OrderAmount);
    j["orderNote"] = ss(OrderNote);
    j["customerName"] = ss(CustomerName);
    j["customerPhone"] = ss(CustomerPhone);
    j["customerEmail"] = ss(CustomerEmail);
    j["orderCurrency"] = ss(OrderCurrency);
    j["stage"] = ss(Stage);
    j["token"] = ss(Token);
    j["notifyUrl"] = ss(NotifyURL);
    return j;
}

void CashFeeCallback::AddMoneyCalls(const QString&) {
    const Json req = paymemt_Data();
    qCDebug(lcCheckout).noquote() << "checkout:" << LogMask::line(req);
    Ui::showBusy(1000, tr("Payment Processing..."));
    // The component may answer after this object is gone. The guarded pointer is null by then, and
    // the callback does nothing.
    QPointer<CashFeeCallback> self(this);
    CheckoutPlugin::Callbacks cb;
    cb.verify = [self](const QString& r) {
        if (self) self->onPaymentVerify(r);
    };
    cb.success = [self](const QString& r) {
        if (self) self->onPaymentSuccess(r);
    };
    cb.failed = [self](const QString& r) {
        if (self) self->onPaymentFailed(r);
    };
    CheckoutPlugin::get().doDropCheckoutPayment(qs(req.dump()), cb);
}

void CashFeeCallback::onPaymentVerify(const QString& response) {
    Ui::hideBusy();
    // Parsing is told not to throw: malformed text gives a discarded value, which is replaced by
    // null before it is logged.
    const Json j = Json::parse(response.left(65536).toStdString(), nullptr, false);
    qCDebug(lcCheckout).noquote() << "verify:" << LogMask::line(j.is_discarded() ? Json() : j);
}

// A reply can arrive here and still report a failed transaction, so txStatus is checked. The
// player sees an alert only for "FAILED"; other replies just end the busy display.
void CashFeeCallback::onPaymentSuccess(const QString& response) {
    Ui::hideBusy();
    const Json j = Json::parse(response.left(65536).toStdString(), nullptr, false);
    if (j.is_object() && j.contains("txStatus") && unquoted(Read::text(j, "txStatus", "")) == "FAILED")
        Ui::alert(unquoted(Read::text(j, "txMsg", "")).left(300), "Alert");
}

void CashFeeCallback::onPaymentFailed(const QString&) {
    qCDebug(lcCheckout) << "checkout failed";
    Ui::hideBusy();
    Ui::alert(tr("Payment Failed."), tr("Alert"));
}
