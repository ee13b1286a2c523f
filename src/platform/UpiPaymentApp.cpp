/*
 * Keeps one process-wide payment app, which get() hands out and install() replaces; until then it
 * is a desktop app that ignores start(). ScriptedUpiApp records its starts and posts a prepared
 * answer through the engine instead of calling back directly.
 */
#include "platform/UpiPaymentApp.h"

#include <QCoreApplication>

#include "platform/Engine.h"

namespace {
class DesktopUpiApp : public UpiPaymentApp {
public:
    bool available() const override { return false; }
    void start(const QString&, const QString&, const QString&, const QString&, Result) override {}
};

std::unique_ptr<UpiPaymentApp>& slot() {
    static std::unique_ptr<UpiPaymentApp> app = std::make_unique<DesktopUpiApp>();
    return app;
}
}  // namespace

UpiPaymentApp& UpiPaymentApp::get() { return *slot(); }

// The replaced app is destroyed here, so a reference from an earlier get() must not be kept across
// this call.
void UpiPaymentApp::install(std::unique_ptr<UpiPaymentApp> app) {
    slot() = app ? std::move(app) : std::make_unique<DesktopUpiApp>();
}

QString ScriptedUpiApp::resultText(Answer a, const QString& tn) {
    switch (a) {
        case Answer::Success:
            return "txnId=UPI820441279913&txnRef=" + tn + "&Status=SUCCESS&responseCode=00";
        case Answer::Failure:
            return "txnId=UPI820441279914&txnRef=" + tn + "&Status=FAILURE&responseCode=ZD";
        default:
            return {};
    }
}

void ScriptedUpiApp::start(const QString& amount, const QString& adminUpi, const QString& appName, const QString& tn,
                           Result done) {
    started.push_back({amount, adminUpi, appName, tn});
    // The start is still recorded, but done is not called.
    if (answer == Answer::None) return;
    const QString text = resultText(answer, tn);
    // The hook and the text are copied now, so changing the script later does not alter a pending
    // answer.
    auto deliver = [before = beforeAnswer, text, done] {
        if (before) before();
        if (done) done(text);
    };
    // Always later, on the frame loop, as the phone's activity answers.
    Engine::get().invoke(QCoreApplication::instance(), "upiAnswer", delaySeconds, deliver, true);
}
