#include "platform/PushService.h"

namespace {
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
