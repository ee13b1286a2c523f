/*
 * Counts vibration requests in one process-wide counter until it is reset.
 */
#include "platform/Vibration.h"

namespace Vibration {
namespace {
int g_count = 0;
}
void vibrate() { ++g_count; }
int count() { return g_count; }
void resetCount() { g_count = 0; }
}  // namespace Vibration
