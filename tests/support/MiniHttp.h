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
    std::vector<double> hits;  // engine real time of each request

    MiniHttp() {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    if (!s->readAll().contains("\r\n\r\n")) return;
                    hits.push_back(Engine::get().realTime());
                    const QByteArray head = "HTTP/1.1 " + QByteArray::number(status) +
                                            " X\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                                            QByteArray::number(body.size()) + "\r\n\r\n";
                    s->write(head + body);
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString url(const QString& path = "/config") const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }
};
