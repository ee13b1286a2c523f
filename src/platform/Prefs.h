#pragma once
// The key-value preference store: QSettings in the program, memory in tests.
#include <QString>
#include <memory>

class Prefs {
public:
    virtual ~Prefs() = default;
    static Prefs& get();
    // Replace the store; the program installs the QSettings one at start.
    static void install(std::unique_ptr<Prefs> p);
    static std::unique_ptr<Prefs> memory();
    static std::unique_ptr<Prefs> settingsFile(const QString& path);

    virtual bool hasKey(const QString& key) const = 0;
    virtual int getInt(const QString& key, int def = 0) const = 0;
    virtual double getFloat(const QString& key, double def = 0) const = 0;
    virtual QString getString(const QString& key, const QString& def = {}) const = 0;
    virtual void setInt(const QString& key, int v) = 0;
    virtual void setFloat(const QString& key, double v) = 0;
    virtual void setString(const QString& key, const QString& v) = 0;
    virtual void deleteKey(const QString& key) = 0;
    virtual void save() = 0;
};
