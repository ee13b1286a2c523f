#include "account/SigninUI.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "account/AccountUi.h"
#include "account/LoginUI.h"
#include "account/OTPHandler.h"
#include "account/SmsStandIn.h"
#include "core/GS.h"

namespace {
const QString kCountryCode = "+91";
const QString kGuest = "guest";  // GameSession::Guest as the wire names it

QString d2(int v) { return QString::number(v).rightJustified(2, '0'); }

QPushButton* keyButton(QWidget* parent, const QString& text, const QString& key, SigninUI* ui,
                       const QString& role = "primary") {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(key);
    b->setProperty("role", role);
    b->setCursor(Qt::PointingHandCursor);
    QObject::connect(b, &QPushButton::clicked, ui, [ui, key] { ui->OnUIBtnCLick(key); });
    return b;
}

QLabel* label(QWidget* parent, const QString& text, const QString& role) {
    auto* l = new QLabel(text, parent);
    l->setProperty("role", role);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter);
    return l;
}

const char* kStyle = R"(
QLabel[role="title"] { color: #ffffff; font-size: 22px; font-weight: bold; }
QLabel[role="hint"] { color: #d9e4ff; font-size: 14px; }
QLabel[role="number"] { color: #ffd54a; font-size: 16px; font-weight: bold; }
QLabel[role="timer"] { color: #d9e4ff; font-size: 13px; }
QLabel[role="prefix"] { color: #1b2a4a; background: #e8eefc; border-radius: 8px; padding: 8px 10px;
                        font-size: 16px; font-weight: bold; }
QLabel[role="box"] { color: #1b2a4a; background: #ffffff; border: 2px solid #7fa2f0; border-radius: 8px;
                     font-size: 22px; font-weight: bold; }
QLineEdit { background: #ffffff; color: #1b2a4a; border: 2px solid #7fa2f0; border-radius: 8px;
            padding: 8px; font-size: 16px; }
QLineEdit#otp { background: transparent; border: none; color: transparent; selection-background-color: transparent; }
QPushButton { border-radius: 10px; padding: 10px 16px; font-size: 16px; font-weight: bold; }
QPushButton[role="primary"] { background: #ffb300; color: #3a2300; }
QPushButton[role="primary"]:pressed { background: #e09a00; }
QPushButton[role="primary"]:disabled { background: #8a7a55; color: #514630; }
QPushButton[role="link"] { background: transparent; color: #ffd54a; text-decoration: underline; padding: 4px; }
QPushButton[role="close"] { background: transparent; color: #ffffff; font-size: 20px; padding: 2px 8px; }
)";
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
}

SigninUI::~SigninUI() = default;

void SigninUI::build() {
    setObjectName("SigninUI");
    setStyleSheet(kStyle);
    setAttribute(Qt::WA_StyledBackground, false);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    outer->addStretch(1);
    UI = new QWidget(this);
    UI->setObjectName("signinCard");
    outer->addWidget(UI);
    outer->addStretch(1);

    auto* card = new QVBoxLayout(UI);
    card->setContentsMargins(22, 14, 22, 22);
    card->setSpacing(12);
    auto* top = new QHBoxLayout();
    top->addStretch(1);
    top->addWidget(keyButton(UI, QStringLiteral("✕"), "close", this, "close"));
    card->addLayout(top);

    // Number panel.
    numberVerify = new QWidget(UI);
    {
        auto* v = new QVBoxLayout(numberVerify);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(12);
        v->addWidget(label(numberVerify, "Sign in", "title"));
        v->addWidget(label(numberVerify, "Enter your 10-digit mobile number to receive a one-time code.", "hint"));
        auto* row = new QHBoxLayout();
        auto* prefix = label(numberVerify, kCountryCode, "prefix");
        prefix->setWordWrap(false);
        row->addWidget(prefix);
        mobileNumber = new QLineEdit(numberVerify);
        mobileNumber->setObjectName("mobileNumber");
        mobileNumber->setPlaceholderText("Mobile number");
        mobileNumber->setInputMethodHints(Qt::ImhDialableCharactersOnly);
        mobileNumber->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,10}"), mobileNumber));
        connect(mobileNumber, &QLineEdit::returnPressed, this, [this] { OnUIBtnCLick("getOtp"); });
        row->addWidget(mobileNumber, 1);
        v->addLayout(row);
        v->addWidget(keyButton(numberVerify, "Get OTP", "getOtp", this));
    }
    card->addWidget(numberVerify);

    // Code panel: six boxes with the code field laid over them, clear, so a
    // tap anywhere on the boxes types into the field.
    otpVerify = new QWidget(UI);
    {
        auto* v = new QVBoxLayout(otpVerify);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(10);
        v->addWidget(label(otpVerify, "Enter the code", "title"));
        v->addWidget(label(otpVerify, "We sent a 6-digit code to", "hint"));
        mobileNumberText = label(otpVerify, "", "number");
        v->addWidget(mobileNumberText);
        auto* wrong = keyButton(otpVerify, "Wrong number?", "wrongNumber", this, "link");
        v->addWidget(wrong, 0, Qt::AlignHCenter);

        auto* boxesHost = new QWidget(otpVerify);
        auto* stack = new QStackedLayout(boxesHost);
        stack->setStackingMode(QStackedLayout::StackAll);
        auto* boxes = new QWidget(boxesHost);
        auto* row = new QHBoxLayout(boxes);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        for (int i = 0; i < kCodeLength; ++i) {
            auto* box = new QLabel(boxes);
            box->setProperty("role", "box");
            box->setAlignment(Qt::AlignCenter);
            box->setMinimumSize(38, 48);
            otpValueList.push_back(box);
            row->addWidget(box);
        }
        otp = new QLineEdit(boxesHost);
        otp->setObjectName("otp");
        otp->setMaxLength(kCodeLength);
        otp->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,6}"), otp));
        otp->setInputMethodHints(Qt::ImhDigitsOnly);
        otp->setContextMenuPolicy(Qt::NoContextMenu);
        connect(otp, &QLineEdit::textChanged, this, [this] { onOtpBoxUpdated(); });
        connect(otp, &QLineEdit::returnPressed, this, [this] { OnUIBtnCLick("signIn"); });
        stack->addWidget(otp);
        stack->addWidget(boxes);
        stack->setCurrentWidget(otp);
        otp->raise();
        v->addWidget(boxesHost);

        timerText = label(otpVerify, "", "timer");
        v->addWidget(timerText);
        btnResendOtp = keyButton(otpVerify, "Resend OTP", "resend", this, "link");
        v->addWidget(btnResendOtp, 0, Qt::AlignHCenter);
        v->addWidget(keyButton(otpVerify, "Verify", "signIn", this));
    }
    card->addWidget(otpVerify);

    // Name panel of a new player.
    nameAndMailVerify = new QWidget(UI);
    {
        auto* v = new QVBoxLayout(nameAndMailVerify);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(12);
        v->addWidget(label(nameAndMailVerify, "Welcome!", "title"));
        v->addWidget(label(nameAndMailVerify, "Choose the name other players will see.", "hint"));
        userName = new QLineEdit(nameAndMailVerify);
        userName->setObjectName("userName");
        userName->setPlaceholderText("Player name");
        userName->setMaxLength(20);
        v->addWidget(userName);
        v->addWidget(label(nameAndMailVerify, "Have a referral code? (optional)", "hint"));
        auto* row = new QHBoxLayout();
        referalCode = new QLineEdit(nameAndMailVerify);
        referalCode->setObjectName("referalCode");
        referalCode->setPlaceholderText("Referral code");
        connect(referalCode, &QLineEdit::textChanged, this, [this] { onReferralCodeChange(); });
        row->addWidget(referalCode, 1);
        btnValidate = keyButton(nameAndMailVerify, "Apply", "validate", this);
        row->addWidget(btnValidate);
        v->addLayout(row);
        v->addWidget(keyButton(nameAndMailVerify, "Let's Play", "register", this));
    }
    card->addWidget(nameAndMailVerify);
}

void SigninUI::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(8, 14, 32, 170));
    const QRectF r = QRectF(UI->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor("#3457b8"));
    g.setColorAt(1, QColor("#1d327a"));
    p.setBrush(g);
    p.setPen(QPen(QColor("#9fb8ff"), 2));
    p.drawRoundedRect(r, 18, 18);
}

// ------------------------------------------------------------ open and close
void SigninUI::show() {
    if (scale_ == 1) return;
    stopTimer();
    scale_ = 1;
    setVisible(true);
    if (parentWidget()) raise();
    AccountUi::fade(this, 0, 1, AccountUi::transition());
    isReferalValidated = false;
    // A new visit starts without the earlier visit's accepted code.
    lastCode.clear();
    validatedData_ = Json::object();
    referraldata = Json::object();
    onReferralCodeChange();
    mobileNumber->setFocus();
}

void SigninUI::hide() {
    stopTimer();
    AccountUi::fade(this, 1, 0, AccountUi::transition(), [this] { OnClose(); });
}

void SigninUI::OnClose() {
    scale_ = 0;
    setVisible(false);
}

// ------------------------------------------------------------ buttons
void SigninUI::sendGenerateOtp() {
    Json data = Json::object();
    data["mobile"] = ss(mobileNumber->text());
    data["cCode"] = ss(kCountryCode);
    if (GS::Inst) GS::Inst->SocketHandler_OnSocketEmit("generateOtp", data);
    SmsStandIn::codeRequested();
}

void SigninUI::OnUIBtnCLick(const QString& key) {
    AccountUi::click();
    if (key == "getOtp") {
        if (mobileNumber->text().size() != 10) {
            AccountUi::toast("Please Enter Mobile Number");
            return;
        }
        AccountUi::showBusy("OTP Sending...", 10);
        sendGenerateOtp();
        mobileNumberText->setText(kCountryCode + " " + mobileNumber->text());
        numberVerify->setVisible(false);
        otpVerify->setVisible(true);
        StartTimer(kResendSeconds);
        otp->setFocus();
    } else if (key == "resend") {
        setBoxes("-");
        AccountUi::showBusy("OTP Sending...", 10);
        sendGenerateOtp();
        StartTimer(kResendSeconds);
    } else if (key == "wrongNumber") {
        showNumberPanel();
    } else if (key == "signIn") {
        if (mobileNumber->text().isEmpty() || otp->text().isEmpty()) {
            AccountUi::toast("Please Fill All Fields");
            return;
        }
        Json data = Json::object();
        data["otp"] = ss(otp->text());
        data["mobile"] = ss(mobileNumber->text());
        data["cCode"] = ss(kCountryCode);
        if (GS::Inst) GS::Inst->SocketHandler_OnSocketEmit("verifyOtp", data);
    } else if (key == "validate") {
        if (referalCode->text().isEmpty()) return;
        referraldata = Json::object();
        Json data = Json::object();
        data["referralCode"] = ss(referalCode->text());
        if (GS::Inst) GS::Inst->SocketHandler_OnSocketEmit("validateReferralCode", data);
    } else if (key == "register") {
        if (userName->text().trimmed().isEmpty() || mobileNumber->text().isEmpty() || otp->text().isEmpty()) {
            AccountUi::toast("Please Fill All Fields");
            return;
        }
        AccountUi::showBusy("", 10);
        Json data = referraldata.is_object() ? referraldata : Json::object();
        data["un"] = ss(userName->text().trimmed());
        data["mobile"] = ss(mobileNumber->text());
        data["otp"] = ss(otp->text());
        data["email"] = "";
        data["ult"] = ss(kGuest);
        if (isReferalValidated) data["referralCode"] = ss(referalCode->text());
        // The name panel goes too, or it would cover the number panel after a later logout.
        nameAndMailVerify->setVisible(false);
        showNumberPanel();
        LoginUI::GameLogin(data);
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

void SigninUI::setBoxes(const QString& fill) {
    for (QLabel* box : otpValueList) box->setText(fill);
}

void SigninUI::onOtpBoxUpdated() {
    const QString code = otp->text();
    setBoxes("");
    for (int i = 0; i < int(otpValueList.size()) && i < code.size(); ++i) otpValueList[i]->setText(code.at(i));
}

void SigninUI::onReferralCodeChange() {
    const QString text = referalCode->text();
    // The accepted code holds only while the field still shows it; an edited
    // code must be validated again before it is sent.
    isReferalValidated = !lastCode.isEmpty() && text == lastCode;
    referraldata = isReferalValidated ? validatedData_ : Json::object();
    btnValidate->setEnabled(text != lastCode);
}

void SigninUI::OnValidatedCode(const Json& data) {
    validatedData_ = data.is_object() ? data : Json::object();
    referraldata = validatedData_;
    lastCode = GS::STRING_ParseAndGetValue(data, "referralCode", "");
    if (lastCode.isEmpty()) lastCode = referalCode->text();
    btnValidate->setEnabled(false);
    isReferalValidated = true;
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
        AccountUi::toast("Please Fill All Fields");
        return;
    }
    AccountUi::showBusy("", 10);
    Json data = Json::object();
    data["un"] = "Guest";
    data["mobile"] = ss(mobileNumber->text());
    data["otp"] = ss(otp->text());
    data["ult"] = ss(kGuest);
    if (isReferalValidated) data["referralCode"] = ss(referalCode->text());
    LoginUI::GameLogin(data);
    mobileNumber->clear();
    referalCode->clear();
    showNumberPanel();
    hide();
}

void SigninUI::OnGenerateOtpReply(const Json& data) {
    if (!GS::BOOL_ParseAndGetValue(data, "isDirectFill", true)) return;
    otp->setText(GS::STRING_ParseAndGetValue(data, "otp", "").left(kCodeLength));
    onOtpBoxUpdated();
}

void SigninUI::OnVerifyOtpReply(const Json& data) {
    if (GS::BOOL_ParseAndGetValue(data, "new", false))
        onNewUserEntry();
    else
        Login();
}

// ------------------------------------------------------------ resend countdown
void SigninUI::StartTimer(int seconds) {
    stopTimer();
    _timerRout = Engine::get().start(this, ResendTimer(seconds), "ResendTimer");
}

void SigninUI::stopTimer() {
    if (_timerRout) Engine::get().stop(_timerRout);
    _timerRout = 0;
}

Routine SigninUI::ResendTimer(int seconds) {
    btnResendOtp->setVisible(false);
    for (int n = seconds;; --n) {
        if (n <= 0) {
            timerText->setVisible(false);
            btnResendOtp->setVisible(true);
            co_return;
        }
        timerText->setText("Resend OTP In " + d2(n / 60) + "m: " + d2(n % 60) + "s");
        timerText->setVisible(true);
        co_await WaitRealSeconds{1};
    }
}
