#include "account/Notice.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

NoticeBase::NoticeBase(QWidget* layer) : QWidget(layer) {
    setProperty("layerFree", false);
    setStyleSheet(R"(
QLabel { color: #ffffff; font-size: 16px; }
QLabel[role="title"] { font-size: 22px; font-weight: bold; color: #ffd54a; }
QPushButton { border-radius: 12px; padding: 12px 18px; font-size: 17px; font-weight: bold;
              background: #ffb300; color: #3a2300; }
QPushButton:pressed { background: #e09a00; }
QPushButton[role="plain"] { background: transparent; color: #d9e4ff; }
)");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(32, 32, 32, 32);
    outer->addStretch(1);
    card_ = new QWidget(this);
    outer->addWidget(card_);
    outer->addStretch(1);
    content_ = new QVBoxLayout(card_);
    content_->setContentsMargins(24, 24, 24, 24);
    content_->setSpacing(16);
    if (layer) setGeometry(layer->rect());
}

QLabel* NoticeBase::addText(const QString& role) {
    auto* l = new QLabel(card_);
    l->setProperty("role", role);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    content_->addWidget(l);
    return l;
}

QPushButton* NoticeBase::addButton(const QString& text) {
    auto* b = new QPushButton(text, card_);
    b->setCursor(Qt::PointingHandCursor);
    content_->addWidget(b);
    return b;
}

void NoticeBase::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(4, 8, 20, 190));
    const QRectF r = QRectF(card_->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor("#3457b8"));
    g.setColorAt(1, QColor("#1d327a"));
    p.setBrush(g);
    p.setPen(QPen(QColor("#9fb8ff"), 2));
    p.drawRoundedRect(r, 18, 18);
}

void NoticeBase::resizeEvent(QResizeEvent* e) { QWidget::resizeEvent(e); }

// The cover takes every tap so nothing underneath can be used.
void NoticeBase::mousePressEvent(QMouseEvent* e) { e->accept(); }
