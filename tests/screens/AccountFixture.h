/*
 * Builds a whole client for each test and takes it down in a fixed order. start() calls stop()
 * before making everything anew, so a test can call it again to act out a relaunch. Server
 * messages go in through feed() and reply(); the effects are read back from the link's record, the
 * broadcast list and the toast queue.
 */
#pragma once
// The start screen with the core services around it and a scripted link.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include "FakeLink.h"
#include "Wire.h"
#include "account/AccountScreens.h"
#include "account/LoginUI.h"
#include "account/OTPHandler.h"
#include "account/SettingUI.h"
#include "account/SigninUI.h"
#include "account/SmsStandIn.h"
#include "core/AlertUI.h"
#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/PreLoader.h"
#include "core/SocketHandler.h"
#include "core/Toast.h"
#include "core/UiServices.h"
#include "platform/Prefs.h"

struct AccountFixture : ::testing::Test {
    std::unique_ptr<GS> gs;
    FakeLink* link = nullptr;
    std::unique_ptr<SocketHandler> sh;
    std::unique_ptr<OTPHandler> otpHandler;
    std::unique_ptr<MainWindow> win;
    QPointer<LoginUI> login;
    QPointer<SettingUI> panel;
    QStringList broadcasts;
    std::vector<QUrl> opened;
    int quits = 0;

    void SetUp() override {
        qputenv("KESTROW_NO_AUDIO", "1");
        Ui::linkOpener = [this](const QUrl& u) { opened.push_back(u); };
        Ui::quitter = [this] { ++quits; };
        start();
    }
    void TearDown() override { stop(); }
    void stop() {
        ToastPlugin::ToastHelper::reset();
        // The window's destructor runs while the handlers and the GS still exist. On the first
        // start() these pointers are null and each reset does nothing.
        win.reset();
        otpHandler.reset();
        sh.reset();
        gs.reset();
        // No event loop turns here, so objects waiting on deleteLater() would outlive the run
        // without this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A fresh run over the same preference store.
    void start() {
        // The opened links and the quit count are not cleared, so they add up over restarts within
        // one test.
        broadcasts.clear();
        stop();
        gs = std::make_unique<GS>();
        link = new FakeLink;
        sh = std::make_unique<SocketHandler>(nullptr, link);
        // The socket handler owns the link, so link dangles between stop() and the next start().
        link->setParent(sh.get());
        otpHandler = std::make_unique<OTPHandler>();
        provideAccountScreens();
        win = std::make_unique<MainWindow>();
        win->createServices();
        login = new LoginUI(MainWindow::screensLayer());
        panel = new SettingUI(MainWindow::lobbyLayer());
        win->show();
        // With the GS as context the connection ends with it, so a restart does not record each
        // broadcast twice.
        GS::OnOpenUI().connect(gs.get(), [this](const QString& s) { broadcasts << s; });
    }
    // A fresh run of a remembered guest: the link up and the remembered sign-in started.
    void startRememberedGuest() {
        Prefs::get().setInt("session", 1);
        Prefs::get().setString("mobile", "9876543210");
        // The preferences are written first so that the new run finds them; the reachable flag is
        // set afterwards because start() replaces the GS.
        start();
        gs->isReachable = true;
        GS::setPlatformReachability(true);
        sh->Init();
        link->up();
        login->RememberLogin();
    }
    SigninUI& ui() { return *login->signin; }
    void feed(const Json& env) { wire::feed(env); }
    void reply(const QString& en, const Json& data) {
        feed(Json{{"en", ss(en)}, {"status", "success"}, {"message", "ok"}, {"data", data}});
    }
    // Keys of a sent request's data, in order.
    static QStringList keysOf(const Json& data) {
        QStringList k;
        for (auto it = data.begin(); it != data.end(); ++it) k << qs(it.key());
        return k;
    }
    const Json* lastRequest(const QString& en) const {
        // Searches from the newest record back. The result points into the link's own record, so
        // read it before a restart.
        for (auto it = link->sent.rbegin(); it != link->sent.rend(); ++it)
            if (it->event == "req" && it->data.value("en", "") == ss(en)) return &it->data;
        return nullptr;
    }
    QString boxes() {
        QString s;
        // An empty box becomes an underscore: 4 and 2 typed into four boxes give "42__".
        for (QLabel* b : ui().otpValueList) s += b->text().isEmpty() ? "_" : b->text();
        return s;
    }
    void press(const QString& key) { ui().onButton(key); }
    // The toasts raised since the last clearToasts(): the one shown, then the queued ones.
    static QStringList toasts() {
        QStringList l;
        if (!ToastPlugin::ToastHelper::current().isEmpty()) l << ToastPlugin::ToastHelper::current();
        for (int i = 0; i < ToastPlugin::ToastHelper::pending(); ++i) l << "(queued)";
        return l;
    }
    static void clearToasts() { ToastPlugin::ToastHelper::reset(); }
    bool busyShown() const { return PreLoader::Inst && PreLoader::Inst->isShown(); }
};

inline const QStringList kDeviceKeys{"det", "av", "iv", "firebaseTokenId", "DeviceId", "SerialNumber", "countryCode"};
