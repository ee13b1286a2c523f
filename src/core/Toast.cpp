/*
 * Queues short notices and shows them one at a time as labels on the window's toast layer. A
 * request enters the queue and showNext() runs; it returns at once while a toast is still up,
 * otherwise it takes the front entry, builds the label and starts its fades. The end of the
 * fade-out calls finish(), which frees the slot and calls showNext() again, so the queue drains
 * itself. Everything shares the one State.
 */
#include "core/Toast.h"

#include <QDebug>
#include <QGraphicsOpacityEffect>
#include <QLabel>

#include "core/MainWindow.h"
#include "core/Theme.h"
#include "platform/Engine.h"

namespace ToastPlugin {
namespace {
constexpr double kFadeIn = 0.15, kFadeOut = 0.3;
constexpr std::size_t kMaxWaiting = 3;

struct Pending {
    QString text;
    int duration;
};
struct State {
    // Holds waiting toasts only; the one on screen has already been popped.
    std::deque<Pending> queue;
    QPointer<QLabel> shown;
};
State& state() {
    static State s;
    return s;
}

void showNext();

// The bottom edge stays at 86% of the layer's height, so a wrapped notice grows upward. On a 450 x
// 800 layer the widest toast is 378 and the bottom sits at 688.
void place(QLabel* l, QWidget* layer) {
    const int maxW = int(layer->width() * 0.84);
    l->ensurePolished();
    // One line when it fits; wrap only long notices.
    l->setWordWrap(false);
    QSize hint = l->sizeHint();
    int w = hint.width(), h = hint.height();
    if (w > maxW) {
        l->setWordWrap(true);
        w = maxW;
        h = l->heightForWidth(w);
    }
    l->setGeometry((layer->width() - w) / 2, int(layer->height() * 0.86) - h, w, h);
}

// The slot must be cleared before showNext(), which returns early while `shown` is still set and
// tweening.
void finish(QLabel* l) {
    if (state().shown == l) state().shown = nullptr;
    l->deleteLater();
    showNext();
}

void showNext() {
    State& s = state();
    // A toast whose fade was dropped with the clock (a reset) will never finish by itself.
    if (s.shown && !Engine::get().isTweening(s.shown)) {
        s.shown->deleteLater();
        s.shown = nullptr;
    }
    if (s.shown || s.queue.empty()) return;
    QWidget* layer = MainWindow::toastLayer();
    const Pending next = s.queue.front();
    s.queue.pop_front();
    if (!layer) {
        // No window (a tool or test without one): the notice still goes somewhere.
        qInfo().noquote() << "toast:" << next.text;
        // The entry is already popped, so this recursion ends once the queue is empty.
        showNext();
        return;
    }
    auto* l = Theme::plainLabel(next.text, layer, Theme::Text::OnDark);
    l->setObjectName("toast");
    l->setProperty("layerFree", true);
    l->setAlignment(Qt::AlignCenter);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setStyleSheet(QString("QLabel { background: rgba(30, 12, 6, 225); color: #fff8ec; border: %1px solid #ffc82e;"
                             " border-radius: %2px; padding: %3px %4px; font-size: %5px; font-weight: 600; }")
                         .arg(Theme::px(2))
                         .arg(Theme::px(18))
                         .arg(Theme::px(10))
                         .arg(Theme::px(18))
                         .arg(Theme::px(16)));
    place(l, layer);
    auto* fx = new QGraphicsOpacityEffect(l);
    fx->setOpacity(0);
    l->setGraphicsEffect(fx);
    l->show();
    l->raise();
    s.shown = l;
    const double hold = ToastHelper::secondsFor(next.duration);
    QPointer<QGraphicsOpacityEffect> pfx(fx);
    Engine::get().tween(l, 0, 1, kFadeIn).realTime().onUpdate([pfx](double v) {
        if (pfx) pfx->setOpacity(v);
    });
    // Both fades start now, so this delay covers the fade-in too: a long toast begins to fade at
    // 3.65 s and is gone at 3.95 s.
    Engine::get()
        .tween(l, 1, 0, kFadeOut)
        .delay(kFadeIn + hold)
        .realTime()
        .onUpdate([pfx](double v) {
            if (pfx) pfx->setOpacity(v);
        })
        .onComplete([l] { finish(l); });
}
}  // namespace

double ToastHelper::secondsFor(int duration) { return duration == 1 ? 3.5 : 2.0; }

void ToastHelper::ShowToast(const QString& toastMsg, int duration) {
    auto& q = state().queue;
    // A burst of pushes must not line up minutes of notices: the same text
    // waiting already is not queued again, and past a few the oldest waiting goes.
    const QString text = Theme::boundedText(toastMsg);
    // Compares the cut text, as that is what the queue stores. The toast on screen is not checked,
    // so its text can be queued once more.
    for (const auto& p : q)
        if (p.text == text) return;
    if (q.size() >= kMaxWaiting) q.pop_front();
    q.push_back({text, duration});
    showNext();
}

QString ToastHelper::current() { return state().shown ? state().shown->text() : QString(); }
int ToastHelper::pending() { return int(state().queue.size()); }

void ToastHelper::reset() {
    State& s = state();
    s.queue.clear();
    if (s.shown) s.shown->deleteLater();
    s.shown = nullptr;
}
}  // namespace ToastPlugin
