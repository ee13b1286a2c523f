#include "app/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcInstance, "kestrow.instance")

namespace {
constexpr int kConnectMs = 2000;
const QByteArray kRaise = "raise\n";
}  // namespace

SingleInstance::SingleInstance(const QString& folder) : folder_(folder) {
    if (folder_.isEmpty()) folder_ = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder_.isEmpty()) folder_ = QDir::tempPath();
}

SingleInstance::~SingleInstance() {
    if (server_) server_->close();
}

QString SingleInstance::socketPath() const { return QDir(folder_).filePath("kestrow.socket"); }
QString SingleInstance::lockPath() const { return QDir(folder_).filePath("kestrow.lock"); }

SingleInstance::Claim SingleInstance::claim() {
    QDir().mkpath(folder_);
    lock_ = std::make_unique<QLockFile>(lockPath());
    // Only a lock whose process is gone is stale; a long run never loses its lock by age.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        if (lock_->error() == QLockFile::LockFailedError) {
            if (tellRunning()) return Claim::RaisedOther;
            qCWarning(lcInstance) << "another client holds" << lockPath() << "but does not answer";
        } else {
            qCWarning(lcInstance) << "cannot take the lock" << lockPath();
        }
        return Claim::Failed;
    }
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket file left there belongs to a run that is gone.
    QLocalServer::removeServer(socketPath());
    if (!server_->listen(socketPath())) {
        qCWarning(lcInstance) << "cannot listen on" << socketPath() << server_->errorString();
        return Claim::First;
    }
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                // Only the one short request is understood; anything else is dropped.
                const QByteArray line = s->read(64);
                if (line == kRaise && raise_) raise_();
                s->disconnectFromServer();
            });
        }
    });
    return Claim::First;
}

bool SingleInstance::tellRunning() {
    QLocalSocket s;
    s.connectToServer(socketPath());
    if (!s.waitForConnected(kConnectMs)) return false;
    s.write(kRaise);
    if (!s.waitForBytesWritten(kConnectMs)) return false;
    qCInfo(lcInstance) << "the client already runs: its window is raised";
    // The request waits in the socket for the running client to read it.
    s.disconnectFromServer();
    return true;
}
