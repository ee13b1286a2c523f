/*
 * Keeps one process-wide checkout in a slot built on first use. Answers travel through Engine's
 * delayed calls, so a callback runs from a clock tick, never inside the request itself.
 */
#include "platform/CheckoutPlugin.h"

#include <QCoreApplication>

#include "platform/Engine.h"

namespace {
class DesktopCheckout : public CheckoutPlugin {
public:
    void doDropCheckoutPayment(const QString&, Callbacks cb) override {
        Engine::get().invoke(
            QCoreApplication::instance(), "checkoutAnswer", 0,
            [cb] {
                if (cb.failed) cb.failed("checkout unavailable on this device");
            },
            true);
    }
};

std::unique_ptr<CheckoutPlugin>& slot() {
    static std::unique_ptr<CheckoutPlugin> p = std::make_unique<DesktopCheckout>();
    return p;
}
}  // namespace

CheckoutPlugin& CheckoutPlugin::get() { return *slot(); }
void CheckoutPlugin::install(std::unique_ptr<CheckoutPlugin> plugin) {
    // Null puts the desktop checkout back. The previous plugin is destroyed here, so a reference
    // taken from get() must not be kept across an install.
    slot() = plugin ? std::move(plugin) : std::make_unique<DesktopCheckout>();
}

void ScriptedCheckout::doDropCheckoutPayment(const QString& request, Callbacks cb) {
    lastRequest = request;
    // Copied now because the lambda runs later, when this double may have been changed or
    // replaced.
    const Answer a = answer;
    const QString t = text;
    Engine::get().invoke(
        QCoreApplication::instance(), "checkoutAnswer", 0,
        [a, t, cb] {
            auto& f = a == Answer::Verify ? cb.verify : a == Answer::Success ? cb.success : cb.failed;
            if (f) f(t);
        },
        true);
}
