/*
 * Hands out the current push source and analytics sink, falling back to desktop versions that only
 * log. Each get() looks at its pointer anew, so set() takes effect from the next call; a reference
 * obtained earlier still names the old object.
 */
#include "platform/PushService.h"

#include <QDebug>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPush, "kestrow.push")

namespace {
// Both pointers are borrowed and unlocked: an installed object must outlive its use, and set()
// belongs before other threads call get().
PushTokenSource* g_source = nullptr;
AnalyticsSink* g_sink = nullptr;
}  // namespace

PushTokenSource& PushTokenSource::get() {
    static DesktopPushSource desktop;
    return g_source ? *g_source : desktop;
}
void PushTokenSource::set(PushTokenSource* source) { g_source = source; }

AnalyticsSink& AnalyticsSink::get() {
    static NullAnalytics none;
    return g_sink ? *g_sink : none;
}
void AnalyticsSink::set(AnalyticsSink* sink) { g_sink = sink; }

// The listener is dropped, so neither of its callbacks can ever run.
void DesktopPushSource::start(Listener) {
    qCInfo(lcPush) << "the desktop has no push service: no token and no push message will arrive";
}

void NullAnalytics::setCollectionEnabled(bool on) {
    qCInfo(lcPush) << "analytics collection would be" << (on ? "on" : "off");
}
void NullAnalytics::setUserProperty(const QString& name, const QString& value) {
    qCInfo(lcPush).noquote() << "analytics user property" << name.left(40) << "would be" << value.left(40);
}
void NullAnalytics::setSessionTimeout(int seconds) {
    qCInfo(lcPush) << "an analytics visit would end after" << seconds << "s without use";
}
void NullAnalytics::logEvent(const QString& name, const std::vector<std::pair<QString, QString>>& params) {
    qCInfo(lcPush).noquote() << "analytics event" << name.left(40) << "would be recorded with" << params.size()
                             << "parameters";
}
