// The real client (link, server handler, dispatcher, the persistent screens)
// against a server that misbehaves on purpose (tests/hostile/server.js). After
// each case the client must still be running, answer the server's pings, get a
// reply to its next request, and have kept its memory within a bound.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <memory>

#include <unistd.h>

#include "HostileServer.h"
#include "TestEnv.h"
#include "app/Startup.h"
#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/ScreenBus.h"
#include "core/SocketHandler.h"
#include "platform/Engine.h"
#include "platform/SocketIOClient.h"

namespace {
double residentMb() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The client as the program builds it, without the configuration fetch.
struct Client {
    GS gs;
    SocketHandler sh;
    MainWindow win;
    int pongs = 0;
    Client() {
        GS::setPlatformReachability(true);
        gs.isReachable = true;
        gs.setBuild(testenv::linkKeys("0123456789abcdef0123456789abcdef", "fedcba9876543210"));
        win.createServices();
        Startup::createPersistent(&win);
        win.show();
        gs.session().setState(UIState::Dashboard);
        sh.isDebugLog = true;  // the masker sees everything too
        sh.reopenFirst = 0.1;
        sh.reopenCapRefused = sh.reopenCapTimedOut = 0.5;
        sh.socket->setConnectTimeout(1.0);
        ScreenBus::on(&win, "pong", [this](const Json&, const Json&) { ++pongs; });
    }
    ~Client() { GS::setPlatformReachability(std::nullopt); }
    void point(const QString& url, bool first) {
        if (!first) sh.socket->close();
        sh.socket->setUrl(QUrl(url));
        if (first) sh.Init();
        else sh.socket->open();
    }
    // A request answered within `seconds`.
    bool roundTrip(double seconds) {
        const int before = pongs;
        gs.SocketHandler_OnSocketEmit("ping", Json::object());
        return testenv::pumpUntil([&] { return pongs > before; }, seconds);
    }
};

struct Case {
    const char* name;
    bool encrypted = false;
    double settle = 1.0;  // seconds to let the case play out
    double answerIn = 2.0;  // the next request's reply, seconds
};
}  // namespace

TEST(HostileServer, EveryCaseLeavesTheClientAliveAnsweringAndBounded) {
    const bool sanitized = qEnvironmentVariableIsSet("ASAN_OPTIONS");
    const double slow = sanitized ? 4 : 1;
    HostileServer server;
    ASSERT_GT(server.port, 0) << server.proc.readAllStandardError().toStdString();
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Client client;

    const Case cases[] = {
        {"normal"},
        {"big70k", false, 0.5, 1.0},
        {"big10m", false, 2.0},
        {"oversize", false, 3.0},
        {"deep"},
        {"deepEncrypted", true},
        {"invalidJson"},
        {"truncated"},
        {"wrongTypes", false, 3.0},
        {"binary"},
        {"unknown"},
        {"floodToasts", false, 6.0, 30.0},
        {"floodRules", false, 6.0, 30.0},
        {"silentHandshake", false, 2.0},
        {"closeMidFrame"},
        {"resetAfterJoin"},
        {"tinyPing", false, 3.5},
    };
    bool first = true;
    const double baseline = residentMb();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double before = residentMb();
        client.sh.isEncrypt = c.encrypted;
        client.point(server.url(c.name), first);
        first = false;
        testenv::pumpFor(c.settle * (c.settle > 1 ? slow : 1));
        ASSERT_TRUE(testenv::pumpUntil([&] { return client.sh.isSocketConnected(); }, 10 * slow));
        // "big70k" holds the check of a large reply: the next request within a second.
        EXPECT_TRUE(client.roundTrip(c.answerIn * (c.answerIn > 1 ? slow : 1)));
        const Json st = server.stats(c.name);
        EXPECT_GT(st.value("pongs", 0), 0) << st.dump();
        if (std::string(c.name) == "big10m") {
            // Each message within the cap is read, decoded and delivered without holding the loop.
            EXPECT_LE(st.value("slowestPongMs", 1e9), sanitized ? 1000.0 : 150.0) << st.dump();
            EXPECT_EQ(st.value("connections", 0), 1) << st.dump();
            // And the memory it took is given back.
            EXPECT_LT(residentMb() - before, sanitized ? 1024.0 : 16.0)
                << residentMb() << " MiB after, " << before << " before";
        }
        if (std::string(c.name) == "oversize") {
            EXPECT_EQ(st.value("connections", 0), 2) << st.dump();
        }
        if (std::string(c.name) == "tinyPing") {
            EXPECT_LE(st.value("connections", 0), 12) << st.dump();
        }
        Engine::get().advance(10);  // toasts and alerts run out
        // The sanitizers keep freed memory in quarantine and add shadow memory.
        EXPECT_LT(residentMb() - baseline, sanitized ? 1024.0 : 250.0) << residentMb();
    }
    qInstallMessageHandler(previous);
}
