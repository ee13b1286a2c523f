/*
 * Builds a dimmed, full-parent cover holding one card, and drives its life from fade-in to
 * self-deletion. Clicks on keyed buttons end in onButton(key), which the derived form handles, and
 * closing_ marks the point after which those clicks are dropped.
 */
#include "account/AccountPanel.h"

#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/Theme.h"
#include "core/UiServices.h"
#include "core/UiWidgets.h"

AccountPanel::AccountPanel(QWidget* parent, const QString& title) : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(Theme::px(18), Theme::px(18), Theme::px(18), Theme::px(18));
    // The stretches of 1 and 2 put a third of the spare height above the card, so it sits above
    // the middle.
    outer->addStretch(1);
    card_ = Theme::panel(this);
    card_->setMaximumWidth(Theme::px(430));
    outer->addWidget(card_);
    outer->addStretch(2);
    body_ = new QVBoxLayout(card_);
    body_->setContentsMargins(Theme::px(20), Theme::px(12), Theme::px(20), Theme::px(20));
    body_->setSpacing(Theme::px(10));
    body_->addLayout(Ui::titleRow(card_, title, [this](const QString& key) { onButton(key); }));
    if (parent) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);  // keeps covering it when the window resizes
    }
    show();
    raise();
    // Faded in on the first frame, as the other account panels are.
    Ui::fade(this, 0, 1, Ui::transition());
}

QPushButton* AccountPanel::keyButton(const QString& text, QWidget* parent, const QString& key, int kind) {
    QPushButton* b = Theme::button(text, parent, Theme::Button(kind));
    b->setObjectName(key);
    connect(b, &QPushButton::clicked, this, [this, key] {
        if (closing_) return;
        Ui::click();
        onButton(key);
    });
    return b;
}

void AccountPanel::closePanel() {
    if (closing_) return;
    // Set before beforeClose(), so a close requested from inside that hook returns at once instead
    // of starting a second fade.
    closing_ = true;
    beforeClose();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Ui::fade(this, 1, 0, Ui::transition(), [this] { deleteLater(); });
}

void AccountPanel::paintEvent(QPaintEvent*) { Ui::paintDim(this); }

bool AccountPanel::eventFilter(QObject* watched, QEvent* e) {
    // The parent already has its new size when Resize arrives; returning false lets it handle the
    // event too.
    if (watched == parentWidget() && e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
}
