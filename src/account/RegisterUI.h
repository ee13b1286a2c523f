#pragma once
// The e-mail registration of the start screen: name, mobile number, e-mail
// and an optional referral code, then the one-time code, then "GameRegister".
// A "GAME_LOGIN" reply closes it.
#include <QPointer>
#include <cstdint>

#include "account/AccountPanel.h"
#include "platform/Json.h"

class OtpBoxes;
class QLabel;
class QLineEdit;

class RegisterUI : public AccountPanel {
    Q_OBJECT
public:
    static inline QPointer<RegisterUI> Inst;
    explicit RegisterUI(QWidget* parent);
    ~RegisterUI() override;
    static RegisterUI* Open(QWidget* parent);
    // The form exists and takes input.
    static bool isOpen() { return Inst && Inst->AccountPanel::isOpen(); }

    static constexpr int kResendSeconds = 30;
    QLineEdit *userName = nullptr, *mobileNumber = nullptr, *otp = nullptr, *mailId = nullptr, *referralCode = nullptr;
    OtpBoxes* otpBoxes = nullptr;
    QLabel *mobileNumberText = nullptr, *timerText = nullptr;
    QPushButton *btnResendOtp = nullptr, *btnValidate = nullptr;
    QWidget *numberVerify = nullptr, *otpVerify = nullptr;
    QString lastCode;
    Json referraldata = Json::object();
    bool isReferralValidated = false;
    std::uint64_t _timerRout = 0;

    void onButton(const QString& key) override;
    void RegisterUser();
    void OnClose();
    void onOtpBoxUpdated();
    void onReferralCodeChange();
    void OnValidatedCode(const Json& reply);

protected:
    void beforeClose() override;

private:
    // The form's two panels, one shown at a time.
    QWidget* buildNumberPanel(QWidget* host);  // name, number, e-mail and referral code
    QWidget* buildCodePanel(QWidget* host);  // the code boxes, the resend timer and "Register"
    // The code replies while this form is open are this form's.
    void listen();
    void sendCode(bool resend);
    void startTimer();
    void stopTimer();
    void showNumberPanel();
    bool allFilled() const;
    struct ReferralCode referral();
    bool awaitingReferral_ = false;
    Json validatedData_ = Json::object();
};
