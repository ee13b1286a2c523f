/*
 * Builds the small pieces that panels have in common and runs their fades. A fade works on the
 * widget's opacity effect, which fadeGroup creates on first use and hands back afterwards, so
 * successive fades of a panel act on the same object.
 */
#include "core/UiWidgets.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include "core/GS.h"
#include "core/MainWindow.h"

namespace Ui {
QWidget* noticeLayer() { return MainWindow::alertLayer(); }

QGraphicsOpacityEffect* fadeGroup(QWidget* w) {
    // Qt allows a widget one graphics effect and deletes the old one when another is set. Reusing
    // it keeps pointers held by running tweens valid.
    if (auto* fx = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect())) return fx;
    auto* fx = new QGraphicsOpacityEffect(w);
    fx->setOpacity(1);
    w->setGraphicsEffect(fx);
    return fx;
}

Tween fade(QWidget* w, double from, double to, double seconds, std::function<void()> done) {
    QGraphicsOpacityEffect* fx = fadeGroup(w);
    // An earlier fade still running would keep writing its own opacity against the new one.
    Engine::get().cancelTweens(fx);
    fx->setOpacity(from);
    auto t = Engine::get().tween(fx, from, to, seconds).onUpdate([fx](double v) { fx->setOpacity(v); });
    if (done) t.onComplete(std::move(done));
    return t;
}

double transition() { return GS::Inst ? GS::Inst->build().transition : 0.25; }

QPushButton* keyButton(const QString& text, QWidget* parent, const QString& key, Theme::Button kind,
                       std::function<void(const QString&)> handler) {
    QPushButton* b = Theme::button(text, parent, kind);
    b->setObjectName(key);
    // With the parent as context, the connection ends when the parent is destroyed.
    QObject::connect(b, &QPushButton::clicked, parent, [handler = std::move(handler), key] { handler(key); });
    return b;
}

QLayout* titleRow(QWidget* card, const QString& title, std::function<void(const QString&)> handler) {
    auto* row = new QGridLayout();
    // Banner and close button share cell 0,0, so the button's width does not push the title off
    // centre.
    row->addWidget(Theme::banner(title, card), 0, 0, Qt::AlignCenter);
    const QSize size(Theme::px(30), Theme::px(30));
    QPushButton* close = keyButton(QStringLiteral("✕"), card, "close", Theme::Button::Icon, std::move(handler));
    close->setIcon(Theme::icon("close", size));
    // The ✕ stays as the fallback when no icon could be loaded.
    if (!close->icon().isNull()) close->setText({});
    close->setIconSize(size);
    row->addWidget(close, 0, 0, Qt::AlignRight | Qt::AlignTop);
    return row;
}

void paintDim(QWidget* w) {
    QPainter p(w);
    p.fillRect(w->rect(), Theme::kDim);
}
}  // namespace Ui
