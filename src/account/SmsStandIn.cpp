#include "account/SmsStandIn.h"

#include <QInputDialog>
#include <QKeySequence>
#include <QMetaObject>
#include <QShortcut>
#include <QWidget>

#include "account/OTPHandler.h"
#include "platform/Engine.h"
#include "platform/Json.h"

namespace {
QString pendingText;
double delaySeconds = 3;
}  // namespace

namespace SmsStandIn {
void deliver(const QString& message, const QString& sender) {
    if (!OTPHandler::Inst) return;
    Json sms = Json::object();
    sms["S"] = ss(sender);
    sms["M"] = ss(message);
    QMetaObject::invokeMethod(OTPHandler::Inst.data(), "OnSMSReceive", Qt::DirectConnection,
                              Q_ARG(QString, qs(sms.dump())));
}

void configure(const QString& text, double delay) {
    pendingText = text;
    if (delay >= 0) delaySeconds = delay;
}

void codeRequested() {
    if (pendingText.isEmpty() || !OTPHandler::Inst) return;
    const QString text = pendingText;
    Engine::get().cancelInvoke(OTPHandler::Inst, "standInSms");
    Engine::get().invoke(
        OTPHandler::Inst, "standInSms", delaySeconds, [text] { deliver(text); }, true);
}

void installDebugKey(QWidget* window) {
    auto* key = new QShortcut(QKeySequence("Ctrl+Shift+S"), window);
    QObject::connect(key, &QShortcut::activated, window, [window] {
        auto* box = new QInputDialog(window);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowTitle("Incoming SMS");
        box->setLabelText("Message text:");
        QObject::connect(box, &QInputDialog::textValueSelected, window, [](const QString& t) { deliver(t); });
        box->open();
    });
}

void reset() {
    pendingText.clear();
    delaySeconds = 3;
}
}  // namespace SmsStandIn
