#pragma once
// The phone's single short vibration. A desktop has no vibrator: the stand-in
// only counts, so tests can see whether a vibration was asked for.
namespace Vibration {
void vibrate();
int count();
void resetCount();
}  // namespace Vibration
