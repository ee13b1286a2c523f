#include "account/SupportPopup.h"

#include <QGridLayout>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "account/SupportLinks.h"
#include "core/MainWindow.h"
#include "core/Theme.h"
#include "core/UiServices.h"

QString SupportPopup::topicName(const QString& topic) {
    // A topic the catalogue does not hold reads as it is.
    return tr(topic.toUtf8().constData());
}

SupportPopup::SupportPopup(QWidget* layer) : PopupBase(layer) {
    Inst = this;
    setObjectName("SupportPopup");
    addTitleBar(tr("Support"));
    QVBoxLayout* v = content();
    QFrame* card = panel();
    v->addWidget(Theme::plainLabel(tr("What is it about?"), card, Theme::Text::Caption));
    // Two by two: four topic names in a row do not fit a phone's width.
    auto* tabs = new QGridLayout;
    tabs->setSpacing(Theme::px(6));
    for (int i = 0; i < int(topicList.size()); ++i) {
        QPushButton* b = Theme::button(topicName(topicList[i]), card, Theme::Button::Secondary);
        b->setObjectName("topic" + QString::number(i));
        // The chosen topic shows as the pressed tab.
        Theme::selectedOption(b);
        connect(b, &QPushButton::clicked, this, [this, i] {
            Ui::click();
            OnOptionSelect(i);
        });
        tabButtonsList.push_back(b);
        tabs->addWidget(b, i / 2, i % 2);
    }
    v->addLayout(tabs);
    email = Theme::lineEdit(card, tr("Your e-mail address"));
    email->setObjectName("email");
    email->setMaxLength(120);
    v->addWidget(email);
    message = new QPlainTextEdit(card);
    message->setObjectName("message");
    message->setPlaceholderText(tr("Tell us what happened (at least 10 characters)"));
    message->setMinimumHeight(Theme::px(120));
    Theme::messageBox(message, Theme::px(16));
    connect(message, &QPlainTextEdit::textChanged, this, [this] {
        // Long pastes are cut to what the server takes.
        if (message->toPlainText().size() > kMaxMessage)
            message->setPlainText(message->toPlainText().left(kMaxMessage));
    });
    v->addWidget(message);
    QPushButton* submit = Theme::button(tr("Submit"), card, Theme::Button::Primary);
    submit->setObjectName("submit");
    bindKey(submit, "submit");
    v->addWidget(submit);
    QPushButton* more = Theme::button(tr("More ways to reach us"), card, Theme::Button::Icon);
    more->setObjectName("contactUs");
    bindKey(more, "contactUs");
    v->addWidget(more, 0, Qt::AlignHCenter);
    more->setVisible(!SupportLinks::mailAddress().isEmpty() || !SupportLinks::phone().isEmpty() ||
                     !SupportLinks::messenger().isEmpty());
}

SupportPopup* SupportPopup::Open(QWidget* layer) {
    if (Inst && !Inst->isClosing()) return Inst;
    auto* p = new SupportPopup(layer ? layer : MainWindow::lobbyLayer());
    p->open();
    p->OnOptionSelect(0);
    return p;
}

void SupportPopup::OnOptionSelect(int index) {
    if (index < 0 || index >= int(topicList.size())) return;
    topicText = topicList[index];
    for (int i = 0; i < int(tabButtonsList.size()); ++i) tabButtonsList[size_t(i)]->setEnabled(i != index);
}

void SupportPopup::onButton(const QString& key) {
    if (key == "submit") {
        if (email->text().trimmed().isEmpty()) {
            Ui::toast(tr("Please enter your email id"));
            return;
        }
        if (message->toPlainText().trimmed().size() < kMinMessage) {
            Ui::toast(tr("Message length should at least 10 character"));
            return;
        }
        Ui::showBusy(10);
        Json d = Json::object();
        d["email"] = ss(email->text().trimmed());
        d["message"] = ss(message->toPlainText().trimmed());
        d["topic"] = ss(topicText);
        Ui::send("submitFeedback", d);
        CloseSetting();
    } else if (key == "contactUs") {
        ContactUs::Open(parentWidget());
    } else if (key == "close") {
        CloseSetting();
    }
}

void SupportPopup::CloseSetting() { OnClose(); }

// ------------------------------------------------------------ ContactUs
ContactUs::ContactUs(QWidget* layer) : PopupBase(layer) {
    Inst = this;
    setObjectName("ContactUs");
    addTitleBar(tr("Contact Us"));
    QVBoxLayout* v = content();
    QFrame* card = panel();
    QLabel* intro = Theme::plainLabel(tr("We usually answer within a day."), card, Theme::Text::Body);
    intro->setAlignment(Qt::AlignCenter);
    v->addWidget(intro);
    const bool chat = !SupportLinks::phone().isEmpty();
    struct Item {
        const char *text, *key;
        bool shown;
    };
    for (const Item& it : {Item{QT_TR_NOOP("Game issue (chat)"), "gameIssue", chat},
                           Item{QT_TR_NOOP("Deposit issue (chat)"), "depositIssue", chat},
                           Item{QT_TR_NOOP("Messenger"), "telegram", !SupportLinks::messenger().isEmpty()},
                           Item{QT_TR_NOOP("E-mail"), "gmail", !SupportLinks::mailAddress().isEmpty()}}) {
        QPushButton* b = Theme::button(tr(it.text), card, Theme::Button::Secondary);
        b->setObjectName(it.key);
        bindKey(b, it.key);
        b->setVisible(it.shown);
        v->addWidget(b);
    }
}

ContactUs* ContactUs::Open(QWidget* layer) {
    if (Inst && !Inst->isClosing()) return Inst;
    auto* p = new ContactUs(layer ? layer : MainWindow::lobbyLayer());
    p->open();
    return p;
}

void ContactUs::onButton(const QString& key) {
    if (key == "gameIssue" || key == "depositIssue") {
        SupportLinks::open(SupportLinks::chat(SupportLinks::phone(), "hello"));
    } else if (key == "telegram") {
        SupportLinks::open(QUrl(SupportLinks::messenger()));
    } else if (key == "gmail") {
        SupportLinks::open(
            SupportLinks::mail(SupportLinks::mailAddress(), "Customer Support", "Please Write Your Issues Here"));
    } else if (key == "close") {
        OnClose();
    }
}
