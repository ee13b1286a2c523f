/*
 * Builds the window from a stack of layers and handles what concerns all of them: size, taps, the
 * back key and quitting. A resize gives the layers one centred column and sets the theme's scale;
 * each layer fits its own children and, if it hides itself, opens or closes to taps as they show
 * and hide. The constructor makes the layers, and createServices() must follow it because services
 * are parented to them. The close button and Ctrl+Q go through askToQuit(), and quitConfirmed()
 * marks the window so that its next close is accepted.
 */
#include "core/MainWindow.h"

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QShortcut>

#include "core/AlertUI.h"
#include "core/AudioFX.h"
#include "core/GS.h"
#include "core/NetworkPreLoader.h"
#include "core/PreLoader.h"
#include "core/ScreenRegistry.h"
#include "core/Theme.h"
#include "core/UiArt.h"
#include "platform/Prefs.h"

// ---------------------------------------------------------------- Layer
Layer::Layer(QWidget* parent, const QString& name, bool autoHide) : QWidget(parent), autoHide_(autoHide) {
    setObjectName(name);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents, autoHide_);
}

void Layer::fit(QWidget* child) {
    if (!child->isWindow() && !child->property("layerFree").toBool()) child->setGeometry(rect());
}

void Layer::refresh() {
    if (!autoHide_) return;
    bool any = false;
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // isVisibleTo() asks whether the child would show if the layer did, so the answer holds
        // even while the window is still hidden.
        if (w && !w->isWindow() && w->isVisibleTo(this)) {
            any = true;
            break;
        }
    }
    // Showing and hiding the layer itself from inside a child's show confuses Qt's
    // visibility bookkeeping (grandchildren stay hidden); letting taps through does
    // the same job without touching visibility.
    setAttribute(Qt::WA_TransparentForMouseEvents, !any);
}

bool Layer::event(QEvent* e) {
    if (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildRemoved) {
        auto* ce = static_cast<QChildEvent*>(e);
        if (auto* w = qobject_cast<QWidget*>(ce->child()); w && e->type() == QEvent::ChildAdded) {
            // The filter lets the layer see later shows and hides. A child is added before its own
            // class's constructor body has run, so a "layerFree" set there counts only from the
            // next fit().
            w->installEventFilter(this);
            fit(w);
        }
        refresh();
    }
    return QWidget::event(e);
}

// Both events follow the child's own show() and hide(), even under a hidden window. A child moved
// elsewhere keeps this filter, so its parent is checked first.
bool Layer::eventFilter(QObject* watched, QEvent* e) {
    if (watched->parent() == this) {
        if (e->type() == QEvent::ShowToParent) {
            fit(static_cast<QWidget*>(watched));
            refresh();
        } else if (e->type() == QEvent::HideToParent) {
            refresh();
        }
    }
    return false;
}

void Layer::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    for (QObject* o : children())
        if (auto* w = qobject_cast<QWidget*>(o)) fit(w);
}

// ---------------------------------------------------------------- MainWindow
MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    Inst = this;
    setWindowTitle(tr("Ludo & Snakes"));
    setMinimumSize(240, 400);
    setFocusPolicy(Qt::StrongFocus);
    resize(int(Theme::kDesignWidth), int(Theme::kDesignHeight));
    Theme::apply();

    // Siblings stack in the order they are made, the last on top, so these lines fix which layer
    // covers which.
    screens_ = new Layer(this, "screensLayer", false);
    lobby_ = new Layer(this, "lobbyLayer", true);
    table_ = new Layer(this, "tableLayer", true);
    busy_ = new Layer(this, "busyLayer", true);
    network_ = new Layer(this, "networkLayer", true);
    alert_ = new Layer(this, "alertLayer", true);
    toast_ = new Layer(this, "toastLayer", false);
    // With autoHide off, refresh() leaves this attribute alone, so the toasts stay out of reach of
    // taps for good.
    toast_->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (Layer* l :
         {screens_.data(), lobby_.data(), table_.data(), busy_.data(), network_.data(), alert_.data(), toast_.data()})
        l->setGeometry(rect());

    if (GS::Inst) GS::Inst->gameServerEvents = table_;
    // On the application, not the window, since a key release is delivered to the focused widget
    // first.
    qApp->installEventFilter(this);

    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &MainWindow::askToQuit);
    auto* full = new QShortcut(QKeySequence(Qt::Key_F11), this);
    // XOR flips the full-screen bit and keeps the others, so a maximised window comes back
    // maximised.
    connect(full, &QShortcut::activated, this, [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
}

MainWindow::~MainWindow() {
    if (qApp) qApp->removeEventFilter(this);
}

void MainWindow::createServices() {
    UiArt::install();
    if (!PreLoader::Inst) new PreLoader(busy_);
    if (!NetworkPreLoader::Inst) new NetworkPreLoader(network_);
    if (!AlertUI::Inst) new AlertUI(alert_);
    if (!AudioFX::Inst) new AudioFX(this);
    if (GS::Inst) {
        GS::Inst->gameServerEvents = table_;
        GS::Inst->installAudio();
    }
}

QWidget* MainWindow::screensLayer() { return Inst ? Inst->screens_.data() : nullptr; }
QWidget* MainWindow::lobbyLayer() { return Inst ? Inst->lobby_.data() : nullptr; }
QWidget* MainWindow::tableLayer() { return Inst ? Inst->table_.data() : nullptr; }
QWidget* MainWindow::busyLayer() { return Inst ? Inst->busy_.data() : nullptr; }
QWidget* MainWindow::networkLayer() { return Inst ? Inst->network_.data() : nullptr; }
QWidget* MainWindow::alertLayer() { return Inst ? Inst->alert_.data() : nullptr; }
QWidget* MainWindow::toastLayer() { return Inst ? Inst->toast_.data() : nullptr; }

// A 1920 x 1080 window gives 1080 * 450 / 800 + 0.5 = 608 wide at x = 656; a 400 x 800 one is
// narrower than 450 and keeps its full 400.
QRect MainWindow::columnFor(const QSize& size) {
    const int w = std::min(size.width(), int(size.height() * Theme::kDesignWidth / Theme::kDesignHeight + 0.5));
    return QRect((size.width() - w) / 2, 0, w, size.height());
}

void MainWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const QRect column = columnFor(size());
    for (Layer* l :
         {screens_.data(), lobby_.data(), table_.data(), busy_.data(), network_.data(), alert_.data(), toast_.data()})
        if (l) l->setGeometry(column);
    // The tighter of the two ratios wins, so the design fits both ways.
    Theme::setScale(std::min(column.width() / Theme::kDesignWidth, column.height() / Theme::kDesignHeight));
}

void MainWindow::askToQuit() {
    // Without the alert there is nothing to ask with, so the quit goes ahead.
    if (!AlertUI::Inst) {
        quitConfirmed();
        return;
    }
    const bool onTable = ScreenRegistry::ask("ludoTableOpen") || ScreenRegistry::ask("snakeTableOpen") ||
                         ScreenRegistry::ask("offlineTableOpen");
    if (onTable) AlertUI::Inst->InitTableExitAlert(true, true);
    else AlertUI::Inst->InitExitAlert();
}

void MainWindow::quitConfirmed() {
    if (Inst) {
        // Set before quit(), which in Qt 6 closes the windows first and stops if one refuses.
        Inst->quitting_ = true;
        Inst->savePlacement();
    }
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    if (quitting_) {
        e->accept();
        return;
    }
    e->ignore();
    askToQuit();
}

void MainWindow::bringToFront() {
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void MainWindow::restorePlacement() {
    const QByteArray saved = QByteArray::fromBase64(Prefs::get().getString("windowPlacement").toLatin1());
    // A first run, or a value Qt rejects, falls back to the design size.
    if (saved.isEmpty() || !restoreGeometry(saved)) resize(int(Theme::kDesignWidth), int(Theme::kDesignHeight));
}

void MainWindow::savePlacement() const {
    Prefs::get().setString("windowPlacement", QString::fromLatin1(saveGeometry().toBase64()));
    Prefs::get().save();
}

void MainWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Keys go to the client from its first frame, not after a first click.
    if (!shownOnce_) {
        shownOnce_ = true;
        activateWindow();
        // A field that has already taken the focus keeps it.
        if (!QApplication::focusWidget()) setFocus(Qt::ActiveWindowFocusReason);
    }
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
    // Only a back-key press no widget took arms its release.
    if ((e->key() == Qt::Key_Escape || e->key() == Qt::Key_Back) && !e->isAutoRepeat()) {
        backArmed_ = true;
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    // The back key acts on release, once; consuming it stops the parents seeing it again.
    if (e->type() == QEvent::KeyRelease) {
        auto* ke = static_cast<QKeyEvent*>(e);
        auto* w = qobject_cast<QWidget*>(watched);
        if ((ke->key() == Qt::Key_Escape || ke->key() == Qt::Key_Back) && !ke->isAutoRepeat() && w &&
            w->window() == this) {
            // The filter also sees the release on its way to the native window object, which is no
            // widget and passes on. Disarming here makes one press give at most one back action.
            const bool armed = std::exchange(backArmed_, false);
            if (armed && GS::Inst) GS::Inst->BackKeyReleased();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void MainWindow::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // The gradient spans the whole height whatever is exposed, so a part repainted alone matches
    // the rest.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, Theme::kBgTop);
    g.setColorAt(1, Theme::kBgBottom);
    // Only what is exposed: a whole-window fill under a small clip still
    // spreads the whole window over Qt's painting threads.
    Theme::forEachBand(e->region(), [&](const QRect& r) { p.fillRect(r, g); });
}
