// The e-mail registration, the password forms and the support form, with the
// requests each sends and the code replies routed to the form that asked.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "AccountFixture.h"
#include "TestEnv.h"
#include "account/PasswordForms.h"
#include "account/RegisterUI.h"
#include "account/SupportPopup.h"
#include "platform/AppSettings.h"

namespace {
// Drives the registration, password, support and contact forms by their button keys, as taps
// would, and checks what reaches the recorded link and what the toasts, alerts and fields then
// show. Several forms wait on the same replies, above all generateOtp and verifyOtp, so the tests
// also check that the sign-in panel leaves alone a reply that another form asked for. Waits and
// fades are passed by advancing the engine clock by hand, so a state that depends on time has to
// be read after the matching advance.
struct Forms : AccountFixture {
    // Goes through the sign-in panel's own button instead of building the form, so the way in is
    // tested too. The result can be null if nothing opened, so assert it before use.
    RegisterUI* openRegister() {
        GS::OpenScreenUI("LoginUI");
        login->onButton("register");
        Engine::get().advance(0.5);
        return RegisterUI::Inst;
    }
    // Leaves the referral code and the one-time code empty. A referral code that is typed but not
    // validated blocks getOtp, so a test that wants one sets it itself.
    void fill(RegisterUI* r) {
        r->userName->setText("Meera");
        r->mobileNumber->setText("9123456780");
        r->mailId->setText("meera@example.com");
    }
    // Picks the requests of one event out of everything sent and returns their payloads in sending
    // order. A request without data still counts, as a null entry, so the sizes can be trusted as
    // numbers of requests.
    std::vector<Json> sentData(const QString& en) const {
        std::vector<Json> out;
        for (const auto& s : link->sent)
            if (s.event == "req" && s.data.value("en", "") == ss(en)) out.push_back(s.data.value("data", Json()));
        return out;
    }
    // Reads the text whether or not the alert is still shown, and gives an empty string when there
    // is no alert at all.
    QString alertText() const { return AlertUI::Inst && AlertUI::Inst->Msg ? AlertUI::Inst->Msg->text() : QString(); }
    void shot(const QString& name) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(win->grab().save(testenv::artifactDir() + "/" + name + ".png"));
    }
};
}  // namespace

TEST_F(Forms, RegistrationAsksForTheCodeThenRegistersOnTheReply) {
    link->connected = true;
    RegisterUI* r = openRegister();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->numberVerify->isVisible());
    fill(r);
    shot("register_form");

    r->referralCode->setText("FRIEND1");
    r->onButton("getOtp");  // a typed code must be validated first
    EXPECT_EQ(alertText(), "Please Validate Referral Code");
    EXPECT_TRUE(sentData("generateOtp").empty());
    // With the field empty again there is nothing to validate, so the next press goes through.
    r->referralCode->clear();

    r->onButton("getOtp");
    ASSERT_EQ(sentData("generateOtp").size(), 1u);
    // Comparing the dumped text also pins the key order and shows that a first request has no
    // login key. The resend further down adds it.
    EXPECT_EQ(sentData("generateOtp")[0].dump(), R"({"mobile":"9123456780","cCode":"+91"})");
    EXPECT_TRUE(r->otpVerify->isVisible());
    EXPECT_EQ(r->timerText->text(), "Resend OTP In 00m: 30s");
    EXPECT_FALSE(r->btnResendOtp->isVisible());
    // The wait is 30 s, so half a second more is enough to bring the resend button back.
    Engine::get().advance(30.5);
    EXPECT_TRUE(r->btnResendOtp->isVisible());
    r->onButton("resend");
    ASSERT_EQ(sentData("generateOtp").size(), 2u);
    EXPECT_EQ(sentData("generateOtp")[1].dump(), R"({"mobile":"9123456780","cCode":"+91","login":true})");
    EXPECT_FALSE(r->btnResendOtp->isVisible());

    // The reply itself carries the code and the form copies it into its field, which is why
    // nothing is typed before pressing register.
    reply("generateOtp", Json::parse(R"({"otp":"556677"})"));
    EXPECT_EQ(r->otp->text(), "556677");
    EXPECT_TRUE(ui().otp->text().isEmpty());  // the sign-in panel keeps out of it
    // Registering takes two steps: the press only asks for the code to be checked, and
    // GameRegister goes out when that check is answered.
    r->onButton("register");
    ASSERT_EQ(sentData("verifyOtp").size(), 1u);
    // A new number: the registration form, not the sign-in panel, takes the reply.
    reply("verifyOtp", Json::parse(R"({"new":true})"));
    ASSERT_EQ(sentData("GameRegister").size(), 1u);
    EXPECT_FALSE(ui().nameAndMailVerify->isVisible());
    const Json reg = sentData("GameRegister")[0];
    // List comparison is strict about order. No validated referral keys stand in front of the name
    // here, unlike in the next test.
    EXPECT_EQ(keysOf(reg), (QStringList{"un", "mobile", "otp", "email", "det", "DeviceId", "SerialNumber", "av", "iv",
                                        "firebaseTokenId", "ult"}));
    EXPECT_EQ(reg["email"], "meera@example.com");
    EXPECT_EQ(reg["firebaseTokenId"], "");
    EXPECT_EQ(reg["ult"], "guest");
    EXPECT_TRUE(sentData("GAME_LOGIN").empty());

    // The whole message is fed here because the token sits beside data, not inside it.
    feed(Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"t","data":{"_id":"m1","userName":"Meera"}})"));
    Engine::get().advance(1);
    // The form is deleted later through the event queue. Without flushing that event here the form
    // would still exist and Inst would not be null yet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(RegisterUI::Inst.isNull());
}

TEST_F(Forms, AValidatedReferralCodeLeadsTheRegistration) {
    link->connected = true;
    RegisterUI* r = openRegister();
    fill(r);
    r->referralCode->setText("FRIEND1");
    r->onButton("validate");
    ASSERT_EQ(sentData("validateReferralCode").size(), 1u);
    reply("validateReferralCode", Json::parse(R"({"isValid":true,"referralCode":"FRIEND1","bonus":50})"));
    // Only the form that asked takes the validation; a flag set on the sign-in panel as well would
    // mean the reply had gone to both.
    EXPECT_TRUE(r->isReferralValidated);
    EXPECT_FALSE(ui().isReferralValidated);
    r->onButton("getOtp");
    reply("generateOtp", Json::parse(R"({"otp":"111222"})"));
    r->onButton("register");
    // This answer has no "new" key, yet the registration still goes out, so the form does not
    // depend on that flag being there.
    reply("verifyOtp", Json::object());
    ASSERT_EQ(sentData("GameRegister").size(), 1u);
    const QStringList keys = keysOf(sentData("GameRegister")[0]);
    EXPECT_EQ(keys.mid(0, 3), (QStringList{"isValid", "referralCode", "bonus"}));
    EXPECT_EQ(keys.last(), "ult");  // the code itself rides in the validated keys
    EXPECT_EQ(sentData("GameRegister")[0]["referralCode"], "FRIEND1");
}

TEST_F(Forms, RegistrationNeedsEveryField) {
    link->connected = true;
    RegisterUI* r = openRegister();
    r->onButton("getOtp");
    EXPECT_EQ(ToastPlugin::ToastHelper::current(), "Please Enter Mobile Number");
    r->mobileNumber->setText("9123456780");
    r->onButton("getOtp");
    // The toast is read as the latest text, so old ones are cleared first to keep an earlier
    // message from satisfying the next check.
    clearToasts();
    r->otp->setText("123456");
    r->onButton("register");  // no name, no e-mail
    EXPECT_EQ(ToastPlugin::ToastHelper::current(), "Please Fill All Fields");
    EXPECT_TRUE(sentData("verifyOtp").empty());
    // Signing in instead closes the form and opens the sign-in panel.
    r->onButton("signIn");
    Engine::get().advance(1);
    EXPECT_EQ(ui().scale(), 1);
}

TEST_F(Forms, PasswordResetAfterTheCode) {
    link->connected = true;
    ForgotPassword* f = ForgotPassword::Open(login);
    f->onButton("getOtp");
    EXPECT_EQ(ToastPlugin::ToastHelper::current(), "Please Enter Mobile Number");
    f->mobileNumber->setText("9123456780");
    f->onButton("getOtp");
    // The button itself is the countdown here: disabled at once, still disabled after 29 s,
    // enabled again at 30.5 s.
    EXPECT_FALSE(f->btnGetOTP->isEnabled());
    Engine::get().advance(29);
    EXPECT_FALSE(f->btnGetOTP->isEnabled());
    Engine::get().advance(1.5);
    EXPECT_TRUE(f->btnGetOTP->isEnabled());
    reply("generateOtp", Json::parse(R"({"otp":"424242"})"));
    f->onButton("verify");
    // An existing number would normally lead to a login. Since this form asked, the reply opens
    // the new password fields instead.
    reply("verifyOtp", Json::parse(R"({"new":false})"));
    EXPECT_TRUE(f->passPanel->isVisible());
    EXPECT_TRUE(sentData("GAME_LOGIN").empty());  // the sign-in panel did not log in

    f->password->passwordField->setText("n3w-pass");
    // One letter short of the first field, so a comparison that accepted a matching beginning
    // would be caught.
    f->cPassword->passwordField->setText("n3w-pas");
    clearToasts();
    f->onButton("submit");
    EXPECT_EQ(ToastPlugin::ToastHelper::current(), "Password Doesn't Matched");
    EXPECT_TRUE(sentData("changePassword").empty());
    f->cPassword->passwordField->setText("n3w-pass");
    f->onButton("submit");
    ASSERT_EQ(sentData("changePassword").size(), 1u);
    // A reset names the player by mobile number and the forgot flag, with no old password. The
    // change form below sends the user name and the old password instead.
    EXPECT_EQ(sentData("changePassword")[0].dump(),
              R"({"mobile":"9123456780","forgot":true,"newPassword":"n3w-pass"})");
}

TEST_F(Forms, PasswordChangeChecksTheFieldsAndTheSwitchKeepsTheText) {
    link->connected = true;
    // The form has no fields for these two; it takes them from the session, and both turn up in
    // the request below.
    gs->session().setName("asha");
    gs->session().setMobile("9876543210");
    ChangePasswordUI* c = ChangePasswordUI::Open(login);
    c->onButton("confirm");
    EXPECT_EQ(ToastPlugin::ToastHelper::current(), "Please Fill All Fields");
    c->oldPass->passwordField->setText("old");
    c->newPass->passwordField->setText("new-one");
    c->confirmPass->passwordField->setText("new-two");
    clearToasts();
    c->onButton("confirm");
    EXPECT_EQ(ToastPlugin::ToastHelper::current(), "Password Doesn't Matched");
    EXPECT_TRUE(sentData("changePassword").empty());

    c->confirmPass->ShowHidePassword(true);
    EXPECT_EQ(c->confirmPass->passwordField->echoMode(), QLineEdit::Normal);
    c->confirmPass->ShowHidePassword(false);
    EXPECT_EQ(c->confirmPass->passwordField->echoMode(), QLineEdit::Password);
    // Switching the echo mode must change only how the text is drawn, so the field still holds
    // what was typed.
    EXPECT_EQ(c->confirmPass->text(), "new-two");

    c->confirmPass->passwordField->setText("new-one");
    c->onButton("confirm");
    ASSERT_EQ(sentData("changePassword").size(), 1u);
    EXPECT_EQ(sentData("changePassword")[0].dump(),
              R"({"username":"asha","mobile":"9876543210","password":"old","newPassword":"new-one"})");
    clearToasts();
    reply("changePassword", Json::object());
    EXPECT_EQ(ToastPlugin::ToastHelper::current(), "Password changed");
}

TEST_F(Forms, SupportFormChecksTheMessageLength) {
    link->connected = true;
    panel->InitUI(false);
    Engine::get().advance(0.5);
    panel->onButton("contactUs");
    SupportPopup* s = SupportPopup::Inst;
    ASSERT_TRUE(s);
    // Five letters are too few as well, so the toast about the e-mail shows which check runs
    // first.
    s->message->setPlainText("short");
    s->onButton("submit");  // no e-mail: that is said first
    EXPECT_EQ(ToastPlugin::ToastHelper::current(), "Please enter your email id");
    s->email->setText("asha@example.com");
    // Nine characters, one below the limit; the ten characters set further down are the shortest
    // message that is sent.
    s->message->setPlainText("123456789");
    clearToasts();
    s->onButton("submit");
    EXPECT_EQ(ToastPlugin::ToastHelper::current(), "Message length should at least 10 character");
    EXPECT_TRUE(sentData("submitFeedback").empty());
    s->message->setPlainText("1234567890");
    s->onButton("submit");
    ASSERT_EQ(sentData("submitFeedback").size(), 1u);
    // No topic was picked, so the request carries the default one.
    EXPECT_EQ(sentData("submitFeedback")[0].dump(),
              R"({"email":"asha@example.com","message":"1234567890","topic":"In-Game"})");

    SupportPopup* again = SupportPopup::Open(nullptr);
    Engine::get().advance(0.5);
    again->OnOptionSelect(2);
    EXPECT_EQ(again->topicText, "Payment");
    // The chosen tab is disabled, which marks it and stops a second choice, while the others stay
    // enabled.
    EXPECT_FALSE(again->tabButtonsList[2]->isEnabled());
    EXPECT_TRUE(again->tabButtonsList[0]->isEnabled());
}

TEST_F(Forms, ContactLinksEscapeWhatTheyCarry) {
    AppSettings s = AppSettings::current();
    s.supportMail = "help@kestrow.example";
    // The plus sign and the spaces must not reach the link: "+91 90000 00000" becomes
    // 919000000000.
    s.supportPhone = "+91 90000 00000";
    AppSettings::setCurrent(s);
    ContactUs* c = ContactUs::Open(nullptr);
    c->onButton("gmail");
    c->onButton("gameIssue");
    ASSERT_EQ(opened.size(), 2u);
    // Asked for fully encoded, so that the escaped spaces can be seen; the default form of
    // toString may show them decoded.
    EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded),
              "mailto:help@kestrow.example?subject=Customer%20Support&body=Please%20Write%20Your%20Issues%20Here");
    EXPECT_EQ(opened[1].toString(), "https://api.whatsapp.com/send?phone=919000000000&text=hello");
    // isVisibleTo asks whether the button would show if its parent did, so the answer does not
    // depend on the form being on screen.
    EXPECT_FALSE(c->findChild<QPushButton*>("telegram")->isVisibleTo(c));  // no messenger set
    // The settings are shared by the whole process, so the two changed fields are emptied again
    // for the tests that follow.
    s.supportMail.clear();
    s.supportPhone.clear();
    AppSettings::setCurrent(s);
}
