#pragma once
// The phone's UPI payment activity. It is started with the amount text, the
// payee's UPI id, the app's name and the transaction note, pays through a UPI
// app on the phone and hands back the payment app's result text unchanged, on
// the main thread. A desktop has no UPI app: available() is false and nothing
// is ever answered, so no payment can seem to succeed there.
//
// Tests install a double and script what the payment app answers.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class UpiPaymentApp {
public:
    using Result = std::function<void(const QString& response)>;
    virtual ~UpiPaymentApp() = default;

    static UpiPaymentApp& get();
    // Replace the app (tests); null puts the desktop one back.
    static void install(std::unique_ptr<UpiPaymentApp> app);

    // Whether a payment app can be started at all on this device.
    virtual bool available() const = 0;
    // Starts the payment; `done` later receives the result text on the main thread.
    virtual void start(const QString& amount, const QString& adminUpi, const QString& appName, const QString& tn,
                       Result done) = 0;
};

// What a test scripts the payment app to answer.
class ScriptedUpiApp : public UpiPaymentApp {
public:
    enum class Answer { Success, Failure, Empty, None };
    struct Started {
        QString amount, adminUpi, appName, tn;
    };

    Answer answer = Answer::Success;
    double delaySeconds = 0;  // the answer comes this much later (engine real time)
    std::function<void()> beforeAnswer;  // e.g. drop the link just before the answer arrives
    bool present = true;
    std::vector<Started> started;

    bool available() const override { return present; }
    void start(const QString& amount, const QString& adminUpi, const QString& appName, const QString& tn,
               Result done) override;
    // The result text the scripted answer gives for a transaction note.
    static QString resultText(Answer a, const QString& tn);
};
