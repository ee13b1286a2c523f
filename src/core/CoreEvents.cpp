/*
 * Every accessor returns a reference into one shared struct, so the code that subscribes and the
 * code that raises meet at the same event.
 */
#include "core/CoreEvents.h"

namespace CoreEvents {
namespace {
struct All {
    Event<> header, counts, config, relogin, update, settings;
    Event<const QString&, bool> dayBonus;
};
All& all() {
    static All a;
    return a;
}
}  // namespace

Event<>& headerChanged() { return all().header; }
Event<>& playerCountsChanged() { return all().counts; }
Event<>& configReady() { return all().config; }
Event<>& reloginNeeded() { return all().relogin; }
Event<>& forcedUpdate() { return all().update; }
Event<const QString&, bool>& dayBonusMessage() { return all().dayBonus; }
Event<>& settingsChanged() { return all().settings; }

void clear() {
    auto& a = all();
    for (Event<>* e : {&a.header, &a.counts, &a.config, &a.relogin, &a.update, &a.settings}) e->clear();
    // Cleared apart from the loop because its arguments give it another type than Event<>.
    a.dayBonus.clear();
}
}  // namespace CoreEvents
