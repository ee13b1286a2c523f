#pragma once
// Helpers every suite shares.
#include <QString>
#include <functional>

#include "core/BuildSettings.h"

namespace testenv {
// Every global back to its start: no bus or core-signal subscriptions, no
// provided screens or answers, no test doubles or forced platform values, the
// engine clock at zero with nothing scheduled, the random source seeded with 1,
// in-memory preferences. Runs before and after every test, so fixtures keep no
// reset lists of their own.
void resetAll();
// Register extra resets (for single instances of later services).
void addReset(std::function<void()> fn);
// Pump Qt events and tick the engine in real time until `pred` holds or
// `timeoutSec` of wall time pass. Returns whether `pred` held.
bool pumpUntil(const std::function<bool()>& pred, double timeoutSec = 5.0);
// Pump for a fixed wall time.
void pumpFor(double seconds);
// A folder under the build tree for pictures a person should look at.
QString artifactDir();
// Build settings with the link's AES key and IV and the rest at their defaults.
inline BuildSettings linkKeys(const QString& key, const QString& iv) {
    BuildSettings build;
    build.aesKey = key;
    build.aesIv = iv;
    return build;
}
}  // namespace testenv
