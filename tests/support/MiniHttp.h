#pragma once
// A tiny HTTP server on loopback for tests of the fetches: answers every GET
// with the status and body set now, and counts the requests with their times.
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <vector>

#include "platform/Engine.h"

class MiniHttp : public QTcpServer {
public:
    int status = 200;
    QByteArray body;
    // No Content-Length: the body ends with the connection, its size known only while reading.
    bool sendLength = true;
    // A Content-Length other than the body's, with the connection held open after it.
    qint64 claimedLength = -1;
    std::vector<double> hits;  // engine real time of each request

    MiniHttp() {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    if (!s->readAll().contains("\r\n\r\n")) return;
                    hits.push_back(Engine::get().realTime());
                    const QByteArray length =
                        sendLength ? "Content-Length: " +
                                         QByteArray::number(claimedLength >= 0 ? claimedLength : body.size()) + "\r\n"
                                   : QByteArray();
                    const QByteArray head = "HTTP/1.1 " + QByteArray::number(status) +
                                            " X\r\nContent-Type: text/plain\r\nConnection: close\r\n" + length + "\r\n";
                    s->write(head + body);
                    if (claimedLength < 0) s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString url(const QString& path = "/config") const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }
};
