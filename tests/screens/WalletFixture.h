#pragma once
// The dashboard with the wallet's keys provided, a scripted UPI payment app,
// a player with cash and winnings, and helpers to answer as the server does.
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "LobbyFixture.h"
#include "TestEnv.h"
#include "core/ScreenRegistry.h"
#include "platform/DeviceInfo.h"
#include "platform/UpiPaymentApp.h"
#include "wallet/WalletScreens.h"

class WalletTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        DeviceInfo::setRootForTests(dir.path());
        auto app = std::make_unique<ScriptedUpiApp>();
        upiApp = app.get();
        UpiPaymentApp::install(std::move(app));
        gs->session().setId("u77");
        gs->session().setCash(Money::Cash::whole(900));
        gs->session().setWinnings(Money::Cash::whole(150));
        gs->session().setMobile("9876543210");
        provideWalletScreens(win.get());
        GS::OpenScreenUI("Dashboard");
    }
    void TearDown() override {
        ScreenRegistry::clear();
        UpiPaymentApp::install(nullptr);
        LobbyTest::TearDown();
    }
    // A reply as the link hands it on: the dispatcher, then whoever else listens.
    void reply(const char* en, const Json& data, const char* status = "success", const char* message = "done") {
        Json e = {{"en", en}, {"status", status}, {"message", message}, {"data", data}};
        GS::OnSocketResponse()(e);
        QCoreApplication::processEvents();
    }
    void fail(const char* en, const char* message) { reply(en, Json::object(), "error", message); }
    QString alertText() const {
        return AlertUI::Inst && AlertUI::Inst->shownPanel() ? AlertUI::Inst->Msg->text() : QString();
    }
    void closeAlert() {
        if (AlertUI::Inst) AlertUI::Inst->CloseAlert();
        settle();
    }
    // The shown child of `w` with that object name.
    template <typename T>
    static T* find(QWidget* w, const QString& name) {
        if (!w) return nullptr;
        return w->findChild<T*>(name);
    }
    static void typeInto(QLineEdit* f, const QString& text) {
        ASSERT_NE(f, nullptr);
        f->setText(text);
    }
    QImage grab(const QString& name) {
        settle(0.5);
        QCoreApplication::processEvents();
        const QImage img = win->grab().toImage();
        EXPECT_TRUE(img.save(testenv::artifactDir() + "/" + name + ".png"));
        return img;
    }

    QTemporaryDir dir;
    ScriptedUpiApp* upiApp = nullptr;
};
