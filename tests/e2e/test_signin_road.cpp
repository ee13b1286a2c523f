// A new player's road through the whole program against the scripted peer:
// first start with an empty preference store, sign-in by number and code,
// naming the account, the dashboard; a restart signs in by itself and again
// after the server drops the link; after a logout the next start shows the entry screen again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "LogCapture.h"
#include "Peer.h"
#include "ProgramEnv.h"
#include "ProgramRun.h"
#include "TestEnv.h"
#include "account/LoginUI.h"
#include "account/SettingUI.h"
#include "account/SigninUI.h"
#include "app/Startup.h"
#include "core/AlertUI.h"
#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/SocketHandler.h"
#include "platform/AppSettings.h"
#include "platform/DeviceInfo.h"
#include "platform/Prefs.h"

namespace {
using testenv::waitFor;

// The whole program over one preference file, run after run.
using Program = ProgramRun;

Json loginReply() {
    return Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"tok-new","data":{"_id":"u77",
        "userName":"Asha","mobile":"9876543210","countryCode":"IN","ult":"guest","chips":1000,"new":true}})");
}
}  // namespace

TEST(SigninRoad, NewPlayerSignsInIsRememberedAndLogsOut) {
    Peer peer;
    ASSERT_TRUE(peer.ok()) << peer.error().toStdString();
    Json cfg = {{"host_local", "127.0.0.1"}, {"port", std::to_string(peer.port())}, {"proto", "http"}};
    peer.setConfig(cfg);
    peer.script("generateOtp", Json::parse(R"({"en":"generateOtp","status":"success","data":{"otp":"482913"}})"));
    peer.script("verifyOtp", Json::parse(R"({"en":"verifyOtp","status":"success","data":{"new":true}})"));
    peer.script("GAME_LOGIN", loginReply());

    Program app(peer);
    // A whole run at debug level: no line holds a secret in clear.
    LogCapture logs;
    {
        auto settings = AppSettings::current();
        settings.isDebugLog = true;
        AppSettings::setCurrent(settings);
    }
    // First start: nothing stored, so the entry screen and no login.
    app.start();
    ASSERT_TRUE(waitFor([&] { return app.broadcasts.contains("LoginUI"); }, 10));
    EXPECT_EQ(app.sent("GAME_LOGIN"), 0);
    EXPECT_EQ(GS::Inst->session().state(), UIState::Login);
    app.shot("signin_entry");

    app.click("login");
    SigninUI* ui = SigninUI::Inst;
    ASSERT_TRUE(ui);
    ASSERT_TRUE(waitFor([&] { return ui->isVisible(); }, 2));
    app.type(ui->mobileNumber, "9876543210");
    waitFor([] { return false; }, 0.5);  // the opening fade
    app.shot("signin_number");
    app.click("getOtp");
    ASSERT_TRUE(waitFor([&] { return ui->otp->text() == "482913"; }, 5));
    EXPECT_EQ(ui->otpValueList.front()->text(), "4");
    waitFor([] { return false; }, 0.5);  // let the busy overlay go
    app.shot("signin_code");
    const Json gen = peer.receivedEvents("req", "generateOtp");
    ASSERT_EQ(gen.size(), 1u);
    EXPECT_EQ(gen[0]["data"].dump(), R"({"mobile":"9876543210","cCode":"+91"})");

    app.click("signIn");
    ASSERT_TRUE(waitFor([&] { return ui->nameAndMailVerify->isVisible(); }, 5));
    app.type(ui->userName, "Asha");
    app.shot("signin_name");
    app.click("register");
    ASSERT_TRUE(waitFor([&] { return app.broadcasts.contains("Dashboard"); }, 5));
    const Json login = peer.receivedEvents("req", "GAME_LOGIN");
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(login[0]["data"]["un"], "Asha");
    EXPECT_EQ(login[0]["data"]["otp"], "482913");
    EXPECT_EQ(GS::Inst->session().token(), "tok-new");
    EXPECT_EQ(Prefs::get().getInt("session", 0), 1);

    // Quit and start again: signed in by the remembered login, no entry screen.
    app.start();
    ASSERT_TRUE(waitFor([&] { return app.sent("GAME_LOGIN") == 2; }, 10));
    ASSERT_TRUE(waitFor([&] { return app.broadcasts.contains("Dashboard"); }, 5));
    EXPECT_FALSE(app.broadcasts.contains("LoginUI"));
    const Json again = peer.receivedEvents("req", "GAME_LOGIN")[1]["data"];
    EXPECT_EQ(again["un"], "Guest");
    EXPECT_EQ(again["mobile"], "9876543210");
    EXPECT_FALSE(again.contains("otp"));

    // The server drops the link on the dashboard: the login goes again once
    // the link is back, and its reply names an unfinished table, so a rejoin follows.
    GS::Inst->session().setState(UIState::Dashboard);
    peer.call("/_ctl/reset", Json::object());
    Json withTable = loginReply();
    withTable["data"]["tbid"] = "t9";
    peer.script("GAME_LOGIN", withTable);
    peer.drop("close");
    ASSERT_TRUE(waitFor([&] { return app.sent("RJT") == 1; }, 15));
    const Json afterDrop = peer.receivedEvents("req");
    ASSERT_GE(afterDrop.size(), 2u);
    EXPECT_EQ(afterDrop[0]["en"], "GAME_LOGIN");
    EXPECT_EQ(afterDrop[1]["en"], "RJT");
    EXPECT_EQ(afterDrop[1]["data"]["tbid"], "t9");

    // Log out through the settings and the confirmation: the server sees the
    // signed-in link end, and the link that comes back sends no login.
    GS::Inst->session().setState(UIState::Dashboard);
    SettingUI::Inst->InitUI(false);
    waitFor([] { return false; }, 0.6);
    auto disconnects = [&] { return peer.state()["disconnects"].size(); };
    const size_t disconnectsBefore = disconnects();
    app.click("logout");
    ASSERT_TRUE(AlertUI::Inst && AlertUI::Inst->isOpen());
    waitFor([] { return false; }, 0.5);
    app.shot("settings_logout_question");
    AlertUI::Inst->onButton("exit");  // its confirm button
    EXPECT_EQ(GS::Inst->session().state(), UIState::Login);
    ASSERT_TRUE(waitFor([&] { return disconnects() > disconnectsBefore; }, 5));
    ASSERT_TRUE(
        waitFor([&] { return SocketHandler::Inst->isSocketConnected() && !GS::Inst->session().reconnecting(); }, 10));
    EXPECT_EQ(app.sent("GAME_LOGIN"), 1);

    // The next start shows the entry screen.
    app.start();
    ASSERT_TRUE(waitFor([&] { return app.broadcasts.contains("LoginUI"); }, 10));
    EXPECT_EQ(app.sent("GAME_LOGIN"), 1);
    EXPECT_TRUE(LoginUI::Inst->isVisible());
    EXPECT_EQ(LogCapture::firstHolding({"9876543210", "482913", "tok-new", DeviceInfo::deviceUniqueIdentifier()})
                  .toStdString(),
              "");
}
