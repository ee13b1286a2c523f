// The ways to earn chips and diamonds outside a match: rewarded videos, the
// store, the free-chips popup, the daily wheel and referrals.
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <set>
#include <thread>

#include "LobbyFixture.h"
#include "TestEnv.h"
#include "Wire.h"
#include "core/AdsManager.h"
#include "core/Config.h"
#include "core/Language.h"
#include "core/ScreenRegistry.h"
#include "platform/Prefs.h"
#include "platform/Rng.h"
#include "platform/ShareSheet.h"
#include "wallet/DailyBonusUI.h"
#include "wallet/FreeChips.h"
#include "wallet/ReferUI.h"
#include "wallet/RewardScreens.h"
#include "wallet/SpinWheel.h"
#include "wallet/StoreUI.h"

#include <map>

#include "platform/AppSettings.h"

namespace {
// Drives the lobby's reward features against a scripted ad network and a scripted server link.
// Tests press buttons or open popups, move time on with settle(), let the ad script load, finish
// or fail, and feed server messages; they then check the widgets and the requests that went out
// through sent(). The ad manager is built after the lobby window and the reward screens are in
// place, and is deleted before the base fixture is torn down. Settings, language and the share
// sheet are shared by the whole process, so tests that replace them put them back.
class Rewards : public LobbyTest {
protected:
    // Held by value while the manager keeps a pointer to it. TearDown deletes the manager first,
    // so that pointer does not outlive the script.
    ScriptedRewardedAds ads;
    AdsManager* manager = nullptr;

    void SetUp() override {
        LobbyTest::SetUp();
        testenv::resetAll();
        // Settings the tests write, such as ADS, go to this memory store. It is installed before
        // the manager exists, so the manager finds it from the start.
        Prefs::install(Prefs::memory());
        provideRewardScreens();
        manager = new AdsManager(win.get(), &ads);
        settle(0.1);  // the first frame asks for a video
    }
    void TearDown() override {
        delete manager;
        LobbyTest::TearDown();
        testenv::resetAll();
    }
    // Takes the full message text, including "en" and "status", unlike helpers that take the event
    // name separately.
    void feed(const char* text) { wire::feed(text); }
    // Grabs the whole window and not just w, so the picture shows what lies around a popup. Pass 0
    // for settleFirst to catch an animation midway, as the spinning wheel does.
    void shot(QWidget* w, const QString& name, double settleFirst = 1) {
        settle(settleFirst);
        w->window()->grab().save(testenv::artifactDir() + "/rewards_" + name + ".png");
    }
    // The popup after a spin, with its collect panel up and the collect asked for.
    DailyBonusUI* collectAsked(double total) {
        Config config;
        config.prize = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
        gs->setConfig(config);
        gs->session().setBonusDue(true);
        gs->session().setBonusTotal(total);
        auto* d = DailyBonusUI::open();
        settle(1);
        d->btnSpin->click();
        // A spin takes at most 24 / 4 = 6 seconds, so 8 leaves time for the collect panel to
        // appear after the longest one.
        settle(8);
        EXPECT_TRUE(d->collectBtn->isVisible());
        d->collectBtn->click();
        settle(0.1);
        // The button stays disabled while the request is out, so a second tap cannot ask twice.
        EXPECT_FALSE(d->collectBtn->isEnabled());
        return d;
    }
    // Finds the button by object name. click() does nothing on a disabled button, and a failed
    // ASSERT here leaves this helper but not the calling test.
    void click(QWidget* root, const char* name) {
        auto* b = root->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
};
}  // namespace

// ------------------------------------------------------------------ videos
TEST_F(Rewards, EachWatchedVideoGrantsOnceThroughTheServerAboutASecondLater) {
    ASSERT_GE(ads.loads, 1);
    auto* store = StoreUI::open(false);
    settle(0.5);
    // Half a second after a video the count is still i, and at one and a half seconds it is i + 1.
    // The second round shows that an earlier grant is not sent again. makeLoaded() is needed in
    // each round because showing a video uses it up.
    for (int i = 0; i < 2; ++i) {
        ads.makeLoaded();
        click(store, "freeDiamonds");
        settle(0.5);
        EXPECT_EQ(sent("collectBonus").size(), size_t(i)) << "granted before a second had passed";
        settle(1.0);
        ASSERT_EQ(sent("collectBonus").size(), size_t(i + 1));
    }
    EXPECT_EQ(sent("collectBonus")[1], Json::parse(R"({"bonus":4,"type":"diamonds"})"));
    EXPECT_GE(ads.loads, 2) << "a closed video asks for the next one";
}

TEST_F(Rewards, NoVideoOrAnAbortedOneGrantsNothing) {
    // The dashboard warns first; the store only starts a load.
    press(dash->button("freechips"));
    EXPECT_EQ(toastShown(), "Reward ad have not loaded");
    EXPECT_FALSE(StoreUI::Inst);
    auto* store = StoreUI::open(true);
    // With no video ready, the store's button only asks for one, so the count of loads must rise
    // while nothing is shown.
    const int loadsBefore = ads.loads;
    click(store, "freeCoins");
    EXPECT_GT(ads.loads, loadsBefore);
    ads.makeLoaded();
    ads.next = ScriptedRewardedAds::Outcome::Aborted;
    click(store, "freeCoins");
    settle(3);
    // Two taps but one show: the first tap found no video and the second played one that was
    // aborted. Three seconds is well past the grant delay, so the empty list means no grant rather
    // than a late one.
    EXPECT_EQ(ads.shows, 1);
    EXPECT_TRUE(sent("collectBonus").empty());
}

TEST_F(Rewards, ARewardReportedOffTheMainThreadArrivesOnTheNextFrame) {
    ads.makeLoaded();
    // Keeps the video open after it is shown, so the test decides when, and on which thread, it
    // reports.
    ads.finishOnShow = false;
    int rewards = 0;
    manager->onRewardComplete = [&] {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        ++rewards;
    };
    manager->showRewardAd();
    // Stands in for an ad library that calls back on its own thread. join() comes before the
    // check, so the counter is not read while that thread runs, and 0 proves that the report was
    // queued and not handled there.
    std::thread sdk([this] { ads.finish(); });
    sdk.join();
    EXPECT_EQ(rewards, 0);
    QCoreApplication::processEvents();
    Engine::get().tick(1.0 / 60);
    EXPECT_EQ(rewards, 1);
    // A second tick finds the queue empty, so one video gives one reward.
    Engine::get().tick(1.0 / 60);
    EXPECT_EQ(rewards, 1);
}

TEST_F(Rewards, TheFreeChipsKeyOpensTheStoreAndGrantsTheChipsWhenTheVideoEnds) {
    ads.makeLoaded();
    ads.finishOnShow = false;
    press(dash->button("freechips"));
    ASSERT_TRUE(StoreUI::Inst);
    EXPECT_EQ(StoreUI::Inst->selectedTab(), 0);
    EXPECT_EQ(dash->selectedFooter(), 4);
    // Two seconds is longer than the grant delay. Still nothing sent shows that the delay starts
    // when the video reports, not when it opens.
    settle(2);
    EXPECT_TRUE(sent("collectBonus").empty()) << "nothing before the video reports";
    ads.finish();
    settle(1.5);
    ASSERT_EQ(sent("collectBonus").size(), 1u);
    EXPECT_EQ(sent("collectBonus")[0], Json::parse(R"({"bonus":250,"type":"chips"})"));
}

TEST_F(Rewards, TheAdsSettingGatesOnlyInterstitialsAndBanners) {
    Prefs::get().setString("ADS", "NO");
    // An interstitial is ready, so if none shows, the setting stopped it and not an empty slot.
    ads.interstitialReady = true;
    manager->showInterstitialAd();
    manager->ADMOB_ShowBanner(0);
    EXPECT_EQ(ads.interstitials, 0);
    EXPECT_EQ(ads.requestsOf("banner"), 0);
    // The player asks for a rewarded video himself, so "NO" does not block it.
    ads.makeLoaded();
    manager->showRewardAd();
    EXPECT_EQ(ads.shows, 1);
    // The same manager obeys the new value at once, so the setting is read at the time of each
    // request and not kept from the start.
    Prefs::get().setString("ADS", "YES");
    manager->showInterstitialAd();
    EXPECT_EQ(ads.interstitials, 1);
    manager->ADMOB_ShowBanner(1);
    EXPECT_EQ(ads.requestsOf("banner"), 1);
}

namespace {
// The log lines of one test, to see what the ad network's reports said.
struct LogLines {
    // qInstallMessageHandler takes a plain function pointer, so the lambda cannot capture this and
    // reaches the list through a static pointer. That allows one LogLines at a time. While it
    // lives, messages are collected here and not passed on to the previous handler.
    static inline QStringList* lines = nullptr;
    QStringList kept;
    QtMessageHandler previous;
    LogLines() {
        lines = &kept;
        // lines is set before the handler goes in, so the first message already has somewhere to
        // go.
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
            if (lines) lines->append(m);
        });
    }
    ~LogLines() {
        // The previous handler goes back before the pointer is cleared, and before kept is
        // destroyed.
        qInstallMessageHandler(previous);
        lines = nullptr;
    }
    // Counts lines that match the whole text, so a longer message containing it is not counted.
    int count(const QString& line) const { return int(kept.count(line)); }
};
}  // namespace

TEST_F(Rewards, InterstitialsReloadAfterEachCloseAndSaySo) {
    LogLines log;
    EXPECT_EQ(ads.requestsOf("interstitial"), 1) << "one asked for at start";
    // A show with nothing loaded returns false but is not wasted: it asks for a load, which raises
    // the requests from 1 to 2.
    EXPECT_FALSE(manager->_network->ShowInterstitial()) << "none loaded: nothing shows";
    EXPECT_EQ(ads.requestsOf("interstitial"), 2) << "and another is asked for";
    for (int close = 1; close <= 2; ++close) {
        SCOPED_TRACE(close);
        ads.interstitialReady = true;
        manager->showInterstitialAd();
        EXPECT_EQ(ads.interstitials, close);
        ads.closeInterstitial();
        settle(0.1);
        EXPECT_EQ(log.count("HandleInterstitialClosed event received"), close);
        // Two requests were made before the loop and each close adds one, so the count is 3 after
        // the first close and 4 after the second.
        EXPECT_EQ(ads.requestsOf("interstitial"), 2 + close);
    }
}

TEST_F(Rewards, BannersAreRequestedReplacedHiddenAndDestroyed) {
    EXPECT_EQ(ads.requestsOf("banner"), 0) << "no banner until one is asked for";
    manager->ADMOB_ShowBanner(0);
    EXPECT_EQ(ads.bannerPosition, 0);
    EXPECT_TRUE(ads.bannerVisible);
    manager->ADMOB_ShowBanner(1);
    EXPECT_EQ(ads.requestsOf("banner"), 2);
    // The first request also destroys, although there was no banner yet, so two requests make two
    // destroys.
    EXPECT_EQ(ads.bannerDestroys, 2) << "each request replaces the banner before it";
    EXPECT_EQ(ads.bannerPosition, 1);
    manager->ADMOB_BannerVisibility(false, false);
    EXPECT_FALSE(ads.bannerVisible);
    manager->ADMOB_BannerVisibility(true, false);
    EXPECT_TRUE(ads.bannerVisible);
    // The second argument decides: when it is true the banner is destroyed, even though the first
    // argument asks for it to be visible. The count goes from 2 to 3 and the position returns to
    // -1.
    manager->ADMOB_BannerVisibility(true, true);
    EXPECT_EQ(ads.bannerDestroys, 3);
    EXPECT_EQ(ads.bannerPosition, -1);
}

TEST_F(Rewards, AppOpenAdsShowOnceLoadedAndReloadAfterEachEnd) {
    LogLines log;
    auto* m = manager->_network;
    EXPECT_EQ(ads.requestsOf("appOpen"), 0) << "nothing asks for the first one";
    m->LoadOpenAppAd();
    // Asking for a load is not enough. Until the network reports the ad as loaded, a show request
    // does nothing.
    m->ShowOpenAppAd();
    EXPECT_EQ(ads.appOpenShows, 0) << "not loaded yet";
    ads.appOpenLoads(false, "no fill");
    settle(0.1);
    EXPECT_EQ(log.count("Failed to load the ad. (reason: no fill)"), 1);
    struct Case {
        const char* name;
        bool presents;
        const char* logged;
    };
    // The two ways an app open ad can end: it is shown and then closed, or it fails to present.
    // Both must clear the loaded and showing flags and ask for the next ad.
    const Case cases[] = {{"shown and closed", true, "Closed app open ad"},
                          {"could not show", false, "Failed to present the ad (reason: busy)"}};
    // Read after the failed load, so the loop counts only the requests that follow the end of an
    // ad.
    int requested = ads.requestsOf("appOpen");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads.appOpenLoads(true);
        settle(0.1);
        ASSERT_TRUE(m->appOpenLoaded);
        const int shows = ads.appOpenShows;
        m->ShowOpenAppAd();
        EXPECT_EQ(ads.appOpenShows, shows + 1);
        // The reason "busy" is passed in both cases, but is logged only when the ad could not be
        // shown.
        ads.appOpenShown(c.presents, "busy");
        settle(0.1);
        if (c.presents) {
            EXPECT_EQ(log.count("Displayed app open ad"), 1);
            EXPECT_TRUE(m->isShowingAd);
            m->ShowOpenAppAd();
            EXPECT_EQ(ads.appOpenShows, shows + 1) << "not twice while one is on screen";
            ads.appOpenCloses();
            settle(0.1);
        }
        EXPECT_EQ(log.count(c.logged), 1);
        EXPECT_FALSE(m->isShowingAd);
        EXPECT_FALSE(m->appOpenLoaded);
        EXPECT_EQ(ads.requestsOf("appOpen"), ++requested) << "another is asked for";
    }
}

TEST_F(Rewards, TheTimeInTheBackgroundIsMeasuredFromThePause) {
    auto* m = manager->_network;
    QDateTime clock(QDate(2026, 5, 1), QTime(10, 0, 0));
    // Replaces the clock with a local variable, so 95 seconds can pass without waiting. The lambda
    // holds it by reference and sees the new value.
    m->now = [&] { return clock; };
    // Coming back without an earlier pause must leave 0, as there is no start time to measure
    // from.
    GS::OnApplicationPause()(false);
    EXPECT_EQ(m->minimizedSeconds, 0) << "no pause yet";
    GS::OnApplicationPause()(true);
    EXPECT_EQ(m->lastMinimize, clock);
    clock = clock.addSecs(95);
    GS::OnApplicationPause()(false);
    EXPECT_DOUBLE_EQ(m->minimizedSeconds, 95);
}

TEST_F(Rewards, TestUnitsAndTheTestRequestComeFromTheSettingsFile) {
    // The settings are shared by the process. They are copied here and restored after the loop, so
    // the made-up ad units do not reach other tests.
    const AppSettings before = AppSettings::current();
    for (bool testing : {false, true}) {
        SCOPED_TRACE(testing);
        AppSettings s = before;
        s.isTesting = testing;
        s.adUnitIds = {"open-1", "banner-1", "inter-1", "reward-1"};
        s.testAdUnitIds = {"open-t", "banner-t", "inter-t", "reward-t"};
        s.testAdKeyword = "game";
        s.testAdExtras = {{"color_bg", "9B30FF"}};
        AppSettings::setCurrent(s);
        ads.requests.clear();
        // start() asks for the rewarded and interstitial ads by itself. The banner and the app
        // open ad are requested by hand, which makes the four requests expected below.
        manager->_network->start();
        manager->ADMOB_ShowBanner(0);
        manager->_network->LoadOpenAppAd();
        const std::map<QString, QString> expected = {{"rewarded", testing ? "reward-t" : "reward-1"},
                                                     {"interstitial", testing ? "inter-t" : "inter-1"},
                                                     {"banner", testing ? "banner-t" : "banner-1"},
                                                     {"appOpen", testing ? "open-t" : "open-1"}};
        ASSERT_EQ(ads.requests.size(), expected.size());
        for (const auto& [kind, r] : ads.requests) {
            SCOPED_TRACE(kind.toStdString());
            EXPECT_EQ(r.unitId, expected.at(kind));
            // The keyword and the extras are set in both rounds, but may be sent only with test
            // requests. A normal request carries neither.
            EXPECT_EQ(r.keywords, testing ? QStringList{"game"} : QStringList());
            EXPECT_EQ(r.extras.size(), testing ? 1u : 0u);
        }
    }
    AppSettings::setCurrent(before);
}

TEST_F(Rewards, GrantsWaitForTheLinkAndAreSentOnceItIsBack) {
    ads.makeLoaded();
    link->connected = false;
    StoreUI::open(true);
    click(StoreUI::Inst, "freeCoins");
    // Five seconds is far beyond the usual delay of one, so the grant is being held back and is
    // not just slow.
    settle(5);
    EXPECT_TRUE(sent("collectBonus").empty());
    link->connected = true;
    gs->session().setReloginSent(true);  // the link is up, the login not yet answered
    settle(1);
    EXPECT_TRUE(sent("collectBonus").empty());
    // Both conditions have to hold before the grant leaves: the link is up and the login has been
    // answered.
    gs->session().setReloginSent(false);
    settle(1);
    EXPECT_EQ(sent("collectBonus").size(), 1u);
    settle(3);
    // Three more seconds without a second request show that the waiting grant was dropped from the
    // queue once sent.
    EXPECT_EQ(sent("collectBonus").size(), 1u);
}

// ------------------------------------------------------------------ store and free chips
TEST_F(Rewards, StoreTabsAndPictures) {
    // The footer's store tab opens it and stays selected while it is open.
    dash->onButton("coins");
    ASSERT_TRUE(StoreUI::Inst);
    auto* store = StoreUI::Inst.data();
    EXPECT_EQ(dash->selectedFooter(), 4);
    // The button of the selected tab is the disabled one, so a disabled button here means "you are
    // on this tab".
    EXPECT_FALSE(store->tabBtns[0]->isEnabled());
    EXPECT_TRUE(store->storeObj[0]->isVisibleTo(store));
    EXPECT_FALSE(store->storeObj[1]->isVisibleTo(store));
    shot(store, "store_coins");
    store->OnTabClick(1);
    EXPECT_TRUE(store->tabBtns[0]->isEnabled());
    EXPECT_TRUE(store->storeObj[1]->isVisibleTo(store));
    shot(store, "store_diamonds");
    click(store, "close");
    settle(1);
    EXPECT_FALSE(StoreUI::Inst);
    // Closing the store moves the footer's selection from 4 back to 0, the home tab.
    EXPECT_EQ(dash->selectedFooter(), 0);
    // Another footer tab closes it.
    dash->onButton("diamonds");
    ASSERT_TRUE(StoreUI::Inst);
    EXPECT_EQ(StoreUI::Inst->selectedTab(), 1);
    dash->onButton("home");
    settle(1);
    EXPECT_FALSE(StoreUI::Inst);
}

TEST_F(Rewards, TooFewChipsOpensOneFreeChipsPopupAndNoAlert) {
    feed(R"({"en":"createPrivateTable","status":"error","message":"no enough chips"})");
    ASSERT_TRUE(FreeChips::Inst);
    auto* first = FreeChips::Inst.data();
    // A different event with a longer message, but it holds the same words about too few chips. It
    // must reuse the popup that is already open and raise no alert.
    feed(R"({"en":"GT","status":"error","message":"You have no enough chips"})");
    settle(1);
    EXPECT_EQ(FreeChips::Inst.data(), first);
    // Inst could point at the first popup while a second one sat beside it, so the window's
    // children are counted as well.
    EXPECT_EQ(win->findChildren<FreeChips*>().size(), 1);
    EXPECT_FALSE(alert()->isOpen());
    // Balance pushes reach it; it stays out of the back stack.
    feed(R"({"en":"UC","status":"success","data":{"chips":120}})");
    EXPECT_EQ(first->userBalance->text(), "120");
    EXPECT_TRUE(
        std::none_of(gs->screenUIStack.begin(), gs->screenUIStack.end(), [first](QObject* o) { return o == first; }));
    shot(first, "free_chips");
    click(first, "freechip");
    settle(1);
    EXPECT_FALSE(FreeChips::Inst);
    ASSERT_TRUE(StoreUI::Inst);
    EXPECT_EQ(StoreUI::Inst->selectedTab(), 0);
}

TEST_F(Rewards, TheWagerPickerLeadsToFreeChipsWhenTheStakeCannotRise) {
    gs->session().setChips(15);  // the lowest stake, 10, and not the next, 20
    press(dash->button("goti4"));
    ASSERT_TRUE(WagerUI::Inst);
    settle(0.5);
    // 15 chips cover the stake of 10 but not the next one of 20. Raising it therefore closes the
    // picker and opens the free chips popup in its place.
    WagerUI::Inst->onPlusBet(true);
    settle(1);
    EXPECT_TRUE(FreeChips::Inst);
    EXPECT_TRUE(WagerUI::Inst.isNull());
}

// ------------------------------------------------------------------ the daily wheel
TEST_F(Rewards, WheelSlotEdges) {
    // Slot n is centred on n times 36 degrees, so 252 is the middle of slot 7, and the change
    // comes about halfway to the next. The borders are not evenly spaced: 17.5 already belongs to
    // slot 1, while 54, which is 18 past the centre of slot 1, still does too. Angles outside one
    // turn wrap round: 460 is 100 and gives slot 3, and -10 is 350 and gives slot 0.
    const struct {
        double z;
        int slot;
    } cases[] = {{0, 0},   {17, 0},  {17.5, 1},  {54, 1},    {54.1, 2},      {233, 6}, {233.5, 7},
                 {252, 7}, {342, 9}, {342.5, 0}, {359.9, 0}, {360 + 100, 3}, {-10, 0}};
    for (const auto& c : cases) EXPECT_EQ(SpinWheel::slotForAngle(c.z), c.slot) << c.z;
}

TEST_F(Rewards, AWheelNotDueSaysWhenInThePlayersLanguage) {
    gs->session().setBonusDue(false);
    gs->session().setBonusWait(3661);
    Language::choose(GameLanguage::Hindi);
    auto* d = DailyBonusUI::open();
    settle(0.5);
    // Compares only the beginning of the text, because the time that follows it changes as the
    // count runs.
    EXPECT_FALSE(d->btnSpin->isEnabled());
    const QString waiting = QString::fromUtf8("आपका बोनस इतने समय बाद मिलेगा\n");
    EXPECT_TRUE(d->errorText->text().startsWith(waiting)) << qPrintable(d->errorText->text());
    // The count each second says the same.
    gs->startDayBonusTimer();
    // 1.1 seconds covers one step of the timer, so this reads the text the timer wrote and not the
    // one from opening.
    Engine::get().advance(1.1);
    EXPECT_TRUE(d->errorText->text().startsWith(waiting)) << qPrintable(d->errorText->text());
    // The language is shared by the process, so English is put back for the tests that compare
    // English texts.
    Language::choose(GameLanguage::English);
}

TEST_F(Rewards, TheWheelLandsOnTheServersSlotAndTheCollectWaitsForTheServer) {
    Config config;
    config.prize = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
    gs->setConfig(config);
    gs->session().setBonusDue(true);
    gs->session().setBonusSlot(3);
    gs->session().setBonusTotal(1234.9);
    gs->session().setDayBonus(500);
    auto* d = DailyBonusUI::open();
    settle(1);
    EXPECT_TRUE(d->btnSpin->isEnabled());
    EXPECT_EQ(d->errorText->text(), "Your Daily Spin Ready. Please Tap On Spin And Collect Bonus");
    // Twenty-two turns: the spin lasts 5.5 s and ends near 252 degrees.
    Engine::get().start(d->Spinner, d->Spinner->SpinTheWheel(5.0 * 22, 36.0 * 7 + 360.0 * 22), "SpinTheWheel");
    Engine::get().advance(2.5);
    shot(d, "wheel_spinning", 0);
    // 2.5 + 2.9 = 5.4 seconds, just before the end at 5.5; the next 0.2 takes it past.
    Engine::get().advance(2.9);
    EXPECT_TRUE(d->Spinner->spinning());
    Engine::get().advance(0.2);
    EXPECT_NEAR(std::fmod(d->Spinner->angle(), 360.0), 252, 1.0);
    // Slots count from 0, so index 7 is the eighth prize in the list, 800.
    EXPECT_EQ(d->Spinner->index, 7);
    EXPECT_EQ(d->Spinner->prizeValue, 800);
    EXPECT_EQ(d->totalText->text(), "1234.9 COINS");
    settle(1.5);
    EXPECT_TRUE(d->collectBtn->isVisible());
    shot(d, "wheel_landed");

    link->connected = false;
    d->collectBtn->click();
    // A second request on top of the click. With the link down both have to wait, and just one
    // message may go out when it returns.
    d->onButton("collect");
    settle(3);
    EXPECT_TRUE(sent("collectSpinerBonus").empty());
    EXPECT_TRUE(gs->session().bonusDue()) << "nothing is collected before the server says so";
    link->connected = true;
    settle(0.5);
    ASSERT_EQ(sent("collectSpinerBonus").size(), 1u);
    // The request carries whole chips, so 1234.9 is sent as 1234, while the texts shown to the
    // player keep the fraction.
    EXPECT_EQ(sent("collectSpinerBonus")[0], Json::parse(R"({"bonus":1234})"));
    EXPECT_TRUE(gs->session().bonusDue());
    // Sending the request leaves the bonus due. The server's push with the new balance is what
    // marks it collected, shows the toast and starts the wait of a day, 86400 seconds.
    feed(R"({"en":"UC","status":"success","data":{"chips":6234}})");
    EXPECT_FALSE(gs->session().bonusDue());
    EXPECT_EQ(toastShown(), "1234.9 added to your account.");
    EXPECT_FALSE(Prefs::get().getString("LaunchDate").isEmpty());
    EXPECT_NEAR(gs->session().bonusWait(), 86400, 1);
    settle(2.5);
    EXPECT_FALSE(DailyBonusUI::Inst);
    EXPECT_EQ(sent("collectSpinerBonus").size(), 1u);
}

TEST_F(Rewards, TheSpinTakesTwentyToTwentyFourTurnsAndAShortListIsBounded) {
    // The wheel's slot angle comes from its own ten slots (36 degrees); the
    // spin turns by the slots after the server's one, plus the whole turns.
    const struct {
        std::vector<qint64> prizes;
        int bonus;
        // The offset is (length of the list - bonus) x 36. Ten prizes and bonus 3 give 7 x 36 =
        // 252. Bonus 0 gives a full extra turn of 360, which is slot 0 again. Three prizes and
        // bonus 0 give 108, slot 3, which is past the end of that list, so the prize reads 0
        // instead of being looked up.
        double offset;  // degrees past the whole turns
        int slot;
        qint64 prize;  // 0: the slot is past a shorter list
    } cases[] = {
        {{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}, 3, 252, 7, 800},
        {{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}, 9, 36, 1, 200},
        {{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}, 0, 360, 0, 100},
        {{100, 200, 300}, 2, 36, 1, 200},
        {{100, 200, 300}, 0, 108, 3, 0},
    };
    std::set<int> turns;
    for (unsigned seed = 1; seed <= 5; ++seed)
        for (const auto& c : cases) {
            Config config;
            config.prize = c.prizes;
            gs->setConfig(config);
            gs->session().setBonusDue(true);
            gs->session().setBonusSlot(c.bonus);
            auto* d = DailyBonusUI::open();
            settle(1);
            // Seeded right before the tap, so random numbers drawn while the popup opened do not
            // change the number of turns.
            Rng::global().seed(seed);
            d->btnSpin->click();
            EXPECT_FALSE(d->btnSpin->isEnabled());
            const int r = d->Spinner->randomTime;
            EXPECT_GE(r, 20);
            EXPECT_LE(r, 24);
            turns.insert(r);
            // The spin lasts r/4 seconds.
            settle(r / 4.0 - 0.1);
            // For 22 turns this is 5.4 seconds into a spin of 5.5. The next 0.3 carries it 0.2
            // past the end.
            EXPECT_TRUE(d->Spinner->spinning()) << r;
            settle(0.3);
            // The angle is the full amount turned, not reduced to one circle: 22 turns with an
            // offset of 252 end at 7920 + 252 = 8172.
            EXPECT_NEAR(d->Spinner->angle(), 360.0 * r + c.offset, 0.5) << c.bonus << "/" << c.prizes.size();
            EXPECT_EQ(d->Spinner->index, c.slot) << c.bonus << "/" << c.prizes.size();
            EXPECT_EQ(d->Spinner->prizeValue, c.prize) << c.bonus << "/" << c.prizes.size();
            settle(1);
            EXPECT_FALSE(d->Spinner->spinning());
            d->closeNow();
            settle(0.5);
        }
    EXPECT_GT(turns.size(), 1u) << "the whole turns are drawn, not fixed";
}

TEST_F(Rewards, TheCollectPanelLeavesTheStatusLineAndHoldsItsButton) {
    // The smaller window is where the panel is most likely to run into the status line or squeeze
    // its button. The size is set before the popup opens, so the popup is laid out for it.
    for (const QSize size : {QSize(450, 800), QSize(360, 640)}) {
        win->resize(size);
        settle(0.5);
        Config config;
        config.prize = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
        gs->setConfig(config);
        gs->session().setBonusDue(true);
        gs->session().setBonusTotal(1234.9);
        gs->session().setDayBonus(500);
        auto* d = DailyBonusUI::open();
        settle(1);
        d->btnSpin->click();
        settle(8);
        ASSERT_TRUE(d->collectBtn->isVisible()) << size.width();
        shot(d, QString("wheel_landed_%1").arg(size.width()), 0.5);
        // Maps a widget's rectangle into window coordinates. The panel, the texts and the button
        // may have different parents, and their own coordinates could not be compared.
        const auto inWindow = [&](QWidget* w) { return QRect(w->mapTo(win.get(), QPoint(0, 0)), w->size()); };
        const QRect panel = inWindow(d->CollectPopup);
        const QRect status = inWindow(d->errorText);
        const QRect button = inWindow(d->collectBtn);
        EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(panel)) << size.width();
        EXPECT_FALSE(panel.intersects(status))
            << size.width() << ": panel top " << panel.top() << ", status bottom " << status.bottom();
        EXPECT_TRUE(panel.contains(button))
            << size.width() << ": button bottom " << button.bottom() << ", panel bottom " << panel.bottom();
        // A button smaller than its size hint has been squeezed by the layout, even if it still
        // lies inside the panel.
        EXPECT_EQ(d->collectBtn->size(), d->collectBtn->sizeHint()) << size.width();
        for (QLabel* l : {d->bonusText, d->dayBonusText, d->totalText})
            EXPECT_TRUE(panel.contains(inWindow(l))) << size.width() << " " << l->text().toStdString();
        d->closeNow();
        settle(0.5);
    }
}

TEST_F(Rewards, OnlyTheServersWordCollectsTheBonus) {
    // The bonus is 1234 on a balance of 5000, so a push of 6234 proves that it was paid, while
    // 5010 is some other change and must not count. An error ends the wait with its own text; the
    // unrelated push and silence both end in "No answer".
    const struct {
        const char* what;
        const char* answer;  // fed after the request; null: nothing comes
        bool collected;
        const char* status;  // what the popup says when it is not collected
    } cases[] = {
        {"an error reply", R"({"en":"collectSpinerBonus","status":"error","message":"try later"})", false,
         "The bonus was not collected.\nPlease tap COLLECT again."},
        {"an unrelated push", R"({"en":"UC","status":"success","data":{"chips":5010}})", false,
         "No answer from the server yet.\nPlease tap COLLECT again."},
        {"silence", nullptr, false, "No answer from the server yet.\nPlease tap COLLECT again."},
        {"the reply", R"({"en":"collectSpinerBonus","status":"success","data":{}})", true, ""},
        {"a push with the bonus", R"({"en":"UC","status":"success","data":{"chips":6234}})", true, ""},
    };
    for (const auto& c : cases) {
        // Set again for each case, because a push in an earlier one changes the balance that the
        // next push is compared with.
        gs->session().setChips(5000);
        // sent() keeps growing over the cases, so the counts are taken relative to this one.
        const size_t before = sent("collectSpinerBonus").size();
        auto* d = collectAsked(1234);
        ASSERT_EQ(sent("collectSpinerBonus").size(), before + 1) << c.what;
        if (c.answer) feed(c.answer);
        // Clears the alert that an error reply can bring up, so that the checks below look at the
        // popup by itself.
        if (alert()) alert()->CloseAlert();
        EXPECT_EQ(!gs->session().bonusDue(), c.collected) << c.what;
        if (!c.collected) {
            // Nothing more comes: the wait ends and the popup is as before the tap.
            settle(DailyBonusUI::kCollectWait + 1);
            // d is used right after this, so the test must stop here if the popup has closed
            // itself.
            ASSERT_TRUE(DailyBonusUI::Inst) << c.what;
            EXPECT_TRUE(gs->session().bonusDue()) << c.what;
            EXPECT_TRUE(d->collectBtn->isEnabled()) << c.what;
            EXPECT_FALSE(d->collecting()) << c.what;
            EXPECT_EQ(d->errorText->text(), c.status) << c.what;
            // And a second tap asks again.
            d->collectBtn->click();
            settle(0.1);
            EXPECT_EQ(sent("collectSpinerBonus").size(), before + 2) << c.what;
        } else {
            EXPECT_EQ(toastShown(), "1234 added to your account.") << c.what;
        }
        // A collected bonus closes the popup by itself after a while, so it may already be gone
        // here; d is not used for that reason.
        if (DailyBonusUI::Inst) DailyBonusUI::Inst->closeNow();
        settle(0.5);
    }
}

// Closing without a spin must cost the player nothing: no request is sent and the bonus stays due
// for the next time.
TEST_F(Rewards, ClosingBeforeTheSpinKeepsTheBonusDue) {
    gs->session().setBonusDue(true);
    auto* d = DailyBonusUI::open();
    settle(1);
    d->onButton("close");
    settle(1);
    EXPECT_FALSE(DailyBonusUI::Inst);
    EXPECT_TRUE(gs->session().bonusDue());
    EXPECT_TRUE(sent("collectSpinerBonus").empty());
}

// ------------------------------------------------------------------ referrals
TEST_F(Rewards, ReferralTextsAreExact) {
    RecordingShareSheet sheet;
    ShareSheet::set(&sheet);
    gs->session().setReferralCode("AB12CD");
    Config config;
    config.shareLink = "https://example.test/get";
    gs->setConfig(config);
    press(dash->button("refer"));
    ASSERT_TRUE(ReferUI::Inst);
    shot(ReferUI::Inst, "refer");
    click(ReferUI::Inst, "share");
    click(ReferUI::Inst, "telegram");
    // The recording sheet is a local variable, so it is taken out before the checks on what it
    // recorded; a failed ASSERT there cannot leave a pointer to it behind.
    ShareSheet::set(nullptr);
    ASSERT_EQ(sheet.shared.size(), 2u);
    const QString rateUrl = gs->getShareRateUrl();
    EXPECT_EQ(sheet.shared[0].text,
              "Hey! Install Kestrow using my Referral code AB12CD & we both get 2000 coins for free!\n" + rateUrl);
    // The spaces around the line breaks are part of the expected text. This message differs in
    // layout from the general one, so the two are compared separately.
    EXPECT_EQ(sheet.shared[1].text,
              "Hey! Install Kestrow \n using my Referral code \n AB12CD & we both get 2000 \n "
              "coins for free! \n\n " +
                  rateUrl);
    EXPECT_EQ(sheet.shared[1].targetPackage, "org.telegram.messenger");
    // A general share names no target package, which leaves the choice of app open; only the
    // Telegram button sets one.
    EXPECT_TRUE(sheet.shared[0].targetPackage.isEmpty());
    EXPECT_EQ(sheet.shared[0].subject, Screenshot::shareSubject());
}
