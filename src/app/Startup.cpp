#include "app/Startup.h"

#include <QEvent>
#include <QGuiApplication>

#include "account/AccountScreens.h"
#include "account/FirebaseManager.h"
#include "account/LoginUI.h"
#include "account/OTPHandler.h"
#include "account/SettingUI.h"
#include "account/SmsStandIn.h"
#include "core/AdsManager.h"
#include "core/GS.h"
#include "core/Language.h"
#include "core/MainWindow.h"
#include "core/SocketHandler.h"
#include "lobby/DashboardUI.h"
#include "lobby/FriendsTablePopup.h"
#include "lobby/LobbyEvents.h"
#include "ludo_offline/OfflineScreens.h"
#include "ludo_online/LudoOnlineScreens.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "platform/AppSettings.h"
#include "platform/Engine.h"
#include "platform/FrameDriver.h"
#include "platform/ShareSheet.h"
#include "snakes_ladders/SnakeLadder_ServerEvents.h"
#include "wallet/RewardScreens.h"
#include "wallet/WalletScreens.h"

Startup::Startup() = default;
// Stop the clock first, then the handlers that talk to the screens, then the
// screens, the link and the state they all read.
Startup::~Startup() {
    frames_.reset();
    while (!children().isEmpty()) delete children().first();
    window_.reset();
    socket_.reset();
    gs_.reset();
}

void Startup::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    gs_->onPauseResumeQuit();
    GS::OnApplicationPause()(paused);
}

bool Startup::eventFilter(QObject* watched, QEvent* e) {
    if (watched == window_.get() && e->type() == QEvent::WindowStateChange) setPaused(window_->isMinimized());
    return false;
}

void Startup::createPersistent(QObject* owner) {
    // What each subsystem offers the others, and the replies that create their screen.
    provideAccountScreens();
    provideLudoOnlineScreens();
    provideLudoOfflineScreens();
    new Ludo_ServerEvents(owner);  // the Ludo table events, for the whole run
    provideSnakeLadderScreens(owner);  // the Snake & Ladder table events and results
    provideFriendsTableScreens();  // the dashboard's friends-table popups
    new FirebaseManager(owner);
    new AdsManager(owner);  // keeps one rewarded video loaded
    provideRewardScreens();
    new LobbyEvents(owner);  // the lobby's rooms that open on a reply
    provideLobbyScreens();
    new OTPHandler(owner);
    provideWalletScreens(owner);  // the wallet's keys and its handlers for the whole run

    // The screens that live for the whole run.
    new LoginUI(MainWindow::screensLayer());  // splash, entry screen and sign-in panel
    new DashboardUI(MainWindow::screensLayer());  // the lobby's hub, shown by the "Dashboard" broadcast
    new SettingUI(MainWindow::lobbyLayer());
}

void Startup::start(const CommandLine& options, const Notice& notice) {
    const auto& s = AppSettings::current();
    gs_ = std::make_unique<GS>();
    Language::apply(gs_->settings().language());  // the stored language's translators, before any screen
    BuildSettings build;
    build.aesKey = s.EncKeyString;
    build.aesIv = s.EncIvString;
    build.internetCheckUrl = s.internetCheckUrl;
    build.shareText = s.shareTxt;
    gs_->setBuild(build);
    socket_ = std::make_unique<SocketHandler>();
    window_ = std::make_unique<MainWindow>();
    window_->restorePlacement();
    window_->createServices();
    // The desktop share sheet tells the player where the shared picture went.
    ShareSheet::setNotifier([](const QString& m) { GS::ShowToastMsg(m, 1); });
    createPersistent(this);
    SmsStandIn::configure(options.sms, options.smsDelay);  // a development SMS with the code
    if (socket_->isDebugLog) SmsStandIn::installDebugKey(window_.get());

    // Pause is the app going to the background (minimised, hidden or
    // suspended), not a lost focus; both it and the resume store the settings.
    window_->installEventFilter(this);
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState st) {
        if (st == Qt::ApplicationSuspended || st == Qt::ApplicationHidden) setPaused(true);
        else if (st == Qt::ApplicationActive && !window_->isMinimized()) setPaused(false);
    });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        window_->savePlacement();
        gs_->onPauseResumeQuit();
        socket_->Close(0);
    });

    // The first frame: the icon file, the probe, then the configuration.
    Engine::get().invoke(gs_.get(), "firstFrame", 0, [this, notice] {
        gs_->firstFrame();
        if (LoginUI::Inst) LoginUI::Inst->firstFrame();
        socket_->firstFrame();
        if (!notice.exampleServer.isEmpty())
            GS::ShowToastMsg(QCoreApplication::translate("Startup", "Example settings: playing on the server at %1")
                                 .arg(notice.exampleServer),
                             2);
    });
    frames_ = std::make_unique<FrameDriver>();
    frames_->start();
    window_->show();
}
