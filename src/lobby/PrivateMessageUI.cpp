/*
 * Shows a message card that slides up from the bottom edge while the screen behind it dims, and
 * slides away again on any of its buttons. OpenScreen creates the panel once and later reuses it,
 * because closing only hides it. The flag shown_ tells whether the card is meant to be open, and
 * it changes before the animation starts, so repeated calls do not restart a slide. slideTo moves
 * the card through placeCard and fades the dimming through setAlpha, and the end of a closing fade
 * hides the panel.
 */
#include "lobby/PrivateMessageUI.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Format.h"
#include "core/GS.h"
#include "core/IMGLoader.h"
#include "core/MainWindow.h"
#include "core/PopupBase.h"
#include "core/Theme.h"
#include "platform/Engine.h"

// ------------------------------------------------------------------ a message row
PrivateChatRend::PrivateChatRend(QWidget* parent) : QFrame(parent) {
    setObjectName("PrivateChatRend");
    auto* l = new QHBoxLayout(this);
    // Makes the two picture labels alike; they differ only in object name and in the side they are
    // added to.
    const auto face = [this](const char* name) {
        auto* p = new QLabel(this);
        p->setObjectName(name);
        p->setFixedSize(Theme::px(36), Theme::px(36));
        p->setScaledContents(true);
        return p;
    };
    profile = face("profile");
    oppoProfile = face("oppoProfile");
    msgtext = Theme::plainLabel({}, this, Theme::Text::Body);
    msgtext->setObjectName("msgtext");
    oppoMsgText = Theme::plainLabel({}, this, Theme::Text::Body);
    oppoMsgText->setObjectName("oppoMsgText");
    oppoMsgText->setAlignment(Qt::AlignRight);
    l->addWidget(profile);
    // Both texts have the same stretch, so they share the width between the pictures, one side's
    // text on the left and the other's on the right.
    l->addWidget(msgtext, 1);
    l->addWidget(oppoMsgText, 1);
    l->addWidget(oppoProfile);
}

// ------------------------------------------------------------------ a stake chip
PrivateBetCell::PrivateBetCell(QWidget* parent) : QFrame(parent) {
    setObjectName("PrivateBetCell");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    btn = Theme::button({}, this, Theme::Button::Gold);
    btn->setObjectName("btn");
    auto* bl = new QHBoxLayout(btn);
    bl->setContentsMargins(0, 0, 0, 0);
    valueText = Theme::plainLabel({}, btn, Theme::Text::Heading);
    valueText->setObjectName("valueText");
    valueText->setAlignment(Qt::AlignCenter);
    valueText->setWordWrap(false);
    // The label lies over the button, so taps must pass through it to reach the button.
    valueText->setAttribute(Qt::WA_TransparentForMouseEvents);
    bl->addWidget(valueText);
    btn->setMinimumHeight(Theme::px(40));
    connect(btn, &QPushButton::clicked, this, [this] {
        if (GS::Inst) GS::Inst->PlaySFX(0);
        onClick();
    });
    l->addWidget(btn);
}

void PrivateBetCell::Init(double value) {
    // The raw number is kept beside its formatted text, so the value need not be parsed back from
    // the label.
    amount = value;
    Theme::setPlain(valueText, Format::number(value));
}

// A chip answers one tap: a disabled button sends no more clicks, and Init does not enable it
// again.
void PrivateBetCell::onClick() { btn->setEnabled(false); }

// ------------------------------------------------------------------ the panel
PrivateMessageUI::PrivateMessageUI(QWidget* layer) : QWidget(layer) {
    Inst = this;
    setObjectName("PrivateMessageUI");
    popUp = Theme::panel(this);
    popUp->setObjectName("popUp");
    auto* l = new QVBoxLayout(popUp);
    l->setContentsMargins(Theme::px(16), Theme::px(12), Theme::px(16), Theme::px(16));
    auto* head = new QHBoxLayout;
    // As wide as the close button on the other side, which keeps the banner centred.
    head->addSpacing(Theme::px(40));
    head->addWidget(Theme::banner(tr("Message"), popUp), 1, Qt::AlignHCenter);
    auto* close = Theme::button({}, popUp, Theme::Button::Icon);
    close->setObjectName("close");
    close->setIcon(QIcon(Theme::icon("close", QSize(Theme::px(40), Theme::px(40)))));
    close->setIconSize(QSize(Theme::px(40), Theme::px(40)));
    close->setFixedSize(Theme::px(40), Theme::px(40));
    bindUIKey(close, "close", [this](const QString& k) { onButton(k); });
    head->addWidget(close, 0, Qt::AlignTop);
    l->addLayout(head);
    container = new QWidget(popUp);
    container->setObjectName("container");
    new QVBoxLayout(container);
    l->addWidget(container);
    auto* note = Theme::plainLabel(tr("Private messages and gifts are coming soon."), popUp, Theme::Text::Body);
    note->setWordWrap(true);
    l->addWidget(note);
    auto* chips = new QHBoxLayout;
    for (double v : kStakes) {
        auto* cell = new PrivateBetCell(popUp);
        cell->Init(v);
        stakes.push_back(cell);
        chips->addWidget(cell);
    }
    l->addLayout(chips);
    auto* row = new QHBoxLayout;
    for (const auto& [key, text] : {std::pair{"send", tr("Send")}, std::pair{"all", tr("Send to all")}}) {
        auto* b = Theme::button(text, popUp, Theme::Button::Secondary);
        b->setObjectName(key);
        bindUIKey(b, key, [this](const QString& k) { onButton(k); });
        row->addWidget(b);
    }
    l->addLayout(row);
    // Starts hidden; OpenScreen shows it once the layer and the card's place are known.
    hide();
}

PrivateMessageUI* PrivateMessageUI::OpenScreen(int toSi) {
    PrivateMessageUI* p = Inst ? Inst.data() : nullptr;
    if (!p) {
        // The table's layer is preferred and the lobby's is the fallback. Without either there is
        // nothing to sit on, and the caller gets null.
        QWidget* layer = MainWindow::tableLayer() ? MainWindow::tableLayer() : MainWindow::lobbyLayer();
        if (!layer) return nullptr;
        p = new PrivateMessageUI(layer);
    }
    // Updated even when the panel is already open, in which case the card stays put and no slide
    // is played.
    p->_toSi = toSi;
    if (!p->shown_) {
        p->shown_ = true;
        p->show();
        p->raise();
        // The card must be at the bottom edge before slideTo runs, because the slide starts from
        // wherever the card is.
        p->placeCard(p->bottomRef());
        p->slideTo(p->topRef(), kOpenSlideSeconds, true);
    }
    return p;
}

int PrivateMessageUI::topRef() const {
    const int h = popUp->sizeHint().height();
    // The card rests a small margin above the bottom edge: a height of 800, a card of 300 and a
    // margin of 10 give 490. A card too tall for the panel starts at 0, so its top stays visible.
    return std::max(0, height() - h - Theme::px(10));
}

// With its top at the full height, the card lies just outside the panel.
int PrivateMessageUI::bottomRef() const { return height(); }

void PrivateMessageUI::placeCard(int y) {
    const int margin = Theme::px(10);
    // The width is capped and the card centred. With a margin of 10 and a cap of 430, a panel 360
    // wide gives a card of 340 at x 10, and one 1000 wide gives 430 at x 285.
    const int w = std::min(width() - 2 * margin, Theme::px(430));
    popUp->setGeometry((width() - w) / 2, y, w, popUp->sizeHint().height());
}

void PrivateMessageUI::setAlpha(double v) {
    // Kept between 0 and 1, because paintEvent multiplies the dimming by it.
    alpha_ = std::clamp(v, 0.0, 1.0);
    update();
}

void PrivateMessageUI::slideTo(int y, double seconds, bool opening) {
    // Earlier tweens are stopped first, or two slides would pull the card in different directions.
    Engine::get().cancelTweens(this);
    // Starting from the present place lets a close during the opening turn round without a jump.
    // From 800 to 490, t = 0.5 gives 645; the "back" easing may pass 1 for a moment, and t = 1.1
    // gives 459.
    const int from = popUp->y();
    QPointer<PrivateMessageUI> self(this);
    Engine::get()
        .tween(this, 0.0, 1.0, seconds)
        .ease(opening ? Ease::OutBack : Ease::InBack)
        .onUpdate([this, from, y](double t) { placeCard(int(std::lround(from + (y - from) * t))); });
    // The fade also starts from the present value, so the dimming does not flash when the
    // direction changes.
    const double a0 = alpha_;
    auto fade =
        Engine::get().tween(this, a0, opening ? 1.0 : 0.0, kFadeSeconds).onUpdate([this](double v) { setAlpha(v); });
    // Hiding waits for the end of the fade, and only a closing slide asks for it.
    if (!opening) fade.onComplete([this] { CloseScreen(); });
}

void PrivateMessageUI::onButton(const QString& key) {
    if (GS::Inst) GS::Inst->PlaySFX(0);
    // Nothing goes to the server from here yet.
    if (key == "close" || key == "send" || key == "all") OnClose();
}

void PrivateMessageUI::OnClose() {
    if (!shown_) return;
    // Cleared at once, though the panel stays visible until the fade ends, so an OpenScreen in
    // between opens it again.
    shown_ = false;
    slideTo(bottomRef(), kCloseSlideSeconds, false);
}

// The panel is kept, not deleted, for the next OpenScreen.
void PrivateMessageUI::CloseScreen() { hide(); }

void PrivateMessageUI::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QColor dim = Theme::kDim;
    // The theme's own opacity is the upper limit: at alpha_ 0.5 the dimming has half of it.
    dim.setAlphaF(dim.alphaF() * alpha_);
    p.fillRect(rect(), dim);
}

void PrivateMessageUI::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // A resize while shown puts the card where it belongs at once.
    if (shown_ && !Engine::get().isTweening(this)) placeCard(topRef());
}

void PrivateMessageUI::mousePressEvent(QMouseEvent* e) {
    // Taps on the dimming never reach the screens below.
    e->accept();
}
