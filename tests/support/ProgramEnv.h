#pragma once
// Settings of the whole program pointed at a running test peer.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <memory>

#include "Peer.h"
#include "app/Startup.h"
#include "core/GS.h"
#include "platform/AppSettings.h"
#include "platform/DeviceInfo.h"
#include "platform/Prefs.h"

namespace testenv {
// Lets Qt run until `pred` holds; the program's own frame driver ticks the clock.
inline bool waitFor(const std::function<bool()>& pred, double seconds) {
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > seconds * 1000) return pred();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

inline AppSettings programSettings(const Peer& peer) {
    AppSettings s;
    s.server = 0;
    s.versionUrls = QStringList{peer.configUrl(), peer.configUrl(), peer.configUrl()};
    const QString pics = peer.configUrl("/pics/");
    s.uploadImgpaths = QStringList{pics, pics, pics};
    s.EncKeyString = "0123456789abcdef0123456789abcdef";
    s.EncIvString = "fedcba9876543210";
    s.internetCheckUrl = peer.configUrl();
    s.shareLink = "https://kestrow.example/";
    s.appVersion = "1.5";
    return s;
}

// Silent audio, the device folders under `root`, the network reachable and the
// settings pointed at `peer`: what every run of the whole program needs.
inline void prepareProgram(const QString& root, const Peer& peer) {
    qputenv("KESTROW_NO_AUDIO", "1");
    DeviceInfo::setRootForTests(root);
    GS::setPlatformReachability(true);
    AppSettings::setCurrent(programSettings(peer));
}

// The program, prepared, with a remembered guest sign-in in memory, started;
// `broadcasts` collects the screen names it opens.
inline std::unique_ptr<Startup> startRememberedGuest(QStringList& broadcasts) {
    Prefs::install(Prefs::memory());
    Prefs::get().setInt("session", 1);
    Prefs::get().setString("mobile", "9876543210");
    auto program = std::make_unique<Startup>();
    program->start();
    GS::OnOpenUI().connect(GS::Inst, [&broadcasts](const QString& n) { broadcasts << n; });
    return program;
}
}  // namespace testenv
