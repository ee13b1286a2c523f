#include "TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <vector>

#include "account/SmsStandIn.h"
#include "core/AudioFX.h"
#include "core/CoreEvents.h"
#include "core/GS.h"
#include "core/IMGLoader.h"
#include "core/Language.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
#include "core/SharedWidgets.h"
#include "core/Theme.h"
#include "core/Toast.h"
#include "core/UiServices.h"
#include "platform/DeviceInfo.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/PushService.h"
#include "platform/Rng.h"
#include "platform/SecretStore.h"
#include "platform/ShareSheet.h"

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
    // What the core publishes and what the subsystems offer.
    ScreenBus::clear();
    CoreEvents::clear();
    ScreenRegistry::clear();
    // Test doubles and forced values of the platform and the shared services.
    GS::setPlatformReachability(std::nullopt);
    AudioSource::onPlayed = nullptr;
    IMGLoader::fetcher = nullptr;
    TimerController::now = nullptr;
    ToastPlugin::ToastHelper::reset();
    ShareSheet::set(nullptr);
    ShareSheet::setNotifier(nullptr);
    PushTokenSource::set(nullptr);
    AnalyticsSink::set(nullptr);
    DeviceInfo::setRootForTests({});
    SmsStandIn::reset();
    Ui::linkOpener = {};
    Ui::quitter = {};
    // The scale the last window's size left, as a fresh process has it.
    Theme::setScale(1.0);
    Secrets::close();
    Prefs::install(Prefs::memory());
    // English, with the noting translator in place before a test builds its screens.
    Language::apply(GameLanguage::English);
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
