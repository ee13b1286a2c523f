#include "account/SigninUI.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "account/LoginUI.h"
#include "account/OTPHandler.h"
#include "account/OtpBoxes.h"
#include "account/RegisterUI.h"
#include "account/SmsStandIn.h"
#include "core/GS.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
#include "core/UiServices.h"
#include "core/UiWidgets.h"

namespace {
const QString kCountryCode = "+91";
const QString kGuest = "guest";  // GameSession::Guest as the wire names it

QLabel* text(QWidget* parent, const QString& t, Theme::Text role) {
    QLabel* l = Theme::plainLabel(t, parent, role);
    l->setAlignment(Qt::AlignHCenter);
    return l;
}

}  // namespace

SigninUI::SigninUI(QWidget* parent) : QWidget(parent) {
    Inst = this;
    build();
    setBoxes("-");
    timerText->setVisible(false);
    btnResendOtp->setVisible(false);
    otpVerify->setVisible(false);
    nameAndMailVerify->setVisible(false);
    setVisible(false);
    if (OTPHandler::Inst) OTPHandler::Inst->signinUI = this;
    ScreenBus::on(this, "generateOtp", [this](const Json& reply, const Json&) { OnGenerateOtpReply(reply); });
    ScreenBus::on(this, "verifyOtp", [this](const Json& reply, const Json&) { OnVerifyOtpReply(reply); });
    // The dispatcher passes on only a code the server found valid.
    ScreenBus::on(this, "validateReferralCode", [this](const Json& reply, const Json&) { OnValidatedCode(reply); });
}

SigninUI::~SigninUI() = default;

void SigninUI::build() {
    setObjectName("SigninUI");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(Theme::px(22), Theme::px(22), Theme::px(22), Theme::px(22));
    outer->addStretch(1);
    UI = Theme::panel(this);
    UI->setObjectName("signinCard");
    outer->addWidget(UI);
    outer->addStretch(2);

    auto* card = new QVBoxLayout(UI);
    card->setContentsMargins(Theme::px(20), Theme::px(12), Theme::px(20), Theme::px(22));
    card->setSpacing(Theme::px(12));
    card->addLayout(Ui::titleRow(UI, tr("Sign in"), keyHandler()));
    card->addWidget(buildNumberPanel());
    card->addWidget(buildCodePanel());
    card->addWidget(buildNamePanel());
}

std::function<void(const QString&)> SigninUI::keyHandler() {
    return [this](const QString& key) { onButton(key); };
}

QWidget* SigninUI::buildNumberPanel() {
    const auto handler = keyHandler();
    numberVerify = new QWidget(UI);
    auto* v = new QVBoxLayout(numberVerify);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(Theme::px(12));
    v->addWidget(text(numberVerify, tr("Enter your 10-digit mobile number. We will send you a one-time code."),
                      Theme::Text::Body));
    auto* row = new QHBoxLayout();
    auto* prefix = text(numberVerify, kCountryCode, Theme::Text::Heading);
    prefix->setWordWrap(false);
    prefix->setAlignment(Qt::AlignCenter);
    row->addWidget(prefix);
    mobileNumber = new QLineEdit(numberVerify);
    mobileNumber->setObjectName("mobileNumber");
    mobileNumber->setPlaceholderText(tr("Mobile number"));
    mobileNumber->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    mobileNumber->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,10}"), mobileNumber));
    connect(mobileNumber, &QLineEdit::returnPressed, this, [this] { onButton("getOtp"); });
    row->addWidget(mobileNumber, 1);
    v->addLayout(row);
    v->addWidget(Ui::keyButton(tr("Get OTP"), numberVerify, "getOtp", Theme::Button::Primary, handler));
    return numberVerify;
}

// Six boxes with the code field laid over them, clear, so a tap anywhere on
// the boxes types into the field.
QWidget* SigninUI::buildCodePanel() {
    const auto handler = keyHandler();
    otpVerify = new QWidget(UI);
    auto* v = new QVBoxLayout(otpVerify);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(Theme::px(10));
    v->addWidget(text(otpVerify, tr("Enter the 6-digit code sent to"), Theme::Text::Body));
    mobileNumberText = text(otpVerify, "", Theme::Text::Heading);
    v->addWidget(mobileNumberText);
    v->addWidget(Ui::keyButton(tr("Wrong number?"), otpVerify, "wrongNumber", Theme::Button::Icon, handler), 0,
                 Qt::AlignHCenter);

    auto* boxesHost = codeBoxes = new OtpBoxes(otpVerify);
    otp = boxesHost->field;
    otpValueList = boxesHost->boxes;
    connect(otp, &QLineEdit::returnPressed, this, [this] { onButton("signIn"); });
    v->addWidget(boxesHost);

    timerText = text(otpVerify, "", Theme::Text::Caption);
    v->addWidget(timerText);
    btnResendOtp = Ui::keyButton(tr("Resend OTP"), otpVerify, "resend", Theme::Button::Secondary, handler);
    v->addWidget(btnResendOtp, 0, Qt::AlignHCenter);
    v->addWidget(Ui::keyButton(tr("Verify"), otpVerify, "signIn", Theme::Button::Primary, handler));
    return otpVerify;
}

QWidget* SigninUI::buildNamePanel() {
    const auto handler = keyHandler();
    nameAndMailVerify = new QWidget(UI);
    auto* v = new QVBoxLayout(nameAndMailVerify);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(Theme::px(12));
    v->addWidget(text(nameAndMailVerify, tr("Welcome! Choose the name other players will see."), Theme::Text::Body));
    userName = new QLineEdit(nameAndMailVerify);
    userName->setObjectName("userName");
    userName->setPlaceholderText(tr("Player name"));
    userName->setMaxLength(20);
    v->addWidget(userName);
    v->addWidget(text(nameAndMailVerify, tr("Have a referral code? (optional)"), Theme::Text::Caption));
    auto* row = new QHBoxLayout();
    referralCode = new QLineEdit(nameAndMailVerify);
    referralCode->setObjectName("referralCode");
    referralCode->setPlaceholderText(tr("Referral code"));
    connect(referralCode, &QLineEdit::textChanged, this, [this] { onReferralCodeChange(); });
    // Enter plays; in the referral field it applies a code not yet applied.
    connect(userName, &QLineEdit::returnPressed, this, [this] { onButton("register"); });
    connect(referralCode, &QLineEdit::returnPressed, this,
            [this] { onButton(!isReferralValidated && !referralCode->text().isEmpty() ? "validate" : "register"); });
    row->addWidget(referralCode, 1);
    btnValidate = Ui::keyButton(tr("Apply"), nameAndMailVerify, "validate", Theme::Button::Gold, handler);
    row->addWidget(btnValidate);
    v->addLayout(row);
    v->addWidget(Ui::keyButton(tr("Let's Play"), nameAndMailVerify, "register", Theme::Button::Primary, handler));
    return nameAndMailVerify;
}

void SigninUI::paintEvent(QPaintEvent*) { Ui::paintDim(this); }

// ------------------------------------------------------------ open and close
void SigninUI::show() {
    if (scale_ == 1) return;
    stopTimer();
    scale_ = 1;
    setVisible(true);
    if (parentWidget()) raise();
    Ui::fade(this, 0, 1, Ui::transition());
    isReferralValidated = false;
    // A new visit starts without the earlier visit's accepted code.
    lastCode.clear();
    validatedData_ = Json::object();
    referraldata = Json::object();
    onReferralCodeChange();
    mobileNumber->setFocus();
}

void SigninUI::hide() {
    stopTimer();
    Ui::fade(this, 1, 0, Ui::transition(), [this] { OnClose(); });
}

void SigninUI::OnClose() {
    scale_ = 0;
    setVisible(false);
}

// ------------------------------------------------------------ buttons
void SigninUI::sendGenerateOtp() {
    Json payload = Json::object();
    payload["mobile"] = ss(mobileNumber->text());
    payload["cCode"] = ss(kCountryCode);
    Ui::send("generateOtp", payload);
    SmsStandIn::codeRequested();
}

void SigninUI::onButton(const QString& key) {
    Ui::click();
    if (key == "getOtp") {
        if (mobileNumber->text().size() != 10) {
            Ui::toast(tr("Please Enter Mobile Number"));
            return;
        }
        Ui::showBusy(10, "OTP Sending...");
        sendGenerateOtp();
        mobileNumberText->setText(kCountryCode + " " + mobileNumber->text());
        numberVerify->setVisible(false);
        otpVerify->setVisible(true);
        StartTimer(kResendSeconds);
        otp->setFocus();
    } else if (key == "resend") {
        setBoxes("-");
        Ui::showBusy(10, "OTP Sending...");
        sendGenerateOtp();
        StartTimer(kResendSeconds);
    } else if (key == "wrongNumber") {
        showNumberPanel();
    } else if (key == "signIn") {
        if (mobileNumber->text().isEmpty() || otp->text().isEmpty()) {
            Ui::toast(tr("Please Fill All Fields"));
            return;
        }
        Json payload = Json::object();
        payload["otp"] = ss(otp->text());
        payload["mobile"] = ss(mobileNumber->text());
        payload["cCode"] = ss(kCountryCode);
        Ui::send("verifyOtp", payload);
    } else if (key == "validate") {
        if (referralCode->text().isEmpty()) return;
        referraldata = Json::object();
        Json payload = Json::object();
        payload["referralCode"] = ss(referralCode->text());
        Ui::send("validateReferralCode", payload);
    } else if (key == "register") {
        if (userName->text().trimmed().isEmpty() || mobileNumber->text().isEmpty() || otp->text().isEmpty()) {
            Ui::toast(tr("Please Fill All Fields"));
            return;
        }
        Ui::showBusy(10, "");
        Json payload = referraldata.is_object() ? referraldata : Json::object();
        payload["un"] = ss(userName->text().trimmed());
        payload["mobile"] = ss(mobileNumber->text());
        payload["otp"] = ss(otp->text());
        payload["email"] = "";
        payload["ult"] = ss(kGuest);
        if (isReferralValidated) payload["referralCode"] = ss(referralCode->text());
        // The name panel goes too, or it would cover the number panel after a later logout.
        nameAndMailVerify->setVisible(false);
        showNumberPanel();
        LoginUI::GameLogin(payload);
    } else if (key == "close") {
        showNumberPanel();
        nameAndMailVerify->setVisible(false);
        hide();
    }
}

void SigninUI::showNumberPanel() {
    otp->clear();
    setBoxes("-");
    numberVerify->setVisible(true);
    otpVerify->setVisible(false);
    stopTimer();
}

void SigninUI::setBoxes(const QString& fill) { codeBoxes->setBoxes(fill); }

void SigninUI::onOtpBoxUpdated() { codeBoxes->showCode(); }

void SigninUI::onReferralCodeChange() {
    ReferralCode{lastCode, referraldata, isReferralValidated, validatedData_, btnValidate}.changed(
        referralCode->text());
}

void SigninUI::OnValidatedCode(const Json& reply) {
    if (otherFormOpen()) return;
    ReferralCode{lastCode, referraldata, isReferralValidated, validatedData_, btnValidate}.validated(
        reply, referralCode->text());
}

void SigninUI::onNewUserEntry() {
    nameAndMailVerify->setVisible(true);
    numberVerify->setVisible(false);
    otpVerify->setVisible(false);
    stopTimer();
    userName->setFocus();
}

void SigninUI::Login() {
    if (mobileNumber->text().isEmpty() || otp->text().isEmpty()) {
        Ui::toast(tr("Please Fill All Fields"));
        return;
    }
    Ui::showBusy(10, "");
    Json payload = Json::object();
    payload["un"] = "Guest";
    payload["mobile"] = ss(mobileNumber->text());
    payload["otp"] = ss(otp->text());
    payload["ult"] = ss(kGuest);
    if (isReferralValidated) payload["referralCode"] = ss(referralCode->text());
    LoginUI::GameLogin(payload);
    mobileNumber->clear();
    referralCode->clear();
    showNumberPanel();
    hide();
}

bool SigninUI::otherFormOpen() { return RegisterUI::isOpen() || ScreenRegistry::ask("forgotPasswordOpen"); }

void SigninUI::OnGenerateOtpReply(const Json& reply) {
    if (otherFormOpen()) return;
    if (!Read::flag(reply, "isDirectFill", true)) return;
    otp->setText(Read::text(reply, "otp", "").left(kCodeLength));
    onOtpBoxUpdated();
}

void SigninUI::OnVerifyOtpReply(const Json& reply) {
    // While the e-mail registration or the password reset is open, the code was theirs.
    if (otherFormOpen()) return;
    if (Read::flag(reply, "new", false)) onNewUserEntry();
    else Login();
}

// ------------------------------------------------------------ resend countdown
void SigninUI::StartTimer(int seconds) {
    stopTimer();
    _timerRout = Engine::get().start(this, resendCountdown(timerText, btnResendOtp, seconds), "ResendTimer");
}

void SigninUI::stopTimer() {
    if (_timerRout) Engine::get().stop(_timerRout);
    _timerRout = 0;
}
