#pragma once
// One client per user: the first start holds a lock file and listens on a local
// socket in the runtime folder; a later start finds the lock, asks the running one
// to raise its window and stops. A lock left by a crashed run (its process gone)
// is stale and taken over.
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;

class SingleInstance : public QObject {
public:
    enum class Claim { First, RaisedOther, Failed };
    // `folder`: where the lock and the socket live (the runtime folder when empty).
    explicit SingleInstance(const QString& folder = {});
    ~SingleInstance() override;
    Claim claim();
    // Called on the first instance when a later start asks for its window.
    void onRaise(std::function<void()> fn) { raise_ = std::move(fn); }
    QString socketPath() const;
    QString lockPath() const;

private:
    bool tellRunning();
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> raise_;
};
