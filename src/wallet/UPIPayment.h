#pragma once
// The deposit through the phone's UPI payment app. The server registers the
// deposit first ("saveTransactionData"); the payment app's answer is then
// handed to the server unchanged ("updatePaymentStatus"). Until the server has
// acknowledged it, the answer is kept encrypted in a file only this user can read, and it
// is sent once per run, after a sign-in reply, while the link is up. Only the
// server's cash push tells the player that money arrived.
#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/Json.h"
#include "platform/Money.h"

class UPIPayment : public QObject {
    Q_OBJECT
public:
    static inline QPointer<UPIPayment> Inst;
    explicit UPIPayment(QObject* parent = nullptr);
    ~UPIPayment() override;

    void OnReceievepaymentRequest(const Json& data);
    void OnPayButtonClick();
    void StartUPIPayment(const QString& amount, const QString& adminUpi, const QString& appName, const QString& tn);
    void OnPaymentResult(const QString& response);
    void OnResponseHandle(const QString& data);
    // Keeps the answer until acknowledged and sends it when the link allows.
    void SaveOrder(const QString& response);

    Money::Cash _amount;
    QString merchantTransactionId;
    QString adminUpi;

    // Answers kept for the signed-in user and not yet acknowledged.
    int pendingCount() const;
    // Where the kept answers live (private to the user).
    static QString storePath();

private:
    void armPoll();
    void poll();
    void acknowledged();

    bool signedIn_ = false;  // a sign-in reply came on the current link
    bool awaiting_ = false;  // an answer is with the server
    QStringList sentThisRun_;
};
