/*
 * Shows a modal busy layer and draws its turning ring of dots. Both ways of showing it go through
 * present(), which raises the layer, sets the text and schedules a hide; DisablePreloader() takes
 * it down and drops the hides still waiting. The spinners advance on the engine clock only while
 * visible, so becoming visible has to wake that clock.
 */
#include "core/PreLoader.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "core/Theme.h"
#include "platform/Engine.h"

// ---------------------------------------------------------------- Spinner
Spinner::Spinner(QWidget* parent, double designSize, double degreesPerSecond)
    : QWidget(parent), speed_(degreesPerSecond) {
    setFixedSize(Theme::px(designSize), Theme::px(designSize));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Turns only while it is seen; a hidden spinner lets the clock sleep.
    Engine::get().onUpdate(
        this,
        [this] {
            if (!isVisible()) return;
            // A step set by setStep() wins over the speed. At 300 degrees per second, a frame of
            // 0.02 seconds turns the ring by 6 degrees.
            angle_ += perFrame_ != 0 ? perFrame_ : speed_ * Engine::get().deltaTime();
            angle_ = std::fmod(angle_, 360.0);
            update();
        },
        [this] { return isVisible(); });
}

void Spinner::showEvent(QShowEvent*) { Engine::get().wake(); }

void Spinner::setStep(double degreesPerFrame) { perFrame_ = degreesPerFrame; }

void Spinner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double r = std::min(width(), height()) / 2.0;
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(angle_);
    // Eight dots fading round the ring, like dice pips chasing each other.
    for (int i = 0; i < 8; ++i) {
        QColor c = i == 0 ? Theme::kGold : Theme::kOnDark;
        // Alpha falls from 1.0 at the gold head to 0.23 at the eighth dot, and the dot radius from
        // 0.26 to 0.155 of the ring's.
        c.setAlphaF(1.0 - i * 0.11);
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        const double dot = r * (0.26 - i * 0.015);
        // The centre lies 0.74 r from the middle, so the largest dot just touches the widget's
        // edge.
        p.drawEllipse(QPointF(0, -r + r * 0.26), dot, dot);
        // Stepping backwards lets the fading tail trail a clockwise turn; eight steps of 45 close
        // the circle.
        p.rotate(-45);
    }
}

// ---------------------------------------------------------------- PreLoader
PreLoader::PreLoader(QWidget* layer) : QWidget(layer) {
    Inst = this;
    setObjectName("PreLoader");
    auto* col = new QVBoxLayout(this);
    col->addStretch(1);
    spinner_ = new Spinner(this, 64);
    col->addWidget(spinner_, 0, Qt::AlignHCenter);
    SpecialLoader = new Spinner(this, 120, 220);
    SpecialLoader->hide();
    col->addWidget(SpecialLoader, 0, Qt::AlignHCenter);
    col->addSpacing(Theme::px(18));
    msgPanel_ = Theme::panel(this);
    auto* ml = new QVBoxLayout(msgPanel_);
    ml->setContentsMargins(Theme::px(22), Theme::px(12), Theme::px(22), Theme::px(12));
    loadTxt = Theme::plainLabel(loadindStr[0], msgPanel_, Theme::Text::Heading);
    loadTxt->setAlignment(Qt::AlignCenter);
    ml->addWidget(loadTxt);
    col->addWidget(msgPanel_, 0, Qt::AlignHCenter);
    col->addStretch(1);
    msgPanel_->hide();
    QWidget::hide();
}

// Asks relative to the overlay, so the answer tells the panel's own state even while the overlay
// is hidden.
bool PreLoader::messageShown() const { return msgPanel_->isVisibleTo(const_cast<PreLoader*>(this)); }

void PreLoader::present(const QString& customeMsg, double time, bool setPanel) {
    raise();
    QWidget::show();
    Theme::setPlain(loadTxt, customeMsg.isEmpty() ? loadindStr[0] : customeMsg);
    // Without setPanel the text still changes, but a hidden panel stays hidden.
    if (setPanel) msgPanel_->setVisible(!customeMsg.isEmpty());
    // Each call keeps its own limit; the earliest one hides the overlay.
    Engine::get().invoke(this, "DisablePreloader", time, [this] { DisablePreloader(); });
}

void PreLoader::EnablePreloader(const QString& customeMsg, double time) { present(customeMsg, time, true); }

void PreLoader::SpecialEnablePreloader(const QString& customeMsg, double time) {
    SpecialLoader->show();
    present(customeMsg, time, false);
}

void PreLoader::DisablePreloader() {
    SpecialLoader->hide();
    QWidget::hide();
    // A limit left from an earlier request would otherwise hide the overlay shown for a later one.
    Engine::get().cancelInvoke(this, "DisablePreloader");
}

void PreLoader::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(16, 4, 2, 120));
}

// Accepting the press keeps it from passing on to the parent widget.
void PreLoader::mousePressEvent(QMouseEvent* e) { e->accept(); }
