#pragma once
// Manual deposit: the player sends the amount to the operator's UPI id (text
// and QR picture) outside the app, then submits the bank's reference (UTR).
#include <QPointer>

#include "core/PopupBase.h"
#include "platform/Json.h"

class QLabel;
class QLineEdit;

class ManualPayment : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<ManualPayment> Inst;
    static ManualPayment* open(const Json& payload, qint64 amount);
    explicit ManualPayment(QWidget* layer);

    void Init(const Json& payload, qint64 amount);
    void onButton(const QString& key) override;
    // Enter in the optional UPI id, the last field, sends the reference.
    QString enterKey(const QLineEdit* field) const override;
    // The QR picture's address for a "QR" value.
    static QString getUrl(const QString& url);

    QLineEdit *clientUPI = nullptr, *clientUTR = nullptr;
    QLabel *admin_UPI = nullptr, *amountTxt = nullptr, *qrCode = nullptr;
    QString method;
    qint64 finalAmount = 0;  // whole rupees, as typed
    bool qrLoaded = false;

private:
    void LoadAdsBanner(const QString& url);
};
