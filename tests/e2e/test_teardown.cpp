// The client's parts torn down in every order while work is pending: a reply on
// its way, a connected link, delayed calls and routines on the clock. Nothing
// may run into a destroyed part (the sanitizer build turns any such use into a
// failure).
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <memory>

#include "HostileServer.h"
#include "TestEnv.h"
#include "app/Startup.h"
#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/SocketHandler.h"
#include "platform/Engine.h"
#include "platform/HttpClient.h"
#include "platform/SocketIOClient.h"

TEST(Teardown, EveryOrderOfTheClientsPartsWithWorkPendingIsSafe) {
    HostileServer server;
    ASSERT_GT(server.port, 0);
    GS::setPlatformReachability(true);
    std::array<int, 3> order{0, 1, 2};
    do {
        auto gs = std::make_unique<GS>();
        gs->isReachable = true;
        gs->session().setState(UIState::Dashboard);
        auto sh = std::make_unique<SocketHandler>();
        auto win = std::make_unique<MainWindow>();
        win->createServices();
        auto persistent = std::make_unique<QObject>();
        Startup::createPersistent(persistent.get());
        win->show();
        sh->socket->setUrl(QUrl(server.url("normal")));
        sh->Init();
        ASSERT_TRUE(testenv::pumpUntil([&] { return sh->isSocketConnected(); }, 10));
        // Work in flight: a request whose reply is coming, a fetch, a toast fading.
        gs->SocketHandler_OnSocketEmit("ping", Json::object());
        HttpClient::get().getText(sh.get(), QStringLiteral("http://127.0.0.1:%1/_ctl/stats").arg(server.port),
                                  [](const HttpResult&) {});
        GS::ShowToastMsg("Bye", 2);
        for (int part : order) {
            switch (part) {
                case 0:
                    gs.reset();
                    break;
                case 1:
                    sh.reset();
                    break;
                default:
                    persistent.reset();
                    win.reset();
                    break;
            }
            testenv::pumpFor(0.05);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testenv::pumpFor(0.2);
    } while (std::next_permutation(order.begin(), order.end()));
    GS::setPlatformReachability(std::nullopt);
}
