#pragma once
// Identity check: the Aadhaar number, then the one-time code the server sends
// for it. The number is locked once the code has been asked for.
#include <QPointer>

#include "core/PopupBase.h"
#include "platform/Json.h"

class QLineEdit;
class QPushButton;
class QWidget;

class KYCUI : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<KYCUI> Inst;
    static KYCUI* open();
    explicit KYCUI(QWidget* layer);

    void onButton(const QString& key) override;
    // Enter in the number asks for the code; in the code, submits it.
    QString enterKey(const QLineEdit* field) const override;
    void onAdharOtpGenerated(const Json& payload);

    QLineEdit *adhharNumberField = nullptr, *otpField = nullptr;
    QWidget *enterOtpObj = nullptr, *enterOtpDisabled = nullptr, *UploadPopup = nullptr;
    QPushButton *btnOtp = nullptr, *btnSubmit = nullptr;
    QString ref_id;
};
