/*
 * Small UI helpers that run on the Engine's clock: a chip tweened to a point, per-frame callbacks
 * that pass a scale or angles to a caller's function, and a countdown that ticks each second. Each
 * registers its work with itself as the owner. The new-day check keeps its date in Prefs rather
 * than in the object, so it carries over between runs.
 */
#include "core/SharedWidgets.h"

#include <QHBoxLayout>
#include <QLabel>

#include "core/Format.h"
#include "core/GS.h"
#include "core/Theme.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"

// ---------------------------------------------------------------- collectChip
collectChip::collectChip(QWidget* parent) : QWidget(parent) {
    // Clicks pass through to the widgets under the chip while it flies.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Theme::px(3));
    auto* chip = new QLabel(this);
    chip->setPixmap(Theme::icon("chip", QSize(Theme::px(26), Theme::px(26))));
    chips = Theme::plainLabel({}, this, Theme::Text::OnDark);
    chips->setWordWrap(false);
    row->addWidget(chip);
    row->addWidget(chips);
}

void collectChip::InitCollectChipsAndAnimation(QPoint destination, double amount, double time) {
    _amount = amount;
    Theme::setPlain(chips, Format::number(amount));
    // The size must be settled before the centring below reads it: an 80 by 26 chip sent to (200,
    // 100) ends with its top-left corner at (160, 87).
    adjustSize();
    show();
    raise();
    const QPoint from = pos();
    const QPoint to = destination - QPoint(width() / 2, height() / 2);
    if (time <= 0) {
        move(to);
        deleteLater();
        return;
    }
    Engine::get()
        .tween(this, 0, 1, time)
        .ease(Ease::OutQuad)
        .onUpdate([this, from, to](double t) {
            move(QPoint(int(from.x() + (to.x() - from.x()) * t), int(from.y() + (to.y() - from.y()) * t)));
        })
        .onComplete([this] { deleteLater(); });
}

void collectChip::InitChipsAndAnimation(QPoint destination, double amount, double time) {
    InitCollectChipsAndAnimation(destination, amount, time);
}

void collectChip::InitCollectChipsAndAnimation(QWidget* destination, double amount, double time) {
    // Without a destination or a parent the target is the chip's current position. Otherwise both
    // points are mapped to the window and subtracted, which gives the destination's centre in the
    // parent's coordinates.
    QPoint target = pos();
    if (destination && parentWidget())
        target =
            destination->mapTo(window(), destination->rect().center()) - parentWidget()->mapTo(window(), QPoint(0, 0));
    InitCollectChipsAndAnimation(target, amount, time);
}

// ---------------------------------------------------------------- fishEyeView
double fishEyeView::scaleFor(double distance) {
    // The scale falls in a straight line: distance 0 gives 1.0, 20 gives 0.9, and 40 or more gives
    // 0.8.
    const double d = std::round(distance * 100.0) / 100.0;
    return 1.0 - 0.2 * std::min(d / 40.0, 1.0);
}

fishEyeView::fishEyeView(QWidget* item, QWidget* center, std::function<void(double)> apply)
    : QObject(item), item_(item), center_(center), apply_(std::move(apply)) {
    Engine::get().onUpdate(this, [this] {
        // The centre is not owned here and may be destroyed first; its QPointer then reads null
        // and the frame is skipped.
        if (!item_ || !center_ || !apply_) return;
        const QPointF a = item_->mapTo(item_->window(), QPointF(item_->rect().center()));
        const QPointF b = center_->mapTo(center_->window(), QPointF(center_->rect().center()));
        const QPointF d = (a - b) / Theme::scale();
        apply_(scaleFor(std::hypot(d.x(), d.y())));
    });
}

// ---------------------------------------------------------------- CustomizeRotate
CustomizeRotate::CustomizeRotate(QObject* owner, std::function<void(double, double, double)> apply)
    : QObject(owner), apply_(std::move(apply)) {
    Engine::get().onUpdate(this, [this] {
        // Scaling by the frame time keeps the spin independent of frame rate: speed 1 over a 0.02
        // s frame adds 2 degrees. The angles keep growing and are not wrapped at 360.
        const double step = speed * Engine::get().deltaTime() * 100.0;
        if (isXAxis) angle[0] += step;
        if (isYAxis) angle[1] += step;
        if (isZAxis) angle[2] += step;
        if (apply_) apply_(angle[0], angle[1], angle[2]);
    });
}

// ---------------------------------------------------------------- ScreenResolutionManager
std::optional<double> ScreenResolutionManager::boardScale(double width, double height) {
    if (height <= 0) return std::nullopt;
    // A 600 by 1000 screen gives 12, and exactly 3:4 gives 15, where the tolerance absorbs
    // rounding. A 900 by 1000 screen gives 18, so no scale is returned.
    const double a = (width / height) * 15.0 / 0.75;
    if (a <= 15.0 + 1e-9) return a;
    return std::nullopt;
}

// ---------------------------------------------------------------- TimerController
TimerController::TimerController(QObject* parent, int seconds) : QObject(parent), _time(seconds) {}

void TimerController::InitTimer() {
    if (initlized) return;
    initlized = true;
    _index = 0;
    StartCollectChipTimer(_time);
}

void TimerController::refreshText() {
    const int total = std::max(0, int(CollectTimeSpan));
    // Minutes are not carried into hours: 125 s reads "02:05" and 3600 s reads "60:00".
    CollectTimer = QString("%1:%2").arg(total / 60, 2, 10, QChar('0')).arg(total % 60, 2, 10, QChar('0'));
}

void TimerController::StartCollectChipTimer(int sec) {
    CollectTimeSpan = sec;
    refreshText();
    // A restart replaces the running countdown rather than adding a second one.
    Engine::get().cancelInvoke(this, "UpdateCollectTimer");
    Engine::get().invokeRepeating(this, "UpdateCollectTimer", 1.0, 1.0, [this] { UpdateCollectTimer(); });
}

void TimerController::UpdateCollectTimer() {
    if (CollectTimeSpan > 0) {
        _time -= 1;
        CollectTimeSpan -= 1;
    } else {
        // Reached on the tick after the one that hit zero, so a countdown from 2 stops itself on
        // its third tick.
        _time = 0;
        Engine::get().cancelInvoke(this, "UpdateCollectTimer");
    }
    refreshText();
}

namespace {
const QString kDateFormat = "yyyy-MM-ddTHH:mm:ss";
}

void TimerController::storeLaunchDate(const QDateTime& localTime) {
    auto& p = Prefs::get();
    p.setString("LaunchDate", localTime.toString(kDateFormat));
    p.save();
}

// Compares calendar dates, not elapsed hours: stored at 23:59 and asked at 00:01, it is a new day.
// The first run stores the current time and so returns false. If the clock was set back, the
// difference is negative and the stored date stays.
bool TimerController::IsResetDaily() {
    const QDateTime current = now ? now() : QDateTime::currentDateTime();
    auto& p = Prefs::get();
    if (!p.hasKey("LaunchDate")) storeLaunchDate(current);
    QDateTime stored = QDateTime::fromString(p.getString("LaunchDate"), kDateFormat);
    // An unreadable date becomes year 1, so the check returns true and overwrites it with a valid
    // one.
    if (!stored.isValid()) stored = QDateTime(QDate(1, 1, 1), QTime(0, 0));
    _Days = int(stored.date().daysTo(current.date()));
    if (_Days > 0) {
        storeLaunchDate(current);
        return true;
    }
    return false;
}
