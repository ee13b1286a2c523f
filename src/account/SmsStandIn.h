#pragma once
// The desktop stand-in for the phone's SMS code reader. A text given with
// `--sms "Your code is 012345"` arrives a few seconds after the code is asked
// for; with the debug log on, Ctrl+Shift+S opens a small box to type an SMS by hand.
// Both hand the text to OTPHandler::OnSMSReceive by name, as the phone does.
#include <QObject>
#include <QString>

class QWidget;

namespace SmsStandIn {
// Hands {"S": sender, "M": message} to the SMS handler.
void deliver(const QString& message, const QString& sender = "SMS");
// The text given with `--sms TEXT`, arriving `delay` seconds (`--sms-delay`, default 3) after the ask.
void configure(const QString& text, double delay = 3);
// The sign-in panel asked for a code: a configured text follows after the delay.
void codeRequested();
// Ctrl+Shift+S on `window` opens the input box.
void installDebugKey(QWidget* window);
// Forget the configured text (tests).
void reset();
}  // namespace SmsStandIn
