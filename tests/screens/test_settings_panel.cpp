// The settings panel, logout, and the update and block notices.
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTest>

#include "AccountFixture.h"
#include "account/BlockUserAlert.h"
#include "account/DownloadPopup.h"
#include "account/SettingUI.h"
#include "account/SupportPopup.h"
#include "core/AudioFX.h"
#include "lobby/DashboardUI.h"
#include "platform/DeviceInfo.h"

namespace {
struct Settings : AccountFixture {
    void withConfig(const char* doc) { gs->setConfig(Config(Json::parse(doc), "")); }
    void openSettled() {
        panel->InitUI(false);
        Engine::get().advance(0.5);
    }
};
}  // namespace

TEST_F(Settings, TapsWithinTheFirstMomentAreIgnored) {
    ASSERT_TRUE(gs->settings().sound());
    panel->InitUI(false);
    Engine::get().advance(0.3);
    panel->onButton("sound");
    EXPECT_TRUE(gs->settings().sound());
    Engine::get().advance(0.15);
    panel->onButton("sound");
    EXPECT_FALSE(gs->settings().sound());
    EXPECT_TRUE(panel->SoundOff->isVisibleTo(panel.data()));
    EXPECT_FALSE(panel->SoundOn->isVisibleTo(panel.data()));
    EXPECT_EQ(panel->version->text(), "Version : " + DeviceInfo::appVersion());
}

TEST_F(Settings, SwitchesShowTheirStateAndSoundSurvivesARestart) {
    gs->settings().setMusic(false);
    gs->BgSfx->setMute(true);
    openSettled();
    EXPECT_TRUE(panel->musicOff->isVisibleTo(panel.data()));
    EXPECT_TRUE(panel->VibrateOn->isVisibleTo(panel.data()));
    for (const char* key : {"sound", "vibrate", "music"}) panel->onButton(key);
    EXPECT_FALSE(gs->settings().sound());
    EXPECT_FALSE(gs->settings().vibration());
    EXPECT_TRUE(gs->settings().music());
    EXPECT_TRUE(panel->musicOn->isVisibleTo(panel.data()));
    EXPECT_FALSE(gs->BgSfx->mute());
    EXPECT_TRUE(gs->BgSfx->isPlaying());
    panel->onButton("music");
    EXPECT_TRUE(gs->BgSfx->mute());

    gs->onPauseResumeQuit();
    start();
    EXPECT_FALSE(gs->settings().sound());
    EXPECT_FALSE(gs->settings().vibration());
    EXPECT_FALSE(gs->settings().music());
}

TEST_F(Settings, LinkButtonsFollowTheConfigurationAndOpenOnlyWebAddresses) {
    openSettled();
    for (QPushButton* b : {panel->fb, panel->insta, panel->x, panel->youtube})
        EXPECT_FALSE(b->isVisibleTo(panel.data()));
    panel->CloseSetting();
    Engine::get().advance(1);

    withConfig(R"({"findUsOn":{"fb":"https://fb.example/kestrow","insta":"","x":"file:///etc/passwd",
        "yt":"https://yt.example/k"},"tutorialUrl":"https://kestrow.example/how"})");
    openSettled();
    EXPECT_TRUE(panel->fb->isVisibleTo(panel.data()));
    EXPECT_FALSE(panel->insta->isVisibleTo(panel.data()));
    EXPECT_TRUE(panel->youtube->isVisibleTo(panel.data()));
    for (const char* key : {"fb", "youTube", "rules", "x"}) panel->onButton(key);
    ASSERT_EQ(opened.size(), 3u);  // the file address is refused
    EXPECT_EQ(opened[0].toString(), "https://fb.example/kestrow");
    EXPECT_EQ(opened[1].toString(), "https://yt.example/k");
    EXPECT_EQ(opened[2].toString(), "https://kestrow.example/how");

    // The contact key opens the support form.
    panel->onButton("contactUs");
    ASSERT_TRUE(SupportPopup::Inst);
    EXPECT_TRUE(SupportPopup::Inst->isOpen());
}

TEST_F(Settings, OpenAndCloseKeepTheBackStackStraight) {
    panel->CloseSetting();  // closed: nothing happens
    EXPECT_TRUE(gs->screenUIStack.empty());
    openSettled();
    ASSERT_EQ(gs->screenUIStack.size(), 1u);
    EXPECT_FALSE(panel->logOutBtn->isEnabled());  // not on the dashboard
    panel->onButton("close");
    EXPECT_TRUE(gs->screenUIStack.empty());
    panel->onButton("sound");  // guarded during the closing fade
    EXPECT_TRUE(gs->settings().sound());
    Engine::get().advance(1);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->scale(), 0.001);

    // The back key closes it like its close button.
    openSettled();
    QTest::keyClick(win.get(), Qt::Key_Escape);
    EXPECT_TRUE(gs->screenUIStack.empty());
    Engine::get().advance(1);
    EXPECT_EQ(panel->scale(), 0.001);

    // Opened the way the dashboard's settings button opens it.
    gs->session().setState(UIState::Dashboard);
    panel->InitUI(false);
    Engine::get().advance(0.5);
    EXPECT_EQ(panel->scale(), 1);
    EXPECT_TRUE(panel->logOutBtn->isEnabled());
    panel->onButton("Request");
    EXPECT_TRUE(panel->DeleteRequestPopup->isVisibleTo(panel.data()));
    panel->onButton("delete");
    EXPECT_FALSE(panel->DeleteRequestPopup->isVisibleTo(panel.data()));
}

TEST_F(Settings, LogoutClearsTheStoredLoginAndEndsTheSignedInLink) {
    auto& p = Prefs::get();
    p.setInt("session", 1);
    p.setString("mobile", "9876543210");
    start();
    link->connected = true;
    feed(Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"tk","data":{"_id":"u1","ult":"guest",
        "mobile":"9876543210"}})"));
    gs->session().setState(UIState::Dashboard);
    openSettled();
    broadcasts.clear();

    SettingUI::LogOut();
    SettingUI::LogOut();
    EXPECT_EQ(p.getInt("session", -1), 0);
    EXPECT_FALSE(p.hasKey("mobile"));
    EXPECT_EQ(broadcasts, (QStringList{"LoginUI", "LoginUI"}));
    EXPECT_EQ(gs->session().state(), UIState::Login);
    EXPECT_EQ(link->softCloses, 1);
    EXPECT_TRUE(gs->session().token().isEmpty());
    Engine::get().advance(1);
    EXPECT_FALSE(panel->isVisible());

    // The next run shows the entry screen and sends no login.
    start();
    link->connected = true;
    login->RememberLogin();
    Engine::get().advance(0.2);
    EXPECT_EQ(lastRequest("GAME_LOGIN"), nullptr);
    EXPECT_EQ(broadcasts, QStringList{"LoginUI"});
}

TEST_F(Settings, FailedLoginLogsOutWithoutDroppingTheLink) {
    Prefs::get().setInt("session", 1);
    Prefs::get().setString("mobile", "1111111111");
    start();
    link->connected = true;
    feed(Json::parse(R"({"en":"GAME_LOGIN","status":"error","message":"User not found"})"));
    EXPECT_EQ(Prefs::get().getInt("session", -1), 0);
    EXPECT_EQ(broadcasts, QStringList{"LoginUI"});
    EXPECT_EQ(link->softCloses, 0);
}

TEST_F(AccountFixture, BlockShowsOneNoticeAndNothingReconnects) {
    link->connected = true;
    gs->isReachable = true;
    sh->Init();
    const Json block =
        Json::parse(R"({"en":"BlockUserByAdmin","status":"success","message":"Your account is blocked"})");
    feed(block);
    QPointer<BlockUserAlert> first = BlockUserAlert::Inst;
    ASSERT_TRUE(first);
    feed(block);
    EXPECT_EQ(BlockUserAlert::Inst, first);
    EXPECT_EQ(first->Msg->text(), "Your account is blocked");
    EXPECT_EQ(first->titleText->text(), "Blocked");

    link->drop();
    link->sent.clear();
    const int opensBefore = link->opens;
    Engine::get().advance(15);
    EXPECT_EQ(link->opens, opensBefore);
    EXPECT_EQ(lastRequest("GAME_LOGIN"), nullptr);
    first->onButton("exit");
    EXPECT_EQ(quits, 1);
    delete first.data();
}

TEST_F(AccountFixture, ForcedUpdateNoticeOnlyForANewerRequiredVersion) {
    const double mine = DeviceInfo::appVersion().toDouble();
    struct Case {
        double av;
        bool avfd;
        bool notice;
    };
    for (const Case& c : {Case{mine, true, false}, Case{mine + 0.1, false, false}, Case{mine + 0.1, true, true}}) {
        SCOPED_TRACE(c.av);
        start();
        Json doc = {{"host_local", "127.0.0.1"},
                    {"port", "1"},
                    {"av", c.av},
                    {"avfd", c.avfd},
                    {"shareLink", "https://kestrow.example/get"}};
        sh->DataSplit(doc);
        Engine::get().advance(1.5);
        EXPECT_EQ(!DownloadPopup::Inst.isNull(), c.notice);
        EXPECT_EQ(link->opens, c.notice ? 0 : 1);
        if (!c.notice) continue;
        Engine::get().advance(0.6);
        EXPECT_EQ(DownloadPopup::Inst->msgText->text(),
                  "We suggest you to upgrade the new version for improved gameplay and crash-free experiences.");
        EXPECT_DOUBLE_EQ(DownloadPopup::Inst->panelScale(), 1);
        // Only one notice, however often the gate is met.
        EXPECT_EQ(DownloadPopup::Create(), DownloadPopup::Inst.data());
        DownloadPopup::Inst->OnUpdateApp();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].toString(), "https://kestrow.example/get");
        DownloadPopup::Inst->onClose();
        Engine::get().advance(0.6);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(DownloadPopup::Inst.isNull());
    }
}

TEST_F(Settings, LogoutConfirmedFromTheAlertLeavesNothingOnTheBackStack) {
    start();
    gs->session().setState(UIState::Dashboard);
    openSettled();
    panel->onButton("logout");
    ASSERT_TRUE(AlertUI::Inst && AlertUI::Inst->isOpen());
    Engine::get().advance(0.5);
    AlertUI::Inst->onButton("exit");  // the question's confirm button
    Engine::get().advance(1);
    EXPECT_EQ(gs->session().state(), UIState::Login);
    EXPECT_TRUE(gs->screenUIStack.empty());

    // So the first back press on the entry screen asks to quit.
    QTest::keyClick(win.get(), Qt::Key_Escape);
    EXPECT_TRUE(AlertUI::Inst->isOpen());
    EXPECT_EQ(AlertUI::Inst->shownPanel(), AlertUI::Inst->quitAlert);
}
