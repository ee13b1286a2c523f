/*
 * Runs a popup from open() to its removal, with the fade, the back stack entry and the card's
 * width kept in step. open() and OnClose() each start a tween that feeds setOpacity(), and both
 * the faded and the immediate close end in finishClose(). open_ stays true through the closing
 * fade while closing_ marks it, which is why showing() tests both. Clicks and the Enter key meet
 * in onButton(), where a subclass handles its own keys.
 */
#include "core/PopupBase.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/GS.h"
#include "core/Theme.h"
#include "platform/Engine.h"

// The button is also the connection's context, so the handler goes when the button does. A null
// button is ignored and an empty handler still gives the sound.
void bindUIKey(QAbstractButton* button, const QString& key, std::function<void(const QString&)> handler) {
    if (!button) return;
    button->setProperty("uiKey", key);
    QObject::connect(button, &QAbstractButton::clicked, button, [key, handler = std::move(handler)] {
        if (GS::Inst) GS::Inst->PlaySFX(0);
        if (handler) handler(key);
    });
}

PopupBase::PopupBase(QWidget* layer) : QWidget(layer) {
    setAttribute(Qt::WA_StyledBackground, false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(Theme::px(14), Theme::px(14), Theme::px(14), Theme::px(14));
    panel_ = Theme::panel(this);
    outer->addStretch(1);
    outer->addWidget(panel_, 0, Qt::AlignHCenter);
    outer->addStretch(1);
    fitPanel();
    Theme::scaleChanged().connect(this, [this](double) { fitPanel(); });
    hide();
}

void PopupBase::fitPanel() {
    // The card's least width follows the scale and never passes the window less its margins.
    const int room = width() > 0 ? width() - 2 * Theme::px(14) : Theme::px(panelMinWidth_);
    // If px() leaves sizes unchanged, a popup 300 wide has room for 272, so the least width drops
    // from 360 to 272. The outer max keeps it from going negative in a window narrower than its
    // margins.
    panel_->setMinimumWidth(std::max(0, std::min(Theme::px(panelMinWidth_), room)));
    panel_->setMaximumWidth(Theme::px(panelWidth_));
}

void PopupBase::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    fitPanel();
}

// The entry has to go here, while its QPointer still equals this; QObject's destructor clears such
// pointers, and the match by identity would then fail.
PopupBase::~PopupBase() { leaveBackStack(); }

void PopupBase::leaveBackStack() {
    // By identity, wherever it sits: a popup opened above this one during its fade
    // must not keep this entry alive for the back key to find dead later.
    if (GS::Inst) std::erase_if(GS::Inst->screenUIStack, [this](const QPointer<QObject>& e) { return e == this; });
}

void PopupBase::setPanelWidth(double designUnits) {
    panelWidth_ = designUnits;
    // A width of 600 gives a card between 430 and 600, while 300 fixes both bounds at 300.
    panelMinWidth_ = std::min(designUnits, 430.0);
    fitPanel();
}

QVBoxLayout* PopupBase::content() {
    if (!content_) {
        content_ = new QVBoxLayout(panel_);
        content_->setContentsMargins(Theme::px(16), Theme::px(12), Theme::px(16), Theme::px(16));
        content_->setSpacing(Theme::px(10));
    }
    return content_;
}

QLabel* PopupBase::addTitleBar(const QString& title) {
    auto* row = new QHBoxLayout;
    // Balances the close button's width on the other side, so the banner sits in the middle of the
    // card.
    row->addSpacing(Theme::px(40));
    auto* banner = Theme::banner(title, panel_);
    row->addWidget(banner, 1, Qt::AlignHCenter);
    auto* close = Theme::button({}, panel_, Theme::Button::Icon);
    close->setIcon(QIcon(Theme::icon("close", QSize(Theme::px(40), Theme::px(40)))));
    close->setIconSize(QSize(Theme::px(40), Theme::px(40)));
    close->setFixedSize(Theme::px(40), Theme::px(40));
    close->setObjectName("close");
    bindKey(close, "close");
    row->addWidget(close, 0, Qt::AlignTop);
    // Index 0 puts the bar on top even when the card already has content.
    content()->insertLayout(0, row);
    return banner;
}

QString PopupBase::typeName() const { return QString::fromLatin1(metaObject()->className()); }

void PopupBase::setOpacity(double v) {
    opacity_ = v;
    if (v >= 1.0) {
        // A finished fade needs no effect; leaving it on costs a repaint of the whole popup.
        if (effect_) {
            // Qt deletes the old effect when it is replaced, so the pointer is cleared with it and
            // the next fade makes a new one.
            setGraphicsEffect(nullptr);
            effect_ = nullptr;
        }
    } else {
        if (!effect_) {
            effect_ = new QGraphicsOpacityEffect(this);
            setGraphicsEffect(effect_);
        }
        effect_->setOpacity(std::max(0.0, v));
    }
    update();
}

void PopupBase::open() {
    // A fade still running from an earlier close would otherwise work against the new one.
    Engine::get().cancelTweens(this);
    if (GS::Inst && joinsBackStack_) GS::Inst->screenUIStack.push_back(this);
    open_ = true;
    closing_ = false;
    raise();
    show();
    setOpacity(0);
    const double t = GS::Inst ? GS::Inst->build().transition : 0.25;
    Engine::get().tween(this, 0.0, 1.0, t).onUpdate([this](double v) { setOpacity(v); });
}

void PopupBase::OnClose() {
    // A second close during the fade does nothing, so the fade is not restarted.
    if (!open_ || closing_) return;
    closing_ = true;
    // The entry leaves as the fade starts, so the back key already reaches whatever lies beneath.
    leaveBackStack();
    Engine::get().cancelTweens(this);
    const double t = GS::Inst ? GS::Inst->build().transition : 0.25;
    // Starts from the present opacity: a popup closed at 0.4 of its fade in goes from 0.4 to 0
    // without a jump.
    Engine::get().tween(this, opacity_, 0.0, t).onUpdate([this](double v) { setOpacity(v); }).onComplete([this] {
        finishClose();
    });
}

void PopupBase::closeNow() {
    // Also cuts short a closing fade: open_ is still true then, so finishClose() runs now instead
    // of at the fade's end.
    Engine::get().cancelTweens(this);
    if (!open_) return;
    finishClose();
}

void PopupBase::finishClose() {
    open_ = false;
    closing_ = false;
    leaveBackStack();
    // The hook runs with isOpen() already false but the widget still alive and not yet hidden.
    onClosed();
    setOpacity(0);
    hide();
    // Deletion waits for the event loop, since this can run inside the popup's own click handler
    // or tween callback.
    if (deleteOnClose_) deleteLater();
}

void PopupBase::onButton(const QString& key) {
    if (key == "close") OnClose();
}

QAbstractButton* PopupBase::bindKey(QAbstractButton* button, const QString& key) {
    // The connection lives as long as the button, not the popup, so the popup is checked before
    // each call.
    QPointer<PopupBase> self(this);
    bindUIKey(button, key, [self](const QString& k) {
        if (self) self->onButton(k);
    });
    return button;
}

void PopupBase::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Theme::kDim);
}

void PopupBase::keyPressEvent(QKeyEvent* e) {
    // A line edit lets Enter pass on after its returnPressed; the card's form
    // takes it here, once per press.
    auto* field = qobject_cast<QLineEdit*>(focusWidget());
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // A held key or a popup already fading out must not submit the form again; such presses take
    // the default handling.
    if (!enter || e->isAutoRepeat() || !showing(this) || !field || !isAncestorOf(field)) {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    const QString key = enterKey(field);
    if (!key.isEmpty()) {
        if (GS::Inst) GS::Inst->PlaySFX(0);
        onButton(key);
        return;
    }
    // The card's next text field in focus order; none after its last.
    for (QWidget* w = field->nextInFocusChain(); w && w != field && isAncestorOf(w); w = w->nextInFocusChain()) {
        auto* next = qobject_cast<QLineEdit*>(w);
        if (next && next->isVisible() && next->isEnabled() && !next->isReadOnly()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void PopupBase::mousePressEvent(QMouseEvent* e) {
    // Taps on the dimming never reach the screens below.
    if (!panel_->geometry().contains(e->position().toPoint())) onBackgroundTap();
    e->accept();
}
