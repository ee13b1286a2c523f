/*
 * Resolves the app's folders, creating them on request, and keeps a random device identifier in a
 * file under the persistent one. A test root, once set, replaces the standard locations for all
 * three folders.
 */
#include "platform/DeviceInfo.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUuid>

#include "platform/AppSettings.h"

namespace {
QString& root() {
    static QString r;
    return r;
}
QString& cachedId() {
    static QString id;
    return id;
}
// The player's folders are the owner's alone.
QString ensure(const QString& p) {
    QDir().mkpath(p);
    // Applied on every call, so a folder that already existed is narrowed too.
    QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return p;
}
}  // namespace

namespace DeviceInfo {
void setRootForTests(const QString& r) {
    root() = r;
    // The cached identifier came from the old root; kept, it would hide the new root's own file.
    cachedId().clear();
}

QString persistentDataPath() {
    if (!root().isEmpty()) return ensure(root() + "/data");
    return ensure(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString temporaryCachePath() {
    if (!root().isEmpty()) return ensure(root() + "/cache");
    return ensure(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
}

QString picturesPath() {
    if (!root().isEmpty()) return ensure(root() + "/pictures");
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty()) {
        const QString own = QDir(pictures).filePath(productName());
        // Bypasses ensure(), so this folder keeps its default permissions.
        if (QDir().mkpath(own)) return own;
    }
    return persistentDataPath();
}

QString deviceUniqueIdentifier() {
    if (!cachedId().isEmpty()) return cachedId();
    QFile f(QDir(persistentDataPath()).filePath("device-id"));
    if (f.open(QIODevice::ReadOnly)) {
        const QString id = QString::fromLatin1(f.readAll()).trimmed();
        // A blank file counts as missing: it is closed, then reopened below for writing.
        if (!id.isEmpty()) return cachedId() = id;
        f.close();
    }
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        f.write(id.toLatin1());
    }
    // Cached even if the file could not be written, so the identifier stays the same until the
    // root changes or the process ends.
    return cachedId() = id;
}

QString productName() { return QStringLiteral("kestrow"); }
QString desktopId() { return QStringLiteral(KESTROW_APP_ID); }

QString appVersion() {
    const QString v = AppSettings::current().appVersion;
    return v.isEmpty() ? QStringLiteral(KESTROW_VERSION) : v;
}
}  // namespace DeviceInfo
