/*
 * Keeps preferences behind one replaceable store, held in slot() and reached through Prefs::get().
 * A hash in memory serves until install() puts another in its place, such as the INI file store.
 * Both remember the kind of a value, one by the QVariant's type and the other by a two-character
 * prefix, so the wrong getter gives the caller's default, not a converted value.
 */
#include "platform/Prefs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QVariant>

namespace {
// A value of the wrong kind reads as the default, as the engine's store does.
class MemoryPrefs : public Prefs {
public:
    bool hasKey(const QString& k) const override { return values_.contains(k); }
    int getInt(const QString& k, int def) const override {
        auto it = values_.find(k);
        return it != values_.end() && it->typeId() == QMetaType::Int ? it->toInt() : def;
    }
    // The type check is strict: after setInt(k, 3), getFloat(k, 0.5) gives 0.5, not 3.0, although
    // hasKey(k) is true.
    double getFloat(const QString& k, double def) const override {
        auto it = values_.find(k);
        return it != values_.end() && it->typeId() == QMetaType::Double ? it->toDouble() : def;
    }
    QString getString(const QString& k, const QString& def) const override {
        auto it = values_.find(k);
        return it != values_.end() && it->typeId() == QMetaType::QString ? it->toString() : def;
    }
    void setInt(const QString& k, int v) override { values_[k] = v; }
    void setFloat(const QString& k, double v) override { values_[k] = v; }
    void setString(const QString& k, const QString& v) override { values_[k] = v; }
    void deleteKey(const QString& k) override { values_.remove(k); }
    void save() override {}

private:
    QHash<QString, QVariant> values_;
};

// QSettings keeps INI text, so each value carries its kind in a prefix.
class FilePrefs : public Prefs {
public:
    // The store holds the mobile number and the sign-in: its folder and file
    // are the owner's alone, made so before the first write.
    explicit FilePrefs(const QString& path) : path_(path), s_((ownerOnly(path), path), QSettings::IniFormat) {}
    ~FilePrefs() override {
        // Syncing here leaves nothing for the QSettings destructor to write after the mode is set.
        s_.sync();
        restrict();
    }
    bool hasKey(const QString& k) const override { return s_.contains(k); }
    int getInt(const QString& k, int def) const override {
        bool ok = false;
        // For a stored "i:42" raw() gives "42"; for "f:1.5" or a missing key it gives an empty
        // text, which toInt rejects, so def is returned.
        const QString v = raw(k, "i:");
        const int n = v.toInt(&ok);
        return ok ? n : def;
    }
    double getFloat(const QString& k, double def) const override {
        bool ok = false;
        const QString v = raw(k, "f:");
        const double n = v.toDouble(&ok);
        return ok ? n : def;
    }
    QString getString(const QString& k, const QString& def) const override {
        const QVariant v = s_.value(k);
        if (!v.isValid()) return def;
        const QString t = v.toString();
        // A stored empty text is "s:" and reads back as empty, not as def.
        return t.startsWith("s:") ? t.mid(2) : def;
    }
    void setInt(const QString& k, int v) override { s_.setValue(k, "i:" + QString::number(v)); }
    // Nine significant digits reach the file: 1.0 / 3 reads back as 0.333333333.
    void setFloat(const QString& k, double v) override { s_.setValue(k, "f:" + QString::number(v, 'g', 9)); }
    void setString(const QString& k, const QString& v) override { s_.setValue(k, "s:" + v); }
    void deleteKey(const QString& k) override { s_.remove(k); }
    void save() override {
        s_.sync();
        restrict();
    }

    static void ownerOnly(const QString& path) {
        const QString dir = QFileInfo(path).absolutePath();
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile f(path);
        // Opening with WriteOnly truncates, so only a file that does not exist yet is opened here.
        if (!f.exists() && f.open(QIODevice::WriteOnly)) f.close();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

private:
    void restrict() const { QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner); }
    QString raw(const QString& k, const char* prefix) const {
        const QString t = s_.value(k).toString();
        // mid(2) relies on both prefixes passed in, "i:" and "f:", being two characters long.
        return t.startsWith(prefix) ? t.mid(2) : QString();
    }
    QString path_;
    mutable QSettings s_;
};

std::unique_ptr<Prefs>& slot() {
    static std::unique_ptr<Prefs> p = std::make_unique<MemoryPrefs>();
    return p;
}
}  // namespace

Prefs& Prefs::get() { return *slot(); }
// The old store is destroyed here, so a reference kept from get() must not be used afterwards; p
// must not be null, as get() dereferences it unchecked.
void Prefs::install(std::unique_ptr<Prefs> p) { slot() = std::move(p); }
std::unique_ptr<Prefs> Prefs::memory() { return std::make_unique<MemoryPrefs>(); }
std::unique_ptr<Prefs> Prefs::settingsFile(const QString& path) { return std::make_unique<FilePrefs>(path); }
