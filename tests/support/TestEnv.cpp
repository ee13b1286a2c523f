#include "TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <vector>

#include "core/CoreEvents.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Rng.h"

namespace testenv {
namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

void addReset(std::function<void()> fn) { resets().push_back(std::move(fn)); }

void resetAll() {
    for (auto& fn : resets()) fn();
    ScreenBus::clear();
    CoreEvents::clear();
    ScreenRegistry::clear();
    Prefs::install(Prefs::memory());
    Engine::get().reset();
    Rng::global().seed(1);
}

bool pumpUntil(const std::function<bool()>& pred, double timeoutSec) {
    QElapsedTimer t;
    t.start();
    qint64 last = 0;
    while (!pred()) {
        if (t.elapsed() > timeoutSec * 1000) return pred();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 now = t.elapsed();
        Engine::get().tick((now - last) / 1000.0);
        last = now;
        QThread::msleep(1);
    }
    return true;
}

void pumpFor(double seconds) {
    pumpUntil([] { return false; }, seconds);
}

QString artifactDir() {
    const QString d = QStringLiteral(KESTROW_BINARY_DIR) + "/screens";
    QDir().mkpath(d);
    return d;
}
}  // namespace testenv
