#pragma once
// What every fuzz target shares: logging swallowed (the debug log stays on, so
// the masker sees every input), the test key, and a scripted link.
#include <QtGlobal>

#include "CoreLink.h"
#include "TestEnv.h"
#include "core/GS.h"
#include "core/SocketHandler.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"

namespace fuzzworld {
inline const char* kKey = "0123456789abcdef0123456789abcdef";
inline const char* kIv = "fedcba9876543210";

inline void quiet() {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

// GS and the server link over a scripted socket that is up.
struct Link : CoreLink {
    Link() {
        gs.setBuild(testenv::linkKeys(kKey, kIv));
        gs.session().setState(UIState::Dashboard);
        sh.isDebugLog = true;
    }
    // Runs what the message scheduled, bounded, and forgets what was sent.
    void settle() {
        Engine::get().advance(0.5);
        link->sent.clear();
    }
};
}  // namespace fuzzworld
