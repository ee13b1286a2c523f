/*
 * Passes a received SMS from its JSON form to the code search and on to the sign-in panel, where
 * the code box is filled and its handler called. A text without a usable code, or no panel, ends
 * the path quietly.
 */
#include "account/OTPHandler.h"

#include <QDebug>
#include <QLineEdit>

#include "account/SigninUI.h"
#include "core/GS.h"
#include "core/Read.h"
#include "core/SocketHandler.h"

OTPHandler::OTPHandler(QObject* parent) : QObject(parent) { Inst = this; }

void OTPHandler::OnSMSReceive(const QString& message) {
    const Json doc = parseJson(message.toStdString());
    SMSContainer sms;
    sms.S = Read::text(doc, "S", "");
    sms.M = Read::text(doc, "M", "");
    ValidateSMS(sms.M);
}

std::optional<QString> OTPHandler::codeFrom(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        // Only ASCII digits: other scripts' digits would not be accepted by the server.
        const bool isDigit = c >= '0' && c <= '9';
        if (isDigit) {
            digits += c;
            if (digits.size() == 6) return digits;
        } else if (!digits.isEmpty()) {
            // The first run of digits decides: "Code 123456" gives 123456, but "In 5 min: 123456"
            // stops after the 5 and gives nothing.
            break;
        }
    }
    return std::nullopt;
}

void OTPHandler::ValidateSMS(const QString& text) {
    const auto code = codeFrom(text);
    if (!code) return;
    if (SocketHandler::Inst && SocketHandler::Inst->isDebugLog) qInfo() << "Login OTP Recieved";
    // A panel set on this handler wins over the global one.
    SigninUI* ui = signinUI ? signinUI.data() : SigninUI::Inst.data();
    if (!ui) return;
    ui->otp->setText(*code);
    ui->onOtpBoxUpdated();
}
