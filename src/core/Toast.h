#pragma once
// Short notices that need no answer, shown over everything near the bottom of
// the window and never taking a tap. Toasts queue: each shows in turn, as the
// phone's own toasts do. Duration 1 is the long toast (3.5 s), any other value
// the short one (2 s).
#include <QPointer>
#include <QString>
#include <deque>

class QLabel;
class QWidget;

namespace ToastPlugin {
class ToastHelper {
public:
    static void ShowToast(const QString& toastMsg, int duration);
    // The toast on screen now (empty when none) and how many wait behind it.
    static QString current();
    static int pending();
    // Seconds a toast stays up for a duration value.
    static double secondsFor(int duration);
    // Drops every toast (tests).
    static void reset();
};
}  // namespace ToastPlugin
