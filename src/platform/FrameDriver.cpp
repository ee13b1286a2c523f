#include "platform/FrameDriver.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/Engine.h"

namespace {
// Boot time keeps counting while the machine sleeps, so the link's time-outs
// notice a suspend; the monotonic clock would not.
double nowSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return double(ts.tv_sec) + ts.tv_nsec / 1e9;
}
// Game time advances at most this much in one frame, as a game engine bounds it.
constexpr double kMaxGameStep = 1.0 / 3.0;
constexpr int kFrameMs = 16;
// A sleep longer than this is cut short and re-planned, so a QTimer interval never overflows.
constexpr double kLongestSleep = 3600;
}  // namespace

FrameDriver::FrameDriver(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { frame(); });
}

FrameDriver::~FrameDriver() { Engine::get().setDriver({}, {}); }

void FrameDriver::start() {
    last_ = nowSeconds();
    // Something scheduled while the clock sleeps re-plans the timer; inside a
    // frame the plan after it sees the change anyway.
    Engine::get().setDriver(nowSeconds, [this] {
        if (!inFrame_) plan();
    });
    timer_.setSingleShot(false);
    timer_.start(kFrameMs);
}

void FrameDriver::frame() {
    auto& e = Engine::get();
    // After a sleep the clocks are brought up to now first: the frame itself is
    // a short one, not a leap over the whole sleep.
    if (e.asleep()) last_ = e.wakeUp();
    const double now = nowSeconds();
    const double real = std::max(0.0, now - last_);
    last_ = now;
    inFrame_ = true;
    e.tick(std::min(real, kMaxGameStep), real);
    inFrame_ = false;
    plan();
}

void FrameDriver::plan() {
    auto& e = Engine::get();
    const Engine::Need n = e.need();
    if (n.frames) {
        if (e.asleep()) {
            // Woken: the next frame comes at once, the rate resumes after it.
            timer_.setSingleShot(true);
            timer_.start(0);
        } else if (timer_.isSingleShot() || !timer_.isActive()) {
            timer_.setSingleShot(false);
            timer_.start(kFrameMs);
        }
        return;
    }
    if (!e.asleep()) e.sleep();
    if (std::isinf(n.dueIn)) {
        timer_.stop();
        return;
    }
    timer_.setSingleShot(true);
    timer_.start(int(std::ceil(std::min(n.dueIn, kLongestSleep) * 1000.0)));
}
