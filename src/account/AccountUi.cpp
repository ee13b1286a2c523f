/*
 * Supplies toasts, link opening, quitting and fades to the account screens. Links and quitting go
 * through a replaceable hook first and fall back to Qt when none is set.
 */
#include "account/AccountUi.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QGraphicsOpacityEffect>
#include <QWidget>

#include "core/GS.h"

namespace AccountUi {
void toast(const QString& message) {
    if (onToast) onToast(message);
    qInfo().noquote() << "toast:" << message;
}

void showBusy(const QString&, double) {}
void hideBusy() {}
void click() {}

void alert(const QString& message, const QString& title) { qInfo().noquote() << "alert:" << title << message; }

void confirmLogout() {}
void applyMusic(bool) {}
QWidget* noticeLayer() { return nullptr; }

bool openLink(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) {
        qWarning().noquote() << "link not opened: not a web address";
        return false;
    }
    if (linkOpener)
        linkOpener(url);
    else
        QDesktopServices::openUrl(url);
    return true;
}

void quitApp() {
    if (quitter)
        quitter();
    else
        QCoreApplication::quit();
}

QGraphicsOpacityEffect* fadeGroup(QWidget* w) {
    // Reusing the effect matters because setGraphicsEffect deletes the one it replaces, which a
    // running tween may still point to.
    if (auto* fx = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect())) return fx;
    auto* fx = new QGraphicsOpacityEffect(w);
    fx->setOpacity(1);
    w->setGraphicsEffect(fx);
    return fx;
}

Tween fade(QWidget* w, double from, double to, double seconds, std::function<void()> done) {
    QGraphicsOpacityEffect* fx = fadeGroup(w);
    // Stops an earlier fade on the same effect, so two tweens don't write its opacity in turn. The
    // start value is then set at once, without waiting for the first update.
    Engine::get().cancelTweens(fx);
    fx->setOpacity(from);
    auto t = Engine::get().tween(fx, from, to, seconds).onUpdate([fx](double v) { fx->setOpacity(v); });
    if (done) t.onComplete(std::move(done));
    return t;
}

double transition() { return GS::Inst ? GS::Inst->screenTransition : 0.25; }
}  // namespace AccountUi
