#pragma once
// The sign-in panel of the start screen: mobile number, the six-box one-time
// code with its resend countdown, and the name (and referral code) of a new
// player. Every path ends in LoginUI::GameLogin. The panel lives for the whole
// run; it is shown and hidden, never rebuilt, and the back key leaves it alone.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/ButtonHandler.h"
#include "platform/Engine.h"
#include "platform/Json.h"

class QLabel;
class QLineEdit;
class QPushButton;
class OtpBoxes;

class SigninUI : public QWidget, public ButtonHandler {
    Q_OBJECT
public:
    static inline QPointer<SigninUI> Inst;
    explicit SigninUI(QWidget* parent = nullptr);
    ~SigninUI() override;

    static constexpr int kCodeLength = 6;
    static constexpr int kResendSeconds = 30;

    QLineEdit *mobileNumber = nullptr, *otp = nullptr, *userName = nullptr, *referralCode = nullptr;
    OtpBoxes* codeBoxes = nullptr;
    std::vector<QLabel*> otpValueList;
    QLabel* mobileNumberText = nullptr;
    QLabel* timerText = nullptr;
    QPushButton* btnResendOtp = nullptr;
    QPushButton* btnValidate = nullptr;
    QWidget *numberVerify = nullptr, *otpVerify = nullptr, *nameAndMailVerify = nullptr;
    QWidget* UI = nullptr;

    QString lastCode;
    Json referraldata = Json::object();
    bool isReferralValidated = false;
    std::uint64_t _timerRout = 0;

    // 1 open, 0 closed.
    double scale() const { return scale_; }

    void show();
    void hide();
    void OnClose();
    void onButton(const QString& key) override;
    void onOtpBoxUpdated();
    void onReferralCodeChange();
    void StartTimer(int seconds);
    void onNewUserEntry();
    void OnValidatedCode(const Json& data);
    void Login();

    // Replies handed over by the dispatcher.
    void OnGenerateOtpReply(const Json& data);
    void OnVerifyOtpReply(const Json& data);
    // The e-mail registration or the password reset is open and owns the code replies.
    static bool otherFormOpen();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void stopTimer();
    void setBoxes(const QString& fill);
    void showNumberPanel();
    void sendGenerateOtp();
    void build();
    // The card's three panels, one shown at a time.
    QWidget* buildNumberPanel();  // the mobile number and "Get OTP"
    QWidget* buildCodePanel();  // the code boxes, the resend timer and "Verify"
    QWidget* buildNamePanel();  // a new player's name and referral code
    // The key handler the card's buttons share.
    std::function<void(const QString&)> keyHandler();

    double scale_ = 0;
    Json validatedData_ = Json::object();  // the reply that accepted lastCode
};
