#pragma once
// The password forms: the reset after a code check (ForgotPassword), the
// change of a known password (ChangePasswordUI), and the show/hide switch of a
// password field (PasswordFiled). Both forms send "changePassword".
#include <QPointer>
#include <QWidget>

#include "account/AccountPanel.h"

class QLineEdit;
class QPushButton;
class QToolButton;

// A masked text field with a switch that shows what was typed.
class PasswordFiled : public QWidget {
    Q_OBJECT
public:
    PasswordFiled(QWidget* parent, const QString& placeholder, const QString& name);
    QLineEdit* passwordField = nullptr;
    QToolButton* showSwitch = nullptr;
    void ShowHidePassword(bool show);
    QString text() const;
};

class ForgotPassword : public AccountPanel {
    Q_OBJECT
public:
    static inline QPointer<ForgotPassword> Inst;
    explicit ForgotPassword(QWidget* parent);
    static ForgotPassword* Open(QWidget* parent);
    static constexpr double kCodeAgainSeconds = 30;

    QWidget *numberPanel = nullptr, *passPanel = nullptr;
    QLineEdit *mobileNumber = nullptr, *otp = nullptr;
    PasswordFiled *password = nullptr, *cPassword = nullptr;
    QPushButton* btnGetOTP = nullptr;

    void onButton(const QString& key) override;
    void OtpVerifySuccess();
    void EnabledOtpBtn();

private:
    bool awaitingCode_ = false;
};

class ChangePasswordUI : public AccountPanel {
    Q_OBJECT
public:
    static inline QPointer<ChangePasswordUI> Inst;
    explicit ChangePasswordUI(QWidget* parent);
    static ChangePasswordUI* Open(QWidget* parent);

    PasswordFiled *oldPass = nullptr, *newPass = nullptr, *confirmPass = nullptr;
    void onButton(const QString& key) override;
};
