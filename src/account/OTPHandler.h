#pragma once
// Receives SMS texts and fills the one-time code of the sign-in panel.
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class SigninUI;

class OTPHandler : public QObject {
    Q_OBJECT
public:
    static inline QPointer<OTPHandler> Inst;
    explicit OTPHandler(QObject* parent = nullptr);

    QPointer<SigninUI> signinUI;

    struct SMSContainer {
        QString S;  // sender
        QString M;  // message text
    };

    // Called by name with the JSON text {"S": sender, "M": message}.
    Q_INVOKABLE void OnSMSReceive(const QString& message);
    void ValidateSMS(const QString& text);

    // The first run of digits when it reaches six digits (its first six), else nothing.
    static std::optional<QString> codeFrom(const QString& text);
};
