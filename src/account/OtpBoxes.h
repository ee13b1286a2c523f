#pragma once
// The six-box one-time code entry the sign-in and registration panels share:
// a clear field laid over the boxes, so a tap anywhere on them types into it,
// and the resend countdown that shows the resend button when it runs out.
#include <QWidget>
#include <vector>

#include "platform/Engine.h"
#include "platform/Json.h"

class QLabel;
class QLineEdit;
class QPushButton;

class OtpBoxes : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCodeLength = 6;
    explicit OtpBoxes(QWidget* parent);
    QLineEdit* field = nullptr;
    std::vector<QLabel*> boxes;

    void setBoxes(const QString& fill);
    // Box i shows character i of the code; the others are cleared. The box of
    // the next digit is marked while the field has the focus.
    void showCode();
    // The box marked as the next one (-1: none).
    int marked() const { return marked_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    int marked_ = -1;
};

// The referral code of a sign-up form: the code the server accepted, and what
// goes with the next request. The accepted code holds only while the field
// still shows it; an edited code must be validated again.
struct ReferralCode {
    QString& lastCode;
    Json& referraldata;
    bool& isReferralValidated;
    Json& accepted;
    QPushButton* validate;
    void changed(const QString& typed);
    void validated(const Json& reply, const QString& typed);
};

// "Resend OTP In 00m: 29s" each real second; at 0 the text hides and the button shows.
Routine resendCountdown(QLabel* timerText, QPushButton* resend, int seconds);
