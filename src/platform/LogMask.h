#pragma once
// Every log line of wire traffic goes through here, so no secret reaches a log.
#include <QString>
#include <QStringList>
#include "platform/Json.h"

namespace LogMask {
// A copy with the values of secret keys (token, one-time codes, passwords,
// identity numbers, payment references, UPI ids, account numbers, the device
// id) replaced whole, whatever they hold; mobile numbers cut to their last
// digits; and one-time codes inside texts that name a code starred. Values
// nested deeper than the JSON reader's limit are replaced too.
Json masked(const Json& v);
// The masked value as one log line: long texts and lists cut short (their size
// said), so a huge message never makes a huge line or a long pause.
QString line(const Json& v);
// Whether a key names a secret.
bool isSecretKey(const QString& key);
// Whether a key names a mobile number.
bool isMobileKey(const QString& key);
// A mobile number with all but its last three digits starred.
QString maskMobile(const QString& number);
// A free text with every run of 4 to 8 digits starred when the text names a
// code (OTP, code, PIN, password, verification).
QString maskText(const QString& text);
}  // namespace LogMask
