#pragma once
// The support form: a topic, the player's e-mail address and a message, sent
// with "submitFeedback". The settings panel opens it.
#include <QPointer>
#include <QStringList>
#include <vector>

#include "core/PopupBase.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class SupportPopup : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<SupportPopup> Inst;
    explicit SupportPopup(QWidget* layer);
    static SupportPopup* Open(QWidget* layer);

    static constexpr int kMinMessage = 10;
    static constexpr int kMaxMessage = 1000;

    std::vector<QPushButton*> tabButtonsList;
    // What the server gets; marked so the catalogue holds how the player reads them.
    QStringList topicList{QT_TR_NOOP("In-Game"), QT_TR_NOOP("Advice"), QT_TR_NOOP("Payment"), QT_TR_NOOP("Technical")};
    // A topic as the player reads it, in the chosen language.
    static QString topicName(const QString& topic);
    QString topicText;
    QLineEdit* email = nullptr;
    QPlainTextEdit* message = nullptr;

    void OnOptionSelect(int index);
    void onButton(const QString& key) override;
    void CloseSetting();
};

// The other ways to reach support: the chat app, the messenger and e-mail.
class ContactUs : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<ContactUs> Inst;
    explicit ContactUs(QWidget* layer);
    static ContactUs* Open(QWidget* layer);

    void onButton(const QString& key) override;
};
