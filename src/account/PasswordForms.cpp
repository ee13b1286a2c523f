/*
 * Runs two password forms whose buttons arrive in onButton() as string keys and whose server
 * replies arrive through ScreenBus. The reset form has two steps in one card: a number and code
 * panel, then a new-password panel that a successful "verifyOtp" reveals. The change form has a
 * single step and takes the account's identity from the session. Each form checks its fields
 * locally before sending, and a successful "changePassword" reply closes it. A static Inst pointer
 * per form lets Open() reuse the one already on screen.
 */
#include "account/PasswordForms.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/GS.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "platform/Engine.h"

namespace {
const QString kCountryCode = "+91";
// The limit applies to each PasswordFiled, so the old, new and confirming entries are all cut at
// the same length and can be compared fairly.
constexpr int kPasswordMax = 64;

// Takes up to ten digits without the country code, which the requests carry separately as "cCode".
QLineEdit* numberField(QWidget* parent) {
    QLineEdit* f = Theme::lineEdit(parent, QCoreApplication::translate("PasswordForms", "Mobile number (+91)"));
    f->setObjectName("mobileNumber");
    f->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,10}"), f));
    return f;
}

// A successful "changePassword" tells the player and closes the form.
void closeOnChanged(AccountPanel* form) {
    ScreenBus::on(form, "changePassword", [form](const Json&, const Json&) {
        // Both forms listen for the same reply, so one that exists but is not open must stay
        // silent.
        if (!form->isOpen()) return;
        Ui::toast(ChangePasswordUI::tr("Password changed"));
        form->closePanel();
    });
}
}  // namespace

// ------------------------------------------------------------ PasswordFiled
PasswordFiled::PasswordFiled(QWidget* parent, const QString& placeholder, const QString& name) : QWidget(parent) {
    // The switch's object name is built from the field's, so "oldPass" gets "oldPassShow" and
    // several of these widgets in one form stay distinguishable.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    passwordField = Theme::lineEdit(this, placeholder);
    passwordField->setObjectName(name);
    passwordField->setMaxLength(kPasswordMax);
    passwordField->setEchoMode(QLineEdit::Password);
    row->addWidget(passwordField, 1);
    showSwitch = new QToolButton(this);
    showSwitch->setObjectName(name + "Show");
    showSwitch->setCheckable(true);
    showSwitch->setText(QStringLiteral("👁"));
    showSwitch->setToolTip(tr("Show password"));
    connect(showSwitch, &QToolButton::toggled, this, [this](bool on) { ShowHidePassword(on); });
    row->addWidget(showSwitch);
}

// Changes only how the text is drawn; text() returns the same string in either mode. Setting the
// text again also moves the cursor to the end and clears the undo history.
void PasswordFiled::ShowHidePassword(bool show) {
    passwordField->setEchoMode(show ? QLineEdit::Normal : QLineEdit::Password);
    // Set again so the display follows the new mode.
    passwordField->setText(passwordField->text());
}

QString PasswordFiled::text() const { return passwordField->text(); }

// ------------------------------------------------------------ ForgotPassword
ForgotPassword::ForgotPassword(QWidget* parent) : AccountPanel(parent, tr("Reset Password")) {
    // Inst is a QPointer, so it turns null by itself when the form is deleted. A newer form simply
    // replaces an older one here.
    Inst = this;
    setObjectName("ForgotPassword");
    // While the form exists the sign-in panel leaves the code replies to it.
    ScreenRegistry::answer(this, "forgotPasswordOpen", [] { return true; });
    numberPanel = new QWidget(card());
    {
        auto* v = new QVBoxLayout(numberPanel);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(Theme::px(10));
        mobileNumber = numberField(numberPanel);
        v->addWidget(mobileNumber);
        btnGetOTP = keyButton(tr("Get OTP"), numberPanel, "getOtp", int(Theme::Button::Secondary));
        v->addWidget(btnGetOTP);
        otp = Theme::lineEdit(numberPanel, tr("6-digit code"));
        otp->setObjectName("otp");
        otp->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,6}"), otp));
        v->addWidget(otp);
        v->addWidget(keyButton(tr("Verify"), numberPanel, "verify", int(Theme::Button::Primary)));
    }
    body()->addWidget(numberPanel);
    passPanel = new QWidget(card());
    {
        auto* v = new QVBoxLayout(passPanel);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(Theme::px(10));
        password = new PasswordFiled(passPanel, tr("New password"), "password");
        cPassword = new PasswordFiled(passPanel, tr("Confirm new password"), "cPassword");
        v->addWidget(password);
        v->addWidget(cPassword);
        v->addWidget(keyButton(tr("Submit"), passPanel, "submit", int(Theme::Button::Primary)));
    }
    body()->addWidget(passPanel);
    // The second step stays hidden until OtpVerifySuccess() swaps the panels.
    passPanel->setVisible(false);

    ScreenBus::on(this, "generateOtp", [this](const Json& reply, const Json&) {
        if (isOpen() && Read::flag(reply, "isDirectFill", true)) otp->setText(Read::text(reply, "otp", "").left(6));
    });
    ScreenBus::on(this, "verifyOtp", [this](const Json&, const Json&) {
        // A reply counts only after this form's own Verify press. The flag is cleared at once, so
        // a second reply cannot switch the panels again.
        if (!awaitingCode_ || !isOpen()) return;
        awaitingCode_ = false;
        OtpVerifySuccess();
    });
    // After a failure the number and code stay in their fields, and a new Verify press is needed
    // to arm the flag again.
    ScreenBus::onError(this, "verifyOtp", [this](const QString&, const Json&) { awaitingCode_ = false; });
    closeOnChanged(this);
}

// Returns the form already open, with whatever was typed in it. A form that exists but is no
// longer open is not reused; a new one takes over Inst in its constructor.
ForgotPassword* ForgotPassword::Open(QWidget* parent) {
    if (Inst && Inst->isOpen()) return Inst;
    return new ForgotPassword(parent);
}

void ForgotPassword::onButton(const QString& key) {
    if (key == "getOtp") {
        if (mobileNumber->text().isEmpty()) {
            Ui::toast(tr("Please Enter Mobile Number"));
            return;
        }
        // The button is blocked before the request goes out, so quick repeated presses send one
        // request. No reply handler here turns it back on; the timer below does, even when the
        // request fails.
        btnGetOTP->setEnabled(false);
        // A call still pending under this name is dropped first, so an older timer cannot end the
        // new waiting time early.
        Engine::get().cancelInvoke(this, "EnabledOtpBtn");
        Engine::get().invoke(this, "EnabledOtpBtn", kCodeAgainSeconds, [this] { EnabledOtpBtn(); });
        Ui::showBusy(10, "OTP Sending...");
        Json d = Json::object();
        d["mobile"] = ss(mobileNumber->text());
        d["cCode"] = ss(kCountryCode);
        Ui::send("generateOtp", d);
    } else if (key == "verify") {
        if (mobileNumber->text().isEmpty() || otp->text().isEmpty()) {
            Ui::toast(tr("Please Fill All Fields"));
            return;
        }
        Ui::showBusy(10, "OTP Verifying...");
        // Set before sending, so the reply finds the flag raised however soon it comes.
        awaitingCode_ = true;
        Json d = Json::object();
        d["otp"] = ss(otp->text());
        d["mobile"] = ss(mobileNumber->text());
        d["cCode"] = ss(kCountryCode);
        Ui::send("verifyOtp", d);
    } else if (key == "submit") {
        if (password->text().isEmpty() || cPassword->text().isEmpty()) {
            Ui::toast(tr("Please Fill All Fields"));
            return;
        }
        // Past this check both entries are equal, so it makes no difference which of them is sent.
        if (password->text() != cPassword->text()) {
            Ui::toast(tr("Password Doesn't Matched"));
            return;
        }
        Ui::showBusy(10);
        // The server takes the reset by the number alone: no code or token travels with it.
        Json d = Json::object();
        d["mobile"] = ss(mobileNumber->text());
        d["forgot"] = true;
        d["newPassword"] = ss(cPassword->text());
        Ui::send("changePassword", d);
    } else if (key == "close") {
        closePanel();
    }
}

// Hides the number panel rather than deleting it, because the submit step still reads mobileNumber
// from it. The focus moves to the new password so the player can type on at once.
void ForgotPassword::OtpVerifySuccess() {
    numberPanel->setVisible(false);
    passPanel->setVisible(true);
    password->passwordField->setFocus();
}

void ForgotPassword::EnabledOtpBtn() { btnGetOTP->setEnabled(true); }

// ------------------------------------------------------------ ChangePasswordUI
ChangePasswordUI::ChangePasswordUI(QWidget* parent) : AccountPanel(parent, tr("Change Password")) {
    Inst = this;
    setObjectName("ChangePasswordUI");
    oldPass = new PasswordFiled(card(), tr("Current password"), "oldPass");
    newPass = new PasswordFiled(card(), tr("New password"), "newPass");
    confirmPass = new PasswordFiled(card(), tr("Confirm new password"), "confirmPass");
    body()->addWidget(oldPass);
    body()->addWidget(newPass);
    body()->addWidget(confirmPass);
    body()->addWidget(keyButton(tr("Confirm"), card(), "confirm", int(Theme::Button::Primary)));
    closeOnChanged(this);
}

// Works as ForgotPassword::Open() does, with this class's own Inst, so one form of each kind can
// be open side by side.
ChangePasswordUI* ChangePasswordUI::Open(QWidget* parent) {
    if (Inst && Inst->isOpen()) return Inst;
    return new ChangePasswordUI(parent);
}

void ChangePasswordUI::onButton(const QString& key) {
    if (key == "confirm") {
        // Empty fields are caught before the comparison, since two empty entries would otherwise
        // count as matching.
        if (oldPass->text().isEmpty() || newPass->text().isEmpty() || confirmPass->text().isEmpty()) {
            Ui::toast(tr("Please Fill All Fields"));
            return;
        }
        if (newPass->text() != confirmPass->text()) {
            Ui::toast(tr("Password Doesn't Matched"));
            return;
        }
        Ui::showBusy(10);
        Json d = Json::object();
        // The form has no field for the name or number. Without a GS instance both go out as empty
        // strings instead of reading through a null pointer.
        d["username"] = ss(GS::Inst ? GS::Inst->session().player().username : QString());
        d["mobile"] = ss(GS::Inst ? GS::Inst->session().player().mobile : QString());
        d["password"] = ss(oldPass->text());
        d["newPassword"] = ss(confirmPass->text());
        Ui::send("changePassword", d);
    } else if (key == "close") {
        closePanel();
    }
}
