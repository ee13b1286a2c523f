// The push token and analytics, fed by the platform's push source.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <thread>

#include "TestEnv.h"
#include "account/FirebaseManager.h"
#include "core/GS.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/PushService.h"

namespace {
QStringList* g_log = nullptr;
void capture(QtMsgType, const QMessageLogContext&, const QString& m) {
    if (g_log) g_log->append(m);
}

struct Push : ::testing::Test {
    ScriptedPushSource source;
    RecordingAnalytics analytics;
    QStringList log;
    QtMessageHandler previous = nullptr;

    void SetUp() override {
        testenv::resetAll();
        PushTokenSource::set(&source);
        AnalyticsSink::set(&analytics);
        g_log = &log;
        previous = qInstallMessageHandler(capture);
    }
    void TearDown() override {
        qInstallMessageHandler(previous);
        g_log = nullptr;
        PushTokenSource::set(nullptr);
        AnalyticsSink::set(nullptr);
        testenv::resetAll();
    }
    static void nextFrame() {
        QCoreApplication::processEvents();
        Engine::get().tick(1.0 / 60);
    }
};
}  // namespace

TEST_F(Push, ALiveTokenFromTheSdksThreadIsStoredForTheLoginAndNeverLogged) {
    EXPECT_EQ(FirebaseManager::tokenForLogin(), "empty_token");
    FirebaseManager fm;
    EXPECT_EQ(source.starts, 1);
    EXPECT_EQ(fm.firebaseTokenId(), "empty_token") << "no token yet, none stored";
    std::thread sdk([this] { source.deliverToken("tok-secret-123"); });
    sdk.join();
    nextFrame();
    EXPECT_EQ(FirebaseManager::tokenForLogin(), "tok-secret-123");
    EXPECT_EQ(Prefs::get().getString("firebase_token"), "tok-secret-123");
    for (const QString& line : log) EXPECT_FALSE(line.contains("tok-secret")) << line.toStdString();
}

TEST_F(Push, AnalyticsStartsWithItsPropertyAndVisitTimeoutAndLogsEventsInFieldOrder) {
    GS gs;
    GS::setPlatformReachability(true);
    FirebaseManager fm;
    ASSERT_EQ(analytics.properties.size(), 1u);
    EXPECT_EQ(analytics.properties[0].second, "Tamzor");
    EXPECT_EQ(analytics.sessionTimeout, 1800);
    fm.CustomeEvents("game_start", Json::parse(R"({"table":"t1","seats":4,"bot":true})"));
    fm.CustomeEvents("opened");
    ASSERT_EQ(analytics.events.size(), 2u);
    const auto& p = analytics.events[0].params;
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0], std::make_pair(QString("table"), QString("\"t1\"")));
    EXPECT_EQ(p[1], std::make_pair(QString("seats"), QString("4")));
    EXPECT_EQ(p[2], std::make_pair(QString("bot"), QString("true")));
    EXPECT_TRUE(analytics.events[1].params.empty());
    GS::setPlatformReachability(false);
    gs.isReachable = false;
    fm.CustomeEvents("offline");
    EXPECT_EQ(analytics.events.size(), 2u) << "nothing without reachability";
    GS::setPlatformReachability(std::nullopt);
}

TEST_F(Push, MessagesAreOnlyLoggedAndBounded) {
    FirebaseManager fm;
    source.deliverMessage(Json{{"message", std::string(5000, 'm')}, {"body", "hello"}});
    nextFrame();
    EXPECT_TRUE(log.contains("body >>>>>>>>> hello"));
    for (const QString& line : log) EXPECT_LT(line.size(), 400);
}
