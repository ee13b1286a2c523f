#pragma once
// The hosted-checkout channel: hands an order to the phone's checkout component
// and shows its outcome. Nothing in the app feeds it a real order yet; it stays
// dormant until one does. Its log lines never carry the token or contact details.
#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/Json.h"

class CashFeeCallback : public QObject {
    Q_OBJECT
public:
    static inline QPointer<CashFeeCallback> Inst;
    explicit CashFeeCallback(QObject* parent = nullptr);

    void OnClickProcess();
    void OnReceieveCashFreeRequest(const Json& data);
    void AddMoneyCalls(const QString& className = {});
    Json paymemt_Data() const;

    void onPaymentVerify(const QString& response);
    void onPaymentSuccess(const QString& response);
    void onPaymentFailed(const QString& response);

    QString AppID, OrderID, OrderAmount, OrderNote, CustomerName, CustomerPhone, CustomerEmail, OrderCurrency;
    QString Stage = "prod", Token, NotifyURL;
};
