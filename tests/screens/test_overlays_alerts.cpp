// Busy and network-lost overlays, the alert's panels and keys, toasts, sounds.
#include <QLabel>
#include <QPushButton>

#include "TestEnv.h"
#include "UiFixture.h"
#include "core/NetworkPreLoader.h"
#include "core/Theme.h"
#include "platform/Vibration.h"

namespace {
using Overlays = UiFixture;
using Alerts = UiFixture;
using Sounds = UiFixture;

// Reads the pointer afresh on every call, so no test keeps one from an earlier fixture.
PreLoader* busy() { return PreLoader::Inst; }
}  // namespace

// Trace: the first limit ends at 10 s and the second would end at 15 s. At 9.9 s the overlay is
// up, at 10.1 s it is gone. The later request at 12.1 s may last until 15.1 s, and the final check
// at 15.0 s would fail if the second limit were still running.
TEST_F(Overlays, BusyOverlayKeepsTheEarliestLimit) {
    busy()->EnablePreloader("", 10);
    Engine::get().advance(5);
    busy()->EnablePreloader("", 10);
    Engine::get().advance(4.9);
    EXPECT_TRUE(busy()->isShown());
    Engine::get().advance(0.2);  // 10 s after the first request
    EXPECT_FALSE(busy()->isShown());
    EXPECT_FALSE(Layer::isActive(MainWindow::busyLayer()));
    // The hide cancels the second limit too: a later request gets its own full time.
    Engine::get().advance(2);
    busy()->EnablePreloader("", 3);
    Engine::get().advance(2.9);
    EXPECT_TRUE(busy()->isShown());
}

TEST_F(Overlays, BusyMessagePanelOnlyWithAMessage) {
    busy()->EnablePreloader("", 10);
    EXPECT_FALSE(busy()->messageShown());
    EXPECT_EQ(busy()->loadTxt->text(), "Connecting to server");
    busy()->EnablePreloader("OTP Sending...", 10);
    EXPECT_TRUE(busy()->messageShown());
    EXPECT_EQ(busy()->loadTxt->text(), "OTP Sending...");
    // The special form leaves the panel as it is and adds the larger graphic.
    busy()->SpecialEnablePreloader("", 2);
    EXPECT_TRUE(busy()->messageShown());
    // isVisibleTo asks whether the graphic would show if the overlay did. That keeps the check
    // after DisablePreloader meaningful: the graphic must be hidden itself, not just covered by
    // its hidden parent.
    EXPECT_TRUE(busy()->SpecialLoader->isVisibleTo(busy()));
    busy()->DisablePreloader();
    EXPECT_FALSE(busy()->isShown());
    EXPECT_FALSE(busy()->SpecialLoader->isVisibleTo(busy()));
}

// Both replies report success, so the event name alone decides. The skipped one has to come first,
// since after leaderBoard there would be no overlay left to keep.
TEST_F(Overlays, RepliesHideTheBusyOverlayExceptTheSkipList) {
    busy()->EnablePreloader("", 10);
    gs->SocketHandler_OnSocketResponse(Json::parse(R"({"en":"getMyChallenges","status":"success","data":{}})"));
    EXPECT_TRUE(busy()->isShown());
    gs->SocketHandler_OnSocketResponse(Json::parse(R"({"en":"leaderBoard","status":"success","data":{}})"));
    EXPECT_FALSE(busy()->isShown());
}

// The overlay appears when the link is down and a table is open without its waiting screen. Once
// up it depends on the link alone, so it stays when the table goes and leaves when the link
// returns.
TEST_F(Overlays, NetworkLostOverlayCoversOnlyAPlayingTable) {
    auto* net = NetworkPreLoader::Inst.data();
    bool ludo = false, ludoWaiting = false, snake = false, snakeWaiting = false;
    // The answers read the local flags by reference, so the test changes screens by assigning a
    // bool. The overlay notices on the next engine step, which is why an advance follows each
    // change.
    ScreenRegistry::answer(gs.get(), "ludoTableOpen", [&] { return ludo; });
    ScreenRegistry::answer(gs.get(), "ludoWaitingShown", [&] { return ludoWaiting; });
    ScreenRegistry::answer(gs.get(), "snakeTableOpen", [&] { return snake; });
    ScreenRegistry::answer(gs.get(), "snakeWaitingShown", [&] { return snakeWaiting; });

    gs->session().setLinkDown(true);  // on the dashboard
    Engine::get().advance(0.1);
    EXPECT_FALSE(net->isShown());
    ludo = ludoWaiting = true;  // at the Ludo waiting screen
    Engine::get().advance(0.1);
    EXPECT_FALSE(net->isShown());
    ludoWaiting = false;  // during play
    Engine::get().advance(0.1);
    EXPECT_TRUE(net->isShown());
    EXPECT_TRUE(Layer::isActive(MainWindow::networkLayer()));
    ludo = false;  // the table goes while the link is still down: the overlay keeps its state
    Engine::get().advance(0.1);
    EXPECT_TRUE(net->isShown());
    gs->session().setLinkDown(false);  // a login reply restored the link
    Engine::get().advance(0.1);
    EXPECT_FALSE(net->isShown());

    // Same rule for the second game. The Ludo flags are false by now, so only the snake answers
    // can bring the overlay up.
    snake = true;
    snakeWaiting = true;
    gs->session().setLinkDown(true);
    Engine::get().advance(0.1);
    EXPECT_FALSE(net->isShown());
    snakeWaiting = false;
    Engine::get().advance(0.1);
    EXPECT_TRUE(net->isShown());
}

// It stays over the table until the rejoin's snapshot has rebuilt it; its text
// says whether the device has a network at all, which is never waited for.
TEST_F(Overlays, NetworkLostOverlayStaysUntilTheSnapshotAndSaysWhetherThereIsANetwork) {
    auto* net = NetworkPreLoader::Inst.data();
    ScreenRegistry::answer(gs.get(), "ludoTableOpen", [] { return true; });
    // Joins the text of all labels below the overlay, hidden ones included, so the checks do not
    // depend on which label carries the sentence.
    auto body = [net] {
        QString all;
        for (auto* l : net->findChildren<QLabel*>()) all += l->text();
        return all;
    };
    GS::setPlatformReachability(false);
    gs->isReachable = false;
    gs->session().setLinkDown(true);
    Engine::get().advance(0.1);
    ASSERT_TRUE(net->isShown());
    EXPECT_TRUE(body().contains("waits for the network")) << body().toStdString();
    // Only the reachability changes here; the link stays down. The text must follow within one
    // step while the overlay remains.
    GS::setPlatformReachability(true);
    Engine::get().advance(0.1);
    EXPECT_TRUE(body().contains("Reconnecting to the table")) << body().toStdString();

    // The login reply clears linkDown but names table t1 in tbid, so the overlay waits. It goes
    // only after the GT reply for that table has arrived.
    gs->SocketHandler_OnSocketResponse(
        Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"t","data":{"_id":"u1","tbid":"t1"}})"));
    Engine::get().advance(0.1);
    EXPECT_FALSE(gs->session().linkDown());
    EXPECT_TRUE(net->isShown()) << "the table is not rebuilt yet";
    gs->SocketHandler_OnSocketResponse(
        Json::parse(R"({"en":"GT","game":"ludo","status":"success","data":{"_id":"t1"}})"));
    Engine::get().advance(0.1);
    EXPECT_FALSE(net->isShown());
}

// Each case opens one panel, checks it at full opacity and closes it again. A null label marks a
// panel whose text is not checked.
TEST_F(Alerts, EachOpenerShowsItsPanelOnTheBackStack) {
    struct Case {
        const char* name;
        std::function<void()> open;
        QWidget* panel;
        QLabel* label;
        QString text;
    };
    AlertUI* a = alert();
    const Case cases[] = {
        {"generic", [a] { a->InitAlert("Low balance", "Notice!"); }, a->bgAlert, a->Msg, "Low balance"},
        {"quit", [a] { a->InitExitAlert(); }, a->quitAlert, nullptr, {}},
        {"log-out", [a] { a->InitLogOutAlert(); }, a->logoutAlert, a->ExitTxt, "Are you sure \n want to logout?"},
        {"video, no text", [a] { a->InitVideoAlert(""); }, a->videoAlert, a->videoMessage,
         "Get upto 5000 coins by watching reward video ads!"},
        {"video", [a] { a->InitVideoAlert("Watch for 100"); }, a->videoAlert, a->videoMessage, "Watch for 100"},
        {"permission", [a] { a->InitPermissionAlert("Camera please"); }, a->permissionAlert, a->permissionText,
         "Camera please"},
        {"leave, red", [a] { a->InitTableExitAlert(true); }, a->tableExitAlert, a->tableExitTxt,
         "Do You Want To Leave This Room?"},
        {"leave", [a] { a->InitTableExitAlert(false); }, a->tableExitAlert, a->tableExitTxt,
         "Your Opponent Will Win If You Quit!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        settle();
        EXPECT_EQ(a->shownPanel(), c.panel);
        EXPECT_DOUBLE_EQ(a->opacity(), 1.0);
        // An ASSERT, because back() on an empty container is undefined.
        ASSERT_FALSE(gs->screenUIStack.empty());
        EXPECT_EQ(gs->screenUIStack.back().data(), a);
        if (c.label) {
            EXPECT_EQ(c.label->text(), c.text);
        }
        // No settle() follows: panel, back stack and flags must be cleared by the call itself, so
        // that nothing carries over into the next case.
        a->CloseAlert();
        EXPECT_EQ(a->shownPanel(), nullptr);
        EXPECT_TRUE(gs->screenUIStack.empty());
        EXPECT_FALSE(a->isAlertOpen);
        EXPECT_FALSE(a->_isLogOut);
    }
    EXPECT_FALSE(Layer::isActive(MainWindow::alertLayer()));
}

// Two presses in a row must give a single leaveTable with an empty object as its data. The table
// is online at first; the second half answers offlineTableOpen with true and repeats the press.
TEST_F(Alerts, LeaveTableSendsOnceInTwoSecondsAndEndsAnOfflineGameLocally) {
    alert()->InitTableExitAlert(true);
    EXPECT_TRUE(alert()->isAlertOpen);
    alert()->onButton("leave");
    alert()->onButton("leave");
    EXPECT_EQ(link->requestNames(), QStringList{"leaveTable"});
    EXPECT_EQ(link->sent[0].data["data"], Json::object());
    EXPECT_TRUE(PreLoader::Inst->isShown());
    // Outlasts the two seconds, so the press in the offline half is not taken for a repeat of the
    // first ones.
    settle(2.1);
    EXPECT_EQ(alert()->shownPanel(), nullptr);
    EXPECT_FALSE(alert()->isAlertOpen);

    // Offline: the table ends on the device and nothing goes to the server.
    int ended = 0;
    ScreenRegistry::answer(gs.get(), "offlineTableOpen", [] { return true; });
    ScreenRegistry::provide("endOfflineTable", [&](const Json&) { ++ended; });
    // The online leave has put the busy overlay up. It is taken down by hand so that the last
    // check shows whether the offline leave raises it.
    PreLoader::Inst->DisablePreloader();
    alert()->InitTableExitAlert(false);
    EXPECT_TRUE(alert()->tableExitTxt->isVisibleTo(alert()));
    EXPECT_EQ(alert()->tableExitTxt->text(), "Leave this game? Its moves will be lost.");
    settle(0.5);
    win->grab().save(testenv::artifactDir() + "/leave_offline_game.png");
    alert()->onButton("leave");
    EXPECT_EQ(ended, 1);
    // Still the one request from the online half; the offline leave has added none.
    EXPECT_EQ(link->requestNames().size(), 1);
    EXPECT_FALSE(PreLoader::Inst->isShown());
}

// The same key can act differently by opener: exit calls quitApp from the quit panel, which stays
// open, and logOut from the log-out panel, which closes. Keys without an action on the panel still
// give the click sound and leave it open.
TEST_F(Alerts, ButtonKeysClickFirstThenAct) {
    int quits = 0, logouts = 0, ads = 0;
    ScreenRegistry::provide("quitApp", [&](const Json&) { ++quits; });
    ScreenRegistry::provide("logOut", [&](const Json&) { ++logouts; });
    ScreenRegistry::provide("rewardAd", [&](const Json&) { ++ads; });
    struct Case {
        const char* key;
        std::function<void()> open;
        bool closes;
        int quits, logouts, ads;
    };
    AlertUI* a = alert();
    const Case cases[] = {
        {"close", [a] { a->InitAlert("m", "t"); }, true, 0, 0, 0},
        {"continue", [a] { a->InitAlert("m", "t"); }, true, 0, 0, 0},
        {"exit", [a] { a->InitExitAlert(); }, false, 1, 0, 0},
        {"exit", [a] { a->InitLogOutAlert(); }, true, 0, 1, 0},
        {"freechip", [a] { a->InitVideoAlert(""); }, true, 0, 0, 1},
        {"allow", [a] { a->InitPermissionAlert("p"); }, true, 0, 0, 0},
        {"logOut", [a] { a->InitAlert("m", "t"); }, false, 0, 0, 0},
        {"no-such-key", [a] { a->InitAlert("m", "t"); }, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        quits = logouts = ads = 0;
        c.open();
        settle();
        // Drops sounds made while the panel opened, so that the first entry belongs to the press.
        played.clear();
        // Press the real button when the panel has one with this key.
        QPushButton* button = nullptr;
        for (auto* b : a->shownPanel()->findChildren<QPushButton*>())
            if (b->property("uiKey").toString() == c.key) button = b;
        // A real button is preferred because it also tests the wiring from widget to key. Keys
        // without a button on the shown panel go straight to onButton.
        if (button) button->click();
        else a->onButton(c.key);
        ASSERT_FALSE(played.isEmpty());
        EXPECT_EQ(played.front(), ":/sounds/click.wav");
        settle();
        EXPECT_EQ(a->shownPanel() == nullptr, c.closes);
        EXPECT_EQ(quits, c.quits);
        EXPECT_EQ(logouts, c.logouts);
        EXPECT_EQ(ads, c.ads);
        a->CloseAlert();
    }
}

TEST_F(Alerts, FreeCoinsNeverDrawTheLastAmount) {
    std::set<double> seen;
    ScreenRegistry::provide("grantChips", [&](const Json& args) { seen.insert(args["amount"].get<double>()); });
    // If the nine positions are equally likely, the chance that 400 draws miss one of them is
    // about 9 * (8/9)^400, far below one in a billion, so the test is random but does not fail by
    // luck.
    for (int i = 0; i < 400; ++i) alert()->getFreeCoins();
    // Every amount of the list comes up; the drawn positions end before the last (a second 500).
    EXPECT_EQ(seen, (std::set<double>{500, 1000, 1200, 1500, 2200, 2500, 3500, 4500, 5000}));
}

TEST_F(Alerts, ServerTextShowsAsTyped) {
    const QString hostile = "<b>Win</b> <img src=\"file:///etc/passwd\"> <a href=\"x\">tap</a>";
    alert()->InitAlert(hostile, "<h1>Alert</h1>");
    // The format is what counts: text() returns the same string in either format, while a label
    // left on Qt's automatic setting would interpret tags that look like rich text.
    EXPECT_EQ(alert()->Msg->textFormat(), Qt::PlainText);
    EXPECT_EQ(alert()->title->textFormat(), Qt::PlainText);
    EXPECT_EQ(alert()->Msg->text(), hostile);
    // Every label the services make is plain.
    for (QLabel* l : win->findChildren<QLabel*>())
        if (!l->text().isEmpty()) {
            EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->text().toStdString();
        }
}

// The toast on show is not counted as pending, so two messages give one pending. Second starts
// between 2.0 and 2.5 s; with 3.5 s to stay it is still up at 5.5 s and gone at 6.5 s.
TEST_F(Overlays, ToastsQueueAndNeverTakeTaps) {
    GS::ShowToastMsg("First", 2);
    GS::ShowToastMsg("Second", 1);
    EXPECT_EQ(ToastPlugin::ToastHelper::current(), "First");
    EXPECT_EQ(ToastPlugin::ToastHelper::pending(), 1);
    EXPECT_TRUE(MainWindow::toastLayer()->testAttribute(Qt::WA_TransparentForMouseEvents));
    settle(2.0 + 0.5);
    EXPECT_EQ(ToastPlugin::ToastHelper::current(), "Second");
    settle(3.0);
    EXPECT_EQ(ToastPlugin::ToastHelper::current(), "Second");  // the long one stays 3.5 s
    settle(1.0);
    EXPECT_EQ(ToastPlugin::ToastHelper::current(), "");
    gs->CopyToClipboard("ROOM42");
    EXPECT_EQ(ToastPlugin::ToastHelper::current(), "Copied Success");
}

TEST_F(Sounds, EveryEffectObeysTheSoundSwitchMusicItsOwn) {
    auto playAll = [&] {
        gs->PlaySFX(0);
        gs->PlaySFX(2);
        AudioFX::Inst->PieceCaptured();
        AudioFX::Inst->GameOver();
        gs->Vibrate();
    };
    // The vibration counter is global, so it starts from zero here. It must read 1 after the first
    // round and still 1 after the second, with vibration off.
    Vibration::resetCount();
    playAll();
    EXPECT_EQ(played, (QStringList{":/sounds/click.wav", ":/sounds/reward.wav", ":/sounds/capture.wav",
                                   ":/sounds/game_over.wav"}));
    EXPECT_EQ(Vibration::count(), 1);

    played.clear();
    gs->settings().setSound(false);
    gs->settings().setVibration(false);
    playAll();
    // Four seconds are more than enough for a first clip, which the next test expects by 1.3 s, so
    // the silence here comes from the sound switch.
    BlastAudio blast(win.get(), {":/sounds/capture.wav", ":/sounds/dice_roll.wav", ":/sounds/home.wav"});
    Engine::get().advance(4);
    EXPECT_TRUE(played.isEmpty());
    EXPECT_EQ(Vibration::count(), 1);

    // Sound is still off at this point. The music plays all the same, because its mute follows the
    // music setting alone.
    gs->settings().setMusic(true);
    gs->BgSfx->setMute(!gs->settings().music());
    gs->BgSfx->Play();
    EXPECT_EQ(played, QStringList{":/sounds/music_loop.wav"});
}

TEST_F(Sounds, BlastRepeatsAllButTheLastClip) {
    BlastAudio two(win.get(), {":/sounds/capture.wav", ":/sounds/home.wav"});
    Engine::get().advance(1.2);
    EXPECT_TRUE(played.isEmpty());
    // The clock now stands at 8.8 s. The first clip starts between 1.2 and 1.3 s and one follows
    // every 2.5 s, so four have started, at about 1.25, 3.75, 6.25 and 8.75 s.
    Engine::get().advance(0.1 + 2.5 * 3);
    EXPECT_EQ(played, QStringList(4, ":/sounds/capture.wav"));
    played.clear();
    {
        // Lives only inside this block. The first object keeps running on the same clock and
        // writes to the same list, so the checks afterwards look for names and not for a count.
        BlastAudio many(win.get(), {"a", "b", "c", "last"});
        Engine::get().advance(1.25 + 2.5 * 40);
    }
    EXPECT_FALSE(played.contains("last"));
    EXPECT_TRUE(played.contains("a") && played.contains("b") && played.contains("c"));
    // It stops with its owner.
    played.clear();
    Engine::get().advance(10);
    // The first object is still alive and adds 10 / 2.5 = 4 clips.
    EXPECT_EQ(played.count(":/sounds/capture.wav"), 4);
}

TEST_F(Overlays, FloodsOfToastsAndHugeServerTextsStayBounded) {
    // Fifty texts in rotation, so dropping repeats alone could still leave dozens waiting. A bound
    // of 3 needs a limit on the queue itself.
    for (int i = 0; i < 100000; ++i) GS::ShowToastMsg("Offer " + QString::number(i % 50), 2);
    EXPECT_LE(ToastPlugin::ToastHelper::pending(), 3);
    // Empties the queue left by the flood; otherwise the count below would not start from zero.
    // First is then on show, one Again waits and the second Again is dropped.
    ToastPlugin::ToastHelper::reset();
    // The same notice pushed again while it waits is not queued twice.
    GS::ShowToastMsg("First", 2);
    GS::ShowToastMsg("Again", 2);
    GS::ShowToastMsg("Again", 2);
    EXPECT_EQ(ToastPlugin::ToastHelper::pending(), 1);

    // Ten million characters and more. The alert keeps the beginning and cuts the rest, with at
    // most one character beyond kMaxShownText.
    const QString huge(10 * 1024 * 1024, 'x');
    alert()->InitAlert(huge, "Alert");
    EXPECT_LE(alert()->Msg->text().size(), Theme::kMaxShownText + 1);
    EXPECT_TRUE(alert()->Msg->text().startsWith("xxxx"));
}
