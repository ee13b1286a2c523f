// The dispatcher with the screens a signed-in player has: the persistent
// handlers of the program (sign-in, dashboard, settings, the Ludo table
// events, ads, push and SMS) and an online Ludo table on screen, so table events reach their
// handlers. The input's first byte may mark the envelope as a successful Ludo
// table message; the rest is the envelope's JSON text.
#include <QApplication>
#include <cstdint>
#include <string_view>

#include "FuzzWorld.h"
#include "app/Startup.h"
#include "core/MainWindow.h"
#include "ludo_online/LPlayUI.h"
#include "ludo_online/Ludo_ServerEvents.h"

namespace {
struct Screens {
    MainWindow win;
    Screens() {
        win.createServices();
        Startup::createPersistent(&win);
        win.show();
    }
};

const char* kTable = R"({"en":"GT","game":"ludo","status":"success","data":{"_id":"t1","ms":4,"bv":10,
 "userTurnTimer":30,"gameMode":"classic","pi":[{"_id":"op","si":0,"name":"Opponent","chips":100,"color":"blue",
 "dvp":[-1,-1,-1,-1]},{"_id":"me","si":1,"name":"Me","chips":200,"color":"red","dvp":[-1,-1,-1,-1]}]}})";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_dispatch";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        fuzzworld::quiet();
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("KESTROW_NO_AUDIO", "1");
        Prefs::install(Prefs::memory());
        return new QApplication(argc, argv);
    }();
    static auto* w = new fuzzworld::Link;
    static auto* screens = new Screens;
    (void)app;
    (void)screens;
    if (size == 0) return 0;
    w->gs.session().setId("me");
    w->gs.session().setState(UIState::Dashboard);
    // A table on screen for every input, whatever the last one did to it.
    if (!Ludo_ServerEvents::table()) {
        w->gs.SocketHandler_OnSocketResponse(parseJson(kTable));
        w->settle();
    }
    Json env = parseJson(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    if (env.is_discarded()) return 0;
    if (env.is_object() && (data[0] & 1)) env["game"] = "ludo";
    if (env.is_object() && (data[0] & 2) && !env.contains("status")) env["status"] = "success";
    w->gs.SocketHandler_OnSocketResponse(env);
    w->settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
