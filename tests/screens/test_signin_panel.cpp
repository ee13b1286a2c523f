// The sign-in panel driven as a player would, answered as the server answers.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTranslator>

#include "AccountFixture.h"
#include "account/FirebaseManager.h"
#include "account/OtpBoxes.h"
#include "core/ScreenRegistry.h"
#include "platform/DeviceInfo.h"

namespace {
struct Signin : AccountFixture {
    void SetUp() override {
        AccountFixture::SetUp();
        link->connected = true;
        ui().show();
    }
    // Number typed and the code asked for.
    void toCodePanel(const QString& number = "9876543210") {
        ui().mobileNumber->setText(number);
        press("getOtp");
    }
};
}  // namespace

// Every text the card shows a player is looked up in the catalogue, so no
// panel stays in English when the player chose Hindi or Panjabi.
TEST(SigninTexts, EveryPanelTextGoesThroughTheCatalogue) {
    struct Marking : QTranslator {
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override {
            return QByteArray(context) == "SigninUI" ? "~" + QString::fromUtf8(source) : QString();
        }
    } marking;
    QCoreApplication::installTranslator(&marking);
    SigninUI card;
    QCoreApplication::removeTranslator(&marking);
    // The country prefix and the empty code boxes are not words.
    const QStringList notWords{"", "+91", "-"};
    for (QWidget* panel : {card.numberVerify, card.otpVerify, card.nameAndMailVerify}) {
        SCOPED_TRACE(panel->objectName().toStdString());
        QStringList texts;
        for (QLabel* l : panel->findChildren<QLabel*>()) texts << l->text();
        for (QAbstractButton* b : panel->findChildren<QAbstractButton*>()) texts << b->text();
        for (const QString& t : texts) EXPECT_TRUE(notWords.contains(t) || t.startsWith('~')) << t.toStdString();
    }
}

TEST_F(Signin, NumberMustHaveTenCharacters) {
    struct Case {
        QString number;
        bool sent;
    };
    for (const Case& c :
         {Case{"987654321", false}, Case{"98765432101", false}, Case{"", false}, Case{"9876543210", true}}) {
        SCOPED_TRACE(c.number.toStdString());
        link->sent.clear();
        clearToasts();
        toCodePanel(c.number);
        if (!c.sent) {
            EXPECT_EQ(toasts(), QStringList{"Please Enter Mobile Number"});
            EXPECT_TRUE(link->sent.empty());
            EXPECT_TRUE(ui().numberVerify->isVisibleTo(&ui()));
            continue;
        }
        EXPECT_TRUE(toasts().isEmpty());
        EXPECT_TRUE(busyShown());
        ASSERT_EQ(link->requestNames(), QStringList{"generateOtp"});
        EXPECT_EQ(link->sent[0].data["data"].dump(), R"({"mobile":"9876543210","cCode":"+91"})");
        EXPECT_FALSE(ui().numberVerify->isVisibleTo(&ui()));
        EXPECT_TRUE(ui().otpVerify->isVisibleTo(&ui()));
        EXPECT_EQ(ui().mobileNumberText->text(), "+91 9876543210");
    }
}

TEST_F(Signin, TheBoxOfTheNextDigitStandsForTheCaret) {
    toCodePanel();
    QApplication::setActiveWindow(&ui());
    ui().otp->setFocus();
    ui().otp->setText("81");
    QCoreApplication::processEvents();
    OtpBoxes* host = ui().codeBoxes;
    EXPECT_EQ(host->marked(), 2);
    ui().otp->setText("815764");
    EXPECT_EQ(host->marked(), 5);  // full: the last box keeps the mark
    // The field's own caret would stand in a gap between the boxes: nothing dark is drawn there.
    const QImage shot = host->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int dark = 0;
    for (size_t i = 0; i + 1 < host->boxes.size(); ++i) {
        const int from = host->boxes[i]->geometry().right() + 1, to = host->boxes[i + 1]->geometry().left();
        for (int x = from; x < to; ++x)
            for (int y = 0; y < shot.height(); ++y) dark += qGray(shot.pixel(x, y)) < 128;
    }
    EXPECT_EQ(dark, 0);
    ui().otp->clearFocus();
    EXPECT_EQ(host->marked(), -1);
}

TEST_F(Signin, ResendOnlyAfterThirtySecondsAndRestartsTheCount) {
    toCodePanel();
    EXPECT_EQ(ui().timerText->text(), "Resend OTP In 00m: 30s");
    EXPECT_FALSE(ui().btnResendOtp->isVisibleTo(&ui()));
    Engine::get().advance(29.5);
    EXPECT_EQ(ui().timerText->text(), "Resend OTP In 00m: 01s");
    EXPECT_FALSE(ui().btnResendOtp->isVisibleTo(&ui()));
    Engine::get().advance(1);
    EXPECT_TRUE(ui().btnResendOtp->isVisibleTo(&ui()));
    EXPECT_FALSE(ui().timerText->isVisibleTo(&ui()));

    ui().otp->setText("12");
    press("resend");
    EXPECT_EQ(link->requestNames(), (QStringList{"generateOtp", "generateOtp"}));
    EXPECT_EQ(boxes(), "------");
    EXPECT_EQ(ui().otp->text(), "12");
    EXPECT_FALSE(ui().btnResendOtp->isVisibleTo(&ui()));
    EXPECT_EQ(ui().timerText->text(), "Resend OTP In 00m: 30s");

    // Going back to the number stops the count: no resend button pops up later.
    press("wrongNumber");
    Engine::get().advance(40);
    EXPECT_FALSE(ui().btnResendOtp->isVisibleTo(&ui()));
    EXPECT_TRUE(ui().numberVerify->isVisibleTo(&ui()));
    EXPECT_TRUE(ui().otp->text().isEmpty());
}

TEST_F(Signin, ServerFillsTheCodeUnlessItSaysNot) {
    toCodePanel();
    reply("generateOtp", Json{{"otp", "482913"}, {"isDirectFill", false}});
    EXPECT_FALSE(busyShown());  // any reply ends the wait
    EXPECT_TRUE(ui().otp->text().isEmpty());
    EXPECT_EQ(boxes(), "------");
    reply("generateOtp", Json{{"otp", "482913"}});
    EXPECT_EQ(ui().otp->text(), "482913");
    EXPECT_EQ(boxes(), "482913");
    // A shorter code clears the boxes it does not reach.
    reply("generateOtp", Json{{"otp", "71"}});
    EXPECT_EQ(boxes(), "71____");
}

TEST_F(Signin, SmsTextFillsOnlyASixDigitFirstRun) {
    toCodePanel();
    struct Case {
        const char* text;
        const char* code;  // empty: nothing filled
    };
    const Case cases[] = {
        {"Your code is 012345. Do not share it.", "012345"},
        {"code 012345", "012345"},
        {"Use 1234 or 567890", ""},
        {"OTP 12345678", "123456"},
        {"12345", ""},
        {"no digits at all", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ui().otp->clear();
        SmsStandIn::deliver(c.text);
        EXPECT_EQ(ui().otp->text(), c.code);
    }
    // Not the SMS text the phone hands over: ignored.
    ui().otp->clear();
    otpHandler->OnSMSReceive("not json 654321");
    EXPECT_TRUE(ui().otp->text().isEmpty());
}

TEST_F(Signin, CommandLineSmsArrivesAfterTheCodeIsAskedFor) {
    SmsStandIn::configure("Your code is 204060", 2);
    Engine::get().advance(5);
    EXPECT_TRUE(ui().otp->text().isEmpty());
    toCodePanel();
    Engine::get().advance(1.5);
    EXPECT_TRUE(ui().otp->text().isEmpty());
    Engine::get().advance(1);
    EXPECT_EQ(boxes(), "204060");
}

TEST_F(Signin, KnownPlayerSignsInWithTheCodeAndThePanelCloses) {
    press("signIn");
    EXPECT_EQ(toasts(), QStringList{"Please Fill All Fields"});
    EXPECT_TRUE(link->sent.empty());

    toCodePanel();
    ui().otp->setText("482913");
    press("signIn");
    const Json* verify = lastRequest("verifyOtp");
    ASSERT_TRUE(verify);
    EXPECT_EQ((*verify)["data"].dump(), R"({"otp":"482913","mobile":"9876543210","cCode":"+91"})");

    reply("verifyOtp", Json::object());
    const Json* gl = lastRequest("GAME_LOGIN");
    ASSERT_TRUE(gl);
    EXPECT_EQ(keysOf((*gl)["data"]), QStringList({"un", "mobile", "otp", "ult"}) + kDeviceKeys);
    EXPECT_EQ((*gl)["data"]["un"], "Guest");
    EXPECT_EQ((*gl)["data"]["ult"], "guest");
    EXPECT_EQ((*gl)["data"]["otp"], "482913");
    EXPECT_TRUE(ui().mobileNumber->text().isEmpty());
    EXPECT_EQ(boxes(), "------");
    Engine::get().advance(1);
    EXPECT_FALSE(ui().isVisible());
    EXPECT_EQ(ui().scale(), 0);
}

TEST_F(Signin, NewPlayerNamesTheAccountWithAValidatedReferralCode) {
    toCodePanel();
    ui().otp->setText("482913");
    press("signIn");
    reply("verifyOtp", Json{{"new", true}});
    EXPECT_TRUE(ui().nameAndMailVerify->isVisibleTo(&ui()));
    EXPECT_FALSE(ui().otpVerify->isVisibleTo(&ui()));
    EXPECT_EQ(lastRequest("GAME_LOGIN"), nullptr);

    press("register");
    EXPECT_EQ(toasts(), QStringList{"Please Fill All Fields"});

    ui().userName->setText("Asha");
    ui().referralCode->setText("FRIEND7");
    press("validate");
    ASSERT_TRUE(lastRequest("validateReferralCode"));
    EXPECT_EQ((*lastRequest("validateReferralCode"))["data"].dump(), R"({"referralCode":"FRIEND7"})");
    reply("validateReferralCode", Json{{"isValid", true}, {"referralCode", "FRIEND7"}, {"referredBy", "u42"}});
    EXPECT_TRUE(ui().isReferralValidated);
    EXPECT_FALSE(ui().btnValidate->isEnabled());

    press("register");
    const Json* gl = lastRequest("GAME_LOGIN");
    ASSERT_TRUE(gl);
    const Json& d = (*gl)["data"];
    EXPECT_EQ(keysOf(d), QStringList({"isValid", "referralCode", "referredBy", "un", "mobile", "otp", "email", "ult"}) +
                             kDeviceKeys);
    EXPECT_EQ(d["un"], "Asha");
    EXPECT_EQ(d["referralCode"], "FRIEND7");
    EXPECT_EQ(d["email"], "");
    // The name panel is gone; the number panel waits behind it for a later logout.
    EXPECT_FALSE(ui().nameAndMailVerify->isVisibleTo(&ui()));
    EXPECT_TRUE(ui().numberVerify->isVisibleTo(&ui()));
}

TEST_F(Signin, EnterInTheNamePanelAppliesATypedCodeThenPlays) {
    toCodePanel();
    ui().otp->setText("482913");
    reply("verifyOtp", Json{{"new", true}});
    ui().userName->setText("Asha");
    ui().referralCode->setText("FRIEND7");
    QTest::keyClick(ui().referralCode, Qt::Key_Return);
    ASSERT_TRUE(lastRequest("validateReferralCode")) << "Enter beside a code not yet applied applies it";
    EXPECT_EQ(lastRequest("GAME_LOGIN"), nullptr);
    reply("validateReferralCode", Json{{"isValid", true}, {"referralCode", "FRIEND7"}, {"referredBy", "u42"}});
    QTest::keyClick(ui().userName, Qt::Key_Return);
    const Json* gl = lastRequest("GAME_LOGIN");
    ASSERT_TRUE(gl);
    EXPECT_EQ((*gl)["data"]["un"], "Asha");
    EXPECT_EQ((*gl)["data"]["referralCode"], "FRIEND7");
}

TEST_F(Signin, EditedOrRejectedReferralCodeIsNotSentAsValidated) {
    auto toNamePanel = [this] {
        toCodePanel();
        ui().otp->setText("482913");
        reply("verifyOtp", Json{{"new", true}});
        ui().userName->setText("Asha");
    };
    toNamePanel();
    ui().referralCode->setText("FRIEND7");
    press("validate");
    reply("validateReferralCode", Json{{"isValid", true}, {"referralCode", "FRIEND7"}, {"referredBy", "u42"}});
    ui().referralCode->setText("FRIEND8");
    EXPECT_TRUE(ui().btnValidate->isEnabled());
    EXPECT_FALSE(ui().isReferralValidated);
    press("register");
    const Json edited = (*lastRequest("GAME_LOGIN"))["data"];
    EXPECT_FALSE(edited.contains("referralCode"));
    EXPECT_FALSE(edited.contains("referredBy"));

    // A rejected code: the server's error reply, no validation, nothing sent with it.
    toNamePanel();
    ui().referralCode->setText("BOGUS");
    press("validate");
    feed(Json{
        {"en", "validateReferralCode"}, {"status", "error"}, {"message", "Invalid code"}, {"data", Json::object()}});
    ASSERT_TRUE(AlertUI::Inst && AlertUI::Inst->isOpen());
    EXPECT_EQ(AlertUI::Inst->Msg->text(), "Invalid code");
    EXPECT_FALSE(ui().isReferralValidated);
    EXPECT_TRUE(ui().referraldata.empty());
    press("register");
    EXPECT_FALSE((*lastRequest("GAME_LOGIN"))["data"].contains("referralCode"));
}

TEST_F(Signin, ShowingAnOpenPanelKeepsItsCountdown) {
    toCodePanel();
    Engine::get().advance(10);
    ui().show();
    EXPECT_EQ(ui().timerText->text(), "Resend OTP In 00m: 20s");
    Engine::get().advance(20.5);
    EXPECT_TRUE(ui().btnResendOtp->isVisibleTo(&ui()));
}

// The remembered sign-in, the login request's device part and the entry screen.
TEST_F(AccountFixture, RememberedGuestLoginWaitsForTheLinkThenSendsTheExactRequest) {
    auto& p = Prefs::get();
    p.setInt("session", 1);
    p.setString("mobile", "9876543210");
    start();
    login->RememberLogin();
    Engine::get().advance(2);
    EXPECT_TRUE(link->sent.empty());
    link->connected = true;
    Engine::get().advance(0.15);
    const Json* gl = lastRequest("GAME_LOGIN");
    ASSERT_TRUE(gl);
    const Json& d = (*gl)["data"];
    EXPECT_EQ(keysOf(d), QStringList({"un", "ue", "ult", "mobile"}) + kDeviceKeys);
    EXPECT_EQ(d["un"], "Guest");
    EXPECT_EQ(d["ue"], "EN");
    EXPECT_EQ(d["ult"], "guest");
    EXPECT_EQ(d["mobile"], "9876543210");
    EXPECT_EQ(d["det"], "Android");
    EXPECT_EQ(d["av"], ss(DeviceInfo::appVersion()));
    EXPECT_EQ(d["iv"], d["av"]);
    EXPECT_EQ(d["firebaseTokenId"], "empty_token");
    EXPECT_EQ(d["DeviceId"], d["SerialNumber"]);
    EXPECT_EQ(d["DeviceId"], ss(DeviceInfo::deviceUniqueIdentifier()));
    EXPECT_EQ(d["countryCode"], "IN");
    EXPECT_TRUE(broadcasts.isEmpty());

    // A stored country and a token from an earlier run travel instead of the defaults.
    p.setString("countryCode", "NP");
    p.setString("firebase_token", "tok-earlier");
    link->sent.clear();
    login->LoginUser();
    EXPECT_EQ((*lastRequest("GAME_LOGIN"))["data"]["countryCode"], "NP");
    EXPECT_EQ((*lastRequest("GAME_LOGIN"))["data"]["firebaseTokenId"], "tok-earlier");
    FirebaseManager fm;
    fm.onTokenReceived("tok-live");
    link->sent.clear();
    login->LoginUser();
    EXPECT_EQ((*lastRequest("GAME_LOGIN"))["data"]["firebaseTokenId"], "tok-live");
    EXPECT_EQ(p.getString("firebase_token"), "tok-live");
}

TEST_F(AccountFixture, WithoutAStoredLoginTheEntryScreenShowsAndNothingIsSent) {
    for (int stored : {0, 3}) {  // none, and a type this client cannot sign in with
        SCOPED_TRACE(stored);
        Prefs::get().setInt("session", stored);
        start();
        link->connected = true;
        login->RememberLogin();
        Engine::get().advance(0.2);
        EXPECT_EQ(lastRequest("GAME_LOGIN"), nullptr);
        EXPECT_EQ(broadcasts, QStringList{"LoginUI"});
        EXPECT_EQ(gs->session().state(), UIState::Login);
        EXPECT_EQ(login->scale(), 1);
        EXPECT_FALSE(login->splashShown());
    }
    login->onButton("login");
    EXPECT_EQ(login->signin->scale(), 1);
    EXPECT_TRUE(login->signin->isVisible() || !login->isVisible());
}

TEST_F(AccountFixture, LoginReplyLeadsToTheDashboardAndARejoin) {
    Prefs::get().setInt("session", 1);
    Prefs::get().setString("mobile", "9876543210");
    start();
    link->connected = true;
    login->RememberLogin();
    Engine::get().advance(0.2);
    feed(Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"tk","data":{"_id":"u1","mobile":"9876543210",
        "ult":"guest","tbid":"t9"}})"));
    // The pending table is rejoined from the splash: no lobby, no entry screen in between.
    EXPECT_TRUE(login->splashShown());
    EXPECT_TRUE(broadcasts.isEmpty());
    EXPECT_TRUE(link->requestNames().contains("RJT"));
    // The server has no seat left: the player is told, then the lobby.
    feed(Json::parse(R"({"en":"RJT","status":"error","message":"Table not found","data":{}})"));
    EXPECT_EQ(broadcasts, QStringList{"Dashboard"});
    EXPECT_EQ(login->scale(), 0.001);
}

TEST_F(AccountFixture, AFailedFirstConnectStillLogsInOncePerLink) {
    // The remembered sign-in and the reconnect routine both wait for the link:
    // whichever comes first logs in, the other one does not.
    struct Case {
        const char* name;
        double rememberAt;  // when the remembered sign-in starts, after the link is up
        bool replyFirst;  // the login reply arrives before the routine's re-login
    };
    for (const Case& c : {Case{"remembered first", 0, false}, Case{"re-login first", 3, false},
                          Case{"reply before the re-login", 0, true}}) {
        SCOPED_TRACE(c.name);
        Prefs::get().setInt("session", 1);
        Prefs::get().setString("mobile", "9876543210");
        start();
        gs->isReachable = true;
        GS::setPlatformReachability(true);
        gs->session().setState(UIState::Dashboard);
        sh->Init();
        link->drop();  // the first connect fails before the link was ever up
        Engine::get().advance(0.05);
        link->up();
        if (c.rememberAt == 0) login->RememberLogin();
        Engine::get().advance(0.2);
        if (c.replyFirst)
            feed(Json::parse(
                R"({"en":"GAME_LOGIN","status":"success","token":"tk","data":{"_id":"u1","ult":"guest"}})"));
        Engine::get().advance(c.rememberAt > 0 ? c.rememberAt : 3);
        if (c.rememberAt > 0) login->RememberLogin();
        Engine::get().advance(3);
        EXPECT_EQ(link->requestNames().count("GAME_LOGIN"), 1);
        if (!c.replyFirst)
            feed(Json::parse(
                R"({"en":"GAME_LOGIN","status":"success","token":"tk","data":{"_id":"u1","ult":"guest"}})"));
        EXPECT_FALSE(gs->session().linkDown());
        EXPECT_FALSE(gs->session().reconnecting());
        EXPECT_FALSE(gs->session().reloginSent());
        // The next drop logs in again, once.
        link->drop();
        Engine::get().advance(0.1);
        link->up();
        Engine::get().advance(4);
        EXPECT_EQ(link->requestNames().count("GAME_LOGIN"), 2);
    }
    GS::setPlatformReachability(std::nullopt);
}

// Back at a table, the re-login and the ask for the table go out in one burst
// (no round trip between them); in the lobby only the login goes.
TEST_F(AccountFixture, AReLoginAtATableAsksForTheTableInTheSameBurst) {
    for (const bool atTable : {true, false}) {
        SCOPED_TRACE(atTable ? "at a table" : "in the lobby");
        startRememberedGuest();
        Engine::get().advance(0.2);
        feed(Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"tk","data":{"_id":"u1","ult":"guest"}})"));
        gs->session().setState(UIState::Dashboard);
        QObject table;
        if (atTable) {
            ScreenRegistry::answer(&table, "ludoTableOpen", [] { return true; });
            feed(Json::parse(R"({"en":"GT","game":"ludo","status":"success","data":{"_id":"t3"}})"));
        }
        link->drop();
        Engine::get().advance(2);
        link->sent.clear();
        link->up();
        EXPECT_EQ(link->requestNames(), atTable ? (QStringList{"GAME_LOGIN", "RJT"}) : QStringList{"GAME_LOGIN"});
        broadcasts.clear();
        feed(Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"tk2","data":{"_id":"u1","ult":"guest",
            "tbid":"t3"}})"));
        if (atTable) feed(Json::parse(R"({"en":"GT","game":"ludo","status":"success","data":{"_id":"t3"}})"));
        Engine::get().advance(GS::kAheadGrace + 1);
        EXPECT_EQ(link->requestNames().count("RJT"), 1) << "the table is asked for once";
        EXPECT_EQ(lastRequest("RJT")->at("data").dump(), R"({"_id":"u1","tbid":"t3"})");
        EXPECT_TRUE(broadcasts.isEmpty()) << "the lobby showed during the rejoin";
        EXPECT_EQ(gs->session().rejoining(), !atTable) << "in the lobby the snapshot is still to come";
    }
    GS::setPlatformReachability(std::nullopt);
}

TEST_F(AccountFixture, ReconnectSendsANewLoginOnlyOnceTheLinkIsBack) {
    startRememberedGuest();
    Engine::get().advance(0.2);
    feed(Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"tk","data":{"_id":"u1","ult":"guest"}})"));
    gs->session().setState(UIState::Dashboard);
    link->sent.clear();

    link->drop();
    Engine::get().advance(10);
    EXPECT_EQ(lastRequest("GAME_LOGIN"), nullptr);
    link->connected = true;
    Engine::get().advance(4);
    ASSERT_TRUE(lastRequest("GAME_LOGIN"));
    EXPECT_EQ(link->requestNames().count("GAME_LOGIN"), 1);
    feed(Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"tk2","data":{"_id":"u1","ult":"guest",
        "tbid":"t3"}})"));
    EXPECT_EQ(link->requestNames().count("RJT"), 1);
    GS::setPlatformReachability(std::nullopt);
}
