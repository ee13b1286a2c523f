/*
 * Registers a new player in two steps on one panel: first the form, then the code sent to the
 * mobile number. Buttons arrive at onButton, which sends requests; the answers come back through
 * the handlers set in listen. "getOtp" asks for a code and switches to the code view, "register"
 * has the code verified, and only the answer to that makes RegisterUser send the account itself. A
 * login event closes the panel. A referral code is optional, but one that is typed must be
 * validated before a code can be requested.
 */
#include "account/RegisterUI.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "account/LoginUI.h"
#include "account/OtpBoxes.h"
#include "account/SigninUI.h"
#include "core/GS.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "platform/DeviceInfo.h"

namespace {
const QString kCountryCode = "+91";

QLabel* centred(QWidget* parent, const QString& t, Theme::Text role) {
    QLabel* l = Theme::plainLabel(t, parent, role);
    l->setAlignment(Qt::AlignHCenter);
    return l;
}
}  // namespace

RegisterUI::RegisterUI(QWidget* parent) : AccountPanel(parent, tr("Register")) {
    Inst = this;
    setObjectName("RegisterUI");
    // Both views are built before showNumberPanel, which clears the code boxes of the second one
    // and would otherwise meet null pointers. Only their visibility changes afterwards, so what
    // was typed survives going back.
    body()->addWidget(buildNumberPanel(card()));
    body()->addWidget(buildCodePanel(card()));
    showNumberPanel();
    listen();
}

QWidget* RegisterUI::buildNumberPanel(QWidget* host) {
    numberVerify = new QWidget(host);
    auto* v = new QVBoxLayout(numberVerify);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(Theme::px(10));
    v->addWidget(
        centred(numberVerify, tr("Create your account with your mobile number and e-mail."), Theme::Text::Body));
    userName = Theme::lineEdit(numberVerify, tr("Player name"));
    userName->setObjectName("userName");
    userName->setMaxLength(20);
    v->addWidget(userName);
    mobileNumber = Theme::lineEdit(numberVerify, tr("Mobile number (+91)"));
    mobileNumber->setObjectName("mobileNumber");
    // Admits digits only, ten at most. Fewer are accepted too, since the pattern starts at zero,
    // and later checks test only for an empty number.
    mobileNumber->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,10}"), mobileNumber));
    mobileNumber->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    v->addWidget(mobileNumber);
    mailId = Theme::lineEdit(numberVerify, tr("E-mail address"));
    mailId->setObjectName("mailId");
    mailId->setMaxLength(120);
    mailId->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    v->addWidget(mailId);
    auto* row = new QHBoxLayout;
    referralCode = Theme::lineEdit(numberVerify, tr("Referral code (optional)"));
    referralCode->setObjectName("referralCode");
    referralCode->setMaxLength(40);
    connect(referralCode, &QLineEdit::textChanged, this, [this] { onReferralCodeChange(); });
    row->addWidget(referralCode, 1);
    btnValidate = keyButton(tr("Apply"), numberVerify, "validate", int(Theme::Button::Gold));
    row->addWidget(btnValidate);
    v->addLayout(row);
    v->addWidget(keyButton(tr("Get OTP"), numberVerify, "getOtp", int(Theme::Button::Primary)));
    v->addWidget(keyButton(tr("Already registered? Sign in"), numberVerify, "signIn", int(Theme::Button::Icon)), 0,
                 Qt::AlignHCenter);
    return numberVerify;
}

QWidget* RegisterUI::buildCodePanel(QWidget* host) {
    otpVerify = new QWidget(host);
    auto* v = new QVBoxLayout(otpVerify);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(Theme::px(10));
    v->addWidget(centred(otpVerify, tr("Enter the 6-digit code sent to"), Theme::Text::Body));
    mobileNumberText = centred(otpVerify, "", Theme::Text::Heading);
    v->addWidget(mobileNumberText);
    v->addWidget(keyButton(tr("Wrong number?"), otpVerify, "wrongNumber", int(Theme::Button::Icon)), 0,
                 Qt::AlignHCenter);
    otpBoxes = new OtpBoxes(otpVerify);
    otp = otpBoxes->field;
    // Return in the code field does the same as the Register button, including its check for empty
    // fields.
    connect(otp, &QLineEdit::returnPressed, this, [this] { onButton("register"); });
    v->addWidget(otpBoxes);
    timerText = centred(otpVerify, "", Theme::Text::Caption);
    v->addWidget(timerText);
    btnResendOtp = keyButton(tr("Resend OTP"), otpVerify, "resend", int(Theme::Button::Secondary));
    v->addWidget(btnResendOtp, 0, Qt::AlignHCenter);
    v->addWidget(keyButton(tr("Register"), otpVerify, "register", int(Theme::Button::Primary)));
    return otpVerify;
}

void RegisterUI::listen() {
    ScreenBus::on(this, "generateOtp", [this](const Json& reply, const Json&) {
        // A reply without "isDirectFill" counts as true, so its code is filled in. The text is cut
        // to the length of the code, and a missing "otp" leaves the field empty.
        if (!isOpen() || !Read::flag(reply, "isDirectFill", true)) return;
        otp->setText(Read::text(reply, "otp", "").left(OtpBoxes::kCodeLength));
    });
    ScreenBus::on(this, "verifyOtp", [this](const Json&, const Json&) {
        // The second half of "register": the account is sent only after the code was verified, and
        // only while the panel is open.
        if (isOpen()) RegisterUser();
    });
    ScreenBus::on(this, "validateReferralCode", [this](const Json& reply, const Json&) {
        // Accepts a valid answer only while this form is waiting for one, then ends the wait, so a
        // repeated answer is ignored. An error ends the wait as well.
        if (!awaitingReferral_ || !Read::flag(reply, "isValid", false)) return;
        awaitingReferral_ = false;
        OnValidatedCode(reply);
    });
    ScreenBus::onError(this, "validateReferralCode",
                       [this](const QString&, const Json&) { awaitingReferral_ = false; });
    ScreenBus::on(this, "GAME_LOGIN", [this](const Json&, const Json&) { OnClose(); });
}

RegisterUI::~RegisterUI() = default;

RegisterUI* RegisterUI::Open(QWidget* parent) {
    // One registration panel at a time: a second call returns the open one with its contents
    // untouched.
    if (isOpen()) return Inst;
    auto* r = new RegisterUI(parent);
    r->userName->setFocus();
    return r;
}

// Used for the first view and for "wrongNumber". The old code belongs to the old number, so it is
// cleared and its countdown stopped.
void RegisterUI::showNumberPanel() {
    otp->clear();
    otpBoxes->setBoxes("-");
    numberVerify->setVisible(true);
    otpVerify->setVisible(false);
    stopTimer();
}

// Name and e-mail are trimmed first, so spaces alone count as empty. The code is required too, so
// this can only succeed in the second step.
bool RegisterUI::allFilled() const {
    return !userName->text().trimmed().isEmpty() && !mobileNumber->text().isEmpty() && !otp->text().isEmpty() &&
           !mailId->text().trimmed().isEmpty();
}

void RegisterUI::sendCode(bool resend) {
    Ui::showBusy(10, "OTP Sending...");
    Json d = Json::object();
    d["mobile"] = ss(mobileNumber->text());
    d["cCode"] = ss(kCountryCode);
    // Only a resend carries the "login" flag; the first request leaves it out.
    if (resend) d["login"] = true;
    Ui::send("generateOtp", d);
    startTimer();
}

void RegisterUI::onButton(const QString& key) {
    if (key == "validate") {
        if (referralCode->text().isEmpty()) return;
        // Drops the data of an earlier code, so it cannot end up in the registration if the new
        // one is refused.
        referraldata = Json::object();
        awaitingReferral_ = true;
        Json d = Json::object();
        d["referralCode"] = ss(referralCode->text());
        Ui::send("validateReferralCode", d);
    } else if (key == "getOtp") {
        // An empty referral field passes; a filled one has to be validated first.
        if (!referralCode->text().isEmpty() && !isReferralValidated) {
            Ui::alert(tr("Please Validate Referral Code"), tr("Alert"));
        } else if (mobileNumber->text().isEmpty()) {
            Ui::toast(tr("Please Enter Mobile Number"));
        } else {
            sendCode(false);
            // The view changes as soon as the request is sent, without waiting for the answer.
            mobileNumberText->setText(kCountryCode + " " + mobileNumber->text());
            numberVerify->setVisible(false);
            otpVerify->setVisible(true);
            otp->setFocus();
        }
    } else if (key == "resend") {
        otp->clear();
        otpBoxes->setBoxes("-");
        sendCode(true);
    } else if (key == "wrongNumber") {
        showNumberPanel();
    } else if (key == "register") {
        if (!allFilled()) {
            Ui::toast(tr("Please Fill All Fields"));
            return;
        }
        Ui::showBusy(10, "OTP Verifying...");
        Json d = Json::object();
        d["otp"] = ss(otp->text());
        d["mobile"] = ss(mobileNumber->text());
        d["cCode"] = ss(kCountryCode);
        Ui::send("verifyOtp", d);
    } else if (key == "signIn") {
        // The panel closes first, then the sign-in view is shown if the login screen still exists.
        OnClose();
        if (LoginUI::Inst && LoginUI::Inst->signin) LoginUI::Inst->signin->show();
    } else if (key == "close") {
        OnClose();
    }
}

void RegisterUI::RegisterUser() {
    // Checked again because the fields can be edited between sending the code and the answer.
    if (!allFilled()) {
        Ui::toast(tr("Please Fill All Fields"));
        return;
    }
    Ui::showBusy(10);
    // The referral data is the base and the form is written over it, so where both have a key such
    // as "mobile", the player's entry wins.
    Json d = referraldata.is_object() ? referraldata : Json::object();
    const QString id = DeviceInfo::deviceUniqueIdentifier();
    const QString version = DeviceInfo::appVersion();
    d["un"] = ss(userName->text().trimmed());
    d["mobile"] = ss(mobileNumber->text());
    d["otp"] = ss(otp->text());
    d["email"] = ss(mailId->text().trimmed());
    d["det"] = DeviceInfo::kType;
    d["DeviceId"] = ss(id);
    // The same device id fills both fields, just as the app version fills both "av" and "iv".
    d["SerialNumber"] = ss(id);
    d["av"] = ss(version);
    d["iv"] = ss(version);
    d["firebaseTokenId"] = "";
    d["ult"] = "guest";
    if (isReferralValidated) d["referralCode"] = ss(referralCode->text());
    Ui::send("GameRegister", d);
}

void RegisterUI::OnClose() { closePanel(); }

// The countdown works on this panel's label and resend button, so it must not outlive them.
void RegisterUI::beforeClose() { stopTimer(); }

void RegisterUI::onOtpBoxUpdated() { otpBoxes->showCode(); }

void RegisterUI::onReferralCodeChange() { referral().changed(referralCode->text()); }

void RegisterUI::OnValidatedCode(const Json& reply) { referral().validated(reply, referralCode->text()); }

// Put together anew for each call, so both callers start from the form's current state.
ReferralCode RegisterUI::referral() {
    return {lastCode, referraldata, isReferralValidated, validatedData_, btnValidate};
}

void RegisterUI::startTimer() {
    // Stops a running countdown first, or a resend would leave two of them driving the same label.
    stopTimer();
    _timerRout = Engine::get().start(this, resendCountdown(timerText, btnResendOtp, kResendSeconds), "ResendTimer");
}

// Zero means that no countdown runs, so calling this twice is harmless.
void RegisterUI::stopTimer() {
    if (_timerRout) Engine::get().stop(_timerRout);
    _timerRout = 0;
}
