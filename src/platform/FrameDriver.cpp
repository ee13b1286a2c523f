#include "platform/FrameDriver.h"

#include <algorithm>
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
}  // namespace

FrameDriver::FrameDriver(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        const double now = nowSeconds();
        const double real = std::max(0.0, now - last_);
        last_ = now;
        Engine::get().tick(std::min(real, kMaxGameStep), real);
    });
}

void FrameDriver::start() {
    last_ = nowSeconds();
    timer_.start(16);
}
