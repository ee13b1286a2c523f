#pragma once
// tests/hostile/server.js as a test sees it: started with node on a free
// loopback port, stopped with the object. Each case misbehaves on the first
// connection whose URL names it and serves normally afterwards.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>

#include "TestEnv.h"
#include "platform/Json.h"

struct HostileServer {
    QProcess proc;
    QNetworkAccessManager nam;
    int port = 0;
    HostileServer() {
        proc.start(QStandardPaths::findExecutable("node"),
                   {QStringLiteral(KESTROW_PEER_DIR) + "/../hostile/server.js"});
        testenv::pumpUntil(
            [&] {
                proc.waitForReadyRead(10);
                const QByteArray line = proc.peek(64);
                if (!line.startsWith("listening ") || !line.contains('\n')) return false;
                port = line.mid(10, line.indexOf('\n') - 10).toInt();
                return true;
            },
            10);
    }
    ~HostileServer() {
        proc.kill();
        proc.waitForFinished(3000);
    }
    QString url(const QString& name) const {
        return QStringLiteral("ws://127.0.0.1:%1/socket.io/?case=%2").arg(port).arg(name);
    }
    Json stats(const QString& name) {
        QNetworkReply* r = nam.get(
            QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/_ctl/stats?case=%2").arg(port).arg(name))));
        testenv::pumpUntil([r] { return r->isFinished(); }, 10);
        const Json j = parseJson(r->readAll().toStdString());
        r->deleteLater();
        return j;
    }
};
