/*
 * Copies share text to the clipboard, tells the player where the attached picture lies, and
 * produces that picture by grabbing a window. The sheet in use and the notifier sit in
 * function-local statics, which every caller shares. shareAfterFrame starts a routine that
 * captures first and, after a pause, passes the saved path to whichever sheet get() returns. The
 * desktop sheet then words its notice from that path and sends it through notify().
 */
#include "platform/ShareSheet.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "platform/DeviceInfo.h"
#include "platform/Engine.h"

namespace {
ShareSheet*& installed() {
    static ShareSheet* s = nullptr;
    return s;
}
std::function<void(const QString&)>& notifier() {
    static std::function<void(const QString&)> fn;
    return fn;
}
QString& folderOverride() {
    static QString f;
    return f;
}
}  // namespace

ShareSheet& ShareSheet::get() {
    static DesktopShareSheet desktop;
    return installed() ? *installed() : desktop;
}

// The pointer is kept as is and get() dereferences it, so a sheet must be uninstalled with nullptr
// before it is destroyed.
void ShareSheet::set(ShareSheet* sheet) { installed() = sheet; }

void ShareSheet::setNotifier(std::function<void(const QString&)> fn) { notifier() = std::move(fn); }

void ShareSheet::notify(const QString& message) {
    if (notifier()) notifier()(message);
    else qInfo().noquote() << "share:" << message;
}

namespace {
// The folder a player finds a file in, as the file manager shows it from the home
// folder ("Pictures/kestrow"); empty for a place a player does not browse
// (outside the home folder, or under a hidden folder such as the cache).
QString placeInHome(const QString& file) {
    const QString home = QDir::cleanPath(QDir::homePath());
    // Cleaning resolves ".." first, so /home/ann/../bob/a.png cannot pass the prefix test below as
    // a place under /home/ann.
    const QString dir = QFileInfo(QDir::cleanPath(file)).absolutePath();
    // The added slash keeps a sibling out: /home/ann2/Pictures does not count as inside /home/ann.
    if (home.isEmpty() || home == "/" || !dir.startsWith(home + '/')) return {};
    const QString rel = dir.mid(home.size() + 1);
    // One hidden part anywhere is enough: .cache/kestrow gives an empty result.
    for (const QString& part : rel.split('/'))
        if (part.startsWith('.')) return {};
    return QDir::toNativeSeparators(rel);
}
}  // namespace

QString DesktopShareSheet::noticeFor(const ShareRequest& r) {
    const QString place = r.file.isEmpty() ? QString() : placeInHome(r.file);
    if (place.isEmpty()) return QCoreApplication::translate("ShareSheet", "Share text copied to the clipboard");
    return QCoreApplication::translate("ShareSheet",
                                       "Share text copied to the clipboard; the picture is in the %1 folder of your "
                                       "home folder")
        .arg(place);
}

void DesktopShareSheet::share(const ShareRequest& r) {
    if (auto* cb = QGuiApplication::clipboard()) cb->setText(r.text);
    // The attachment stays where the caller wrote it; only an absent one is worth a word.
    ShareRequest told = r;
    // Clearing the copy's path makes noticeFor pick the clipboard-only wording, so a missing
    // picture is never announced.
    if (!r.file.isEmpty() && !QFileInfo::exists(r.file)) told.file.clear();
    notify(noticeFor(told));
}

namespace Screenshot {
QString fileNameAt(const QDateTime& t) { return t.toString("yyyyMMdd_HHmmss") + "Screenshots.png"; }

QString shareSubject() { return DeviceInfo::productName() + DeviceInfo::appVersion(); }

QString folder() { return folderOverride().isEmpty() ? DeviceInfo::picturesPath() : folderOverride(); }

QString capture(QWidget* root) {
    if (!root) {
        qint64 best = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // Widened before multiplying, so the product is not computed in int. Starting from 0
            // also rules out windows with no area.
            const qint64 area = qint64(w->width()) * w->height();
            if (w->isVisible() && area > best) {
                best = area;
                root = w;
            }
        }
    }
    if (!root) return {};
    const QImage img = root->grab().toImage();
    if (img.isNull()) return {};
    const QString dir = folder();
    const QString path = QDir(dir).filePath(fileNameAt(QDateTime::currentDateTime()));
    if (!img.save(path, "PNG")) {
        qWarning().noquote() << "screenshot not written:" << path;
        return {};
    }
    return path;
}

namespace {
// The strings are taken by value because the coroutine outlives the call that started it;
// references would dangle after the first suspension.
Routine shareRoutine(QString text, QString target) {
    co_await NextFrame{};
    const QString path = capture();
    if (path.isEmpty()) co_return;
    qInfo().noquote() << "screenshot:" << path;
    co_await WaitSeconds{1.0};
    // The sheet is looked up after the wait, so one installed meanwhile receives the request.
    ShareSheet::get().share({path, shareSubject(), text, target});
}
}  // namespace

void shareAfterFrame(QObject* owner, const QString& text, const QString& targetPackage) {
    Engine::get().start(owner, shareRoutine(text, targetPackage), "screenshotShare");
}
}  // namespace Screenshot
