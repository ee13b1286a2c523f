/*
 * Builds the shared frame of a notice and lets a subclass fill its card from top to bottom: the
 * add methods append to one vertical layout, so the order of calls is the order on screen.
 * Painting dims the whole cover, and mouse presses stop here.
 */
#include "account/Notice.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/UiServices.h"
#include "core/UiWidgets.h"

NoticeBase::NoticeBase(QWidget* layer) : QWidget(layer) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(Theme::px(30), Theme::px(30), Theme::px(30), Theme::px(30));
    outer->addStretch(1);
    card_ = Theme::panel(this);
    outer->addWidget(card_);
    outer->addStretch(1);
    content_ = new QVBoxLayout(card_);
    content_->setContentsMargins(Theme::px(22), Theme::px(18), Theme::px(22), Theme::px(22));
    content_->setSpacing(Theme::px(16));
    // The cover takes the layer's size at construction; without a layer it keeps its own geometry.
    if (layer) setGeometry(layer->rect());
}

QLabel* NoticeBase::addBanner() {
    QLabel* l = Theme::banner("", card_);
    content_->addWidget(l, 0, Qt::AlignHCenter);
    return l;
}

QLabel* NoticeBase::addText() {
    QLabel* l = Theme::plainLabel("", card_, Theme::Text::Body);
    l->setAlignment(Qt::AlignCenter);
    content_->addWidget(l);
    return l;
}

QPushButton* NoticeBase::addButton(const QString& text, Theme::Button kind) {
    QPushButton* b = Theme::button(text, card_, kind);
    content_->addWidget(b);
    return b;
}

void NoticeBase::paintEvent(QPaintEvent*) { Ui::paintDim(this); }

// The cover takes every tap so nothing underneath can be used.
void NoticeBase::mousePressEvent(QMouseEvent* e) { e->accept(); }
