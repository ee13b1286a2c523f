#pragma once
// The deposit through the phone's UPI payment app. The server registers the
// deposit first ("saveTransactionData"); the payment app's answer is then
// handed to the server unchanged ("updatePaymentStatus"). Until the server has
// acknowledged it, the answer is kept encrypted in a file only this user can
// read; it goes after a sign-in reply while the link is up, and again after a
// doubling back-off while the server does not take it. One the server never
// takes is set aside after a week, with a log line. Only the server's cash
// push tells the player that money arrived.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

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
    // Where the kept answers live (private to the user), and where the ones the
    // server never took are set aside once older than kKeepSeconds.
    static QString storePath();
    static QString asidePath();
    static int asideCount();
    static constexpr qint64 kKeepSeconds = 7 * 24 * 3600;
    // Waits after an answer that is not taken: doubling from the first to the last.
    static constexpr double kFirstRetrySeconds = 30, kMaxRetrySeconds = 3600;
    // The wall clock of a kept answer's age, seconds since the epoch (tests set it).
    static inline std::function<qint64()> clock;

private:
    void armPoll();
    void poll();
    void acknowledged();

    bool signedIn_ = false;  // a sign-in reply came on the current link
    bool awaiting_ = false;  // an answer is with the server
    QString sent_;  // the answer last sent
    double retryAt_ = 0;  // engine real time before which nothing is sent
    double retryDelay_ = kFirstRetrySeconds;
};
