#pragma once
// Every log line of wire traffic goes through here, so no secret reaches a log.
#include <QString>
#include <QStringList>
#include "platform/Json.h"

namespace LogMask {
// A copy with the values of secret keys (token, one-time codes, passwords,
// identity numbers, payment references, UPI ids, account numbers) replaced.
Json masked(const Json& v);
// Whether a key names a secret.
bool isSecretKey(const QString& key);
// Add a key (exact, case-insensitive) that later screens send.
void addSecretKey(const QString& key);
}  // namespace LogMask
