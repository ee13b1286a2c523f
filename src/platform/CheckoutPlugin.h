#pragma once
// The phone's hosted checkout component: given the checkout request text it
// runs the payment and answers through one of three callbacks on the main
// thread. A desktop has no checkout: it answers "failed" at once, so nothing
// here can seem to succeed. Tests install a double that answers as scripted.
#include <QString>
#include <functional>
#include <memory>

class CheckoutPlugin {
public:
    struct Callbacks {
        std::function<void(const QString&)> verify, success, failed;
    };
    virtual ~CheckoutPlugin() = default;
    static CheckoutPlugin& get();
    static void install(std::unique_ptr<CheckoutPlugin> plugin);
    virtual void doDropCheckoutPayment(const QString& request, Callbacks cb) = 0;
};

class ScriptedCheckout : public CheckoutPlugin {
public:
    enum class Answer { Verify, Success, Failed };
    Answer answer = Answer::Failed;
    QString text;  // the text handed to the callback
    QString lastRequest;  // what the app asked for
    void doDropCheckoutPayment(const QString& request, Callbacks cb) override;
};
