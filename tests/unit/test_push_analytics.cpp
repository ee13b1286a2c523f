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
// Qt's message handler is a plain function without a context argument, so the current test's log
// is reached through this global. It is null outside a Push test, and capture then drops the
// message.
QStringList* g_log = nullptr;
void capture(QtMsgType, const QMessageLogContext&, const QString& m) {
    if (g_log) g_log->append(m);
}

struct Push : ::testing::Test {
    ScriptedPushSource source;
    RecordingAnalytics analytics;
    QStringList log;
    QtMessageHandler previous = nullptr;

    // FirebaseManager takes up the push source and the analytics sink when it is constructed, so
    // both are installed here, before a test body creates one.
    void SetUp() override {
        PushTokenSource::set(&source);
        AnalyticsSink::set(&analytics);
        g_log = &log;
        previous = qInstallMessageHandler(capture);
    }
    void TearDown() override {
        // The old handler goes back first, so that messages reach it again before the fixture's
        // log is detached and destroyed.
        qInstallMessageHandler(previous);
        g_log = nullptr;
    }
    // Runs one turn of the main loop: queued events first, then an engine tick of a sixtieth of a
    // second. Work handed over from another thread takes effect in here.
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
    // The token is delivered from a second thread, and join makes sure that this is done before
    // the frame that stores it.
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
    // Values are passed as JSON text, so the string t1 keeps its quotes while 4 and true have
    // none. The order table, seats, bot is that of the message and not alphabetical.
    EXPECT_EQ(p[0], std::make_pair(QString("table"), QString("\"t1\"")));
    EXPECT_EQ(p[1], std::make_pair(QString("seats"), QString("4")));
    EXPECT_EQ(p[2], std::make_pair(QString("bot"), QString("true")));
    EXPECT_TRUE(analytics.events[1].params.empty());
    GS::setPlatformReachability(false);
    gs.isReachable = false;
    fm.CustomeEvents("offline");
    EXPECT_EQ(analytics.events.size(), 2u) << "nothing without reachability";
    // The override is static; clearing it keeps this test's offline state away from the tests that
    // run later.
    GS::setPlatformReachability(std::nullopt);
}

TEST_F(Push, MessagesAreOnlyLoggedAndBounded) {
    FirebaseManager fm;
    source.deliverMessage(Json{{"message", std::string(5000, 'm')}, {"body", "hello"}});
    nextFrame();
    // contains on a QStringList compares whole entries, so the logged line must match exactly.
    EXPECT_TRUE(log.contains("body >>>>>>>>> hello"));
    for (const QString& line : log) EXPECT_LT(line.size(), 400);
}

TEST_F(Push, AFailedDependencyCheckLeavesPushAndAnalyticsOff) {
    struct Case {
        const char* status;
        bool ready;
    };
    for (const Case& c : {Case{"Available", true}, Case{"UnavailableUpdaterequired", false}}) {
        SCOPED_TRACE(c.status);
        log.clear();
        // A new source and recorder for each status start their counts from nothing.
        ScriptedPushSource sdk;
        sdk.dependencyStatus = c.status;
        RecordingAnalytics recorded;
        PushTokenSource::set(&sdk);
        AnalyticsSink::set(&recorded);
        FirebaseManager fm;
        EXPECT_TRUE(sdk.registered) << "registration is asked for before the check";
        EXPECT_TRUE(log.contains(QString("1 - FirebaseManager >>>> dependencyStatus ") + c.status));
        EXPECT_EQ(fm.firebaseInitialized, c.ready);
        EXPECT_EQ(recorded.collecting, c.ready) << "collection is switched on with the set-up";
        EXPECT_EQ(recorded.properties.size(), c.ready ? 1u : 0u);
        EXPECT_EQ(sdk.starts, c.ready ? 1 : 0) << "no token handlers without the SDK";
        EXPECT_EQ(log.contains(QString("Could not resolve all Firebase dependencies: ") + c.status), !c.ready);
        // sdk and recorded end with this round of the loop, so the static pointers go back to the
        // fixture's objects before then.
        PushTokenSource::set(&source);
        AnalyticsSink::set(&analytics);
    }
}

TEST_F(Push, TheCheckAnsweredOnTheSdksThreadIsActedOnOnTheMainThread) {
    source.holdCheck = true;
    FirebaseManager fm;
    EXPECT_FALSE(fm.firebaseInitialized);
    std::thread sdk([this] { source.completeCheck(); });
    sdk.join();
    // The thread is joined, so the answer has been given, but no frame has run and it may only be
    // queued so far. The set-up, and with it the single start of the source, follows in nextFrame.
    EXPECT_EQ(source.starts, 0) << "not on the SDK's thread";
    nextFrame();
    EXPECT_TRUE(fm.firebaseInitialized);
    EXPECT_EQ(source.starts, 1);
}

TEST(PushMessageText, DescribesEachPartBetweenAHeaderAndAFooter) {
    PushMessage m;
    m.messageId = "m1";
    m.from = "sender";
    m.timeToLive = 60;
    m.data = Json{{"message", "hello"}};
    QStringList lines = FirebaseManager::GetFirebaseMessageString(m).split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines.first().startsWith("====")) << lines.first().toStdString();
    EXPECT_TRUE(lines.last().startsWith("===="));
    EXPECT_TRUE(lines.contains("MessageId: m1"));
    EXPECT_TRUE(lines.contains("From: sender"));
    EXPECT_TRUE(lines.contains("TimeToLive: 60"));
    EXPECT_TRUE(lines.contains(R"(Data: {"message":"hello"})"));
    EXPECT_TRUE(lines.contains("NotificationOpened: false"));
    EXPECT_TRUE(lines.filter("Notification Title").isEmpty()) << "no notification part, no notification lines";
    m.notification = PushMessage::Notification{"Big win", "t", std::string(5000, 'b').c_str(), "OPEN", "ding"};
    m.notificationOpened = true;
    lines = FirebaseManager::GetFirebaseMessageString(m).split('\n');
    EXPECT_TRUE(lines.contains("Notification Title: Big win"));
    EXPECT_TRUE(lines.contains("Notification Sound: ding"));
    EXPECT_TRUE(lines.contains("NotificationOpened: true"));
    // The notification body of 5000 letters is the text to be cut; its line, label included, has
    // to stay under 300 characters.
    for (const QString& l : lines) EXPECT_LT(l.size(), 300) << "a long text is cut";
}

TEST_F(Push, TheDesktopStandInsSayWhatARealServiceWouldHaveDoneAndNoValues) {
    PushTokenSource::set(nullptr);
    AnalyticsSink::set(nullptr);
    FirebaseManager fm;
    EXPECT_FALSE(log.filter("no push service").isEmpty());
    EXPECT_FALSE(log.filter("analytics collection would be on").isEmpty());
    log.clear();
    GS gs;
    GS::setPlatformReachability(true);
    fm.CustomeEvents("deposit", Json{{"mobile", "9876543210"}});
    // The count is asserted before the first line is read by index. That line names the event,
    // while the mobile value must appear nowhere.
    ASSERT_EQ(log.filter("analytics event").size(), 1);
    EXPECT_TRUE(log.filter("analytics event")[0].contains("deposit"));
    for (const QString& line : log) EXPECT_FALSE(line.contains("9876543210")) << line.toStdString();
    GS::setPlatformReachability(std::nullopt);
    PushTokenSource::set(&source);
    AnalyticsSink::set(&analytics);
}
