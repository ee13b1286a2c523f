#include "platform/HttpClient.h"

#include <QDebug>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

#include "platform/Engine.h"

namespace {
QNetworkAccessManager& nam() {
    static QNetworkAccessManager* m = [] {
        auto* n = new QNetworkAccessManager();
        n->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        return n;
    }();
    return *m;
}

// Watches one reply: a time-out on the engine clock aborts it, and so does a
// body longer than `maxBytes` (announced or arrived); the result is handed to
// the frame loop and dropped when its owner is gone.
void track(QNetworkReply* reply, QObject* owner, double timeoutSec, qint64 maxBytes,
           std::function<void(const HttpResult&)> done) {
    QPointer<QObject> guard(owner);
    const bool owned = owner != nullptr;
    QPointer<QNetworkReply> r(reply);
    Engine::get().invoke(
        reply, "timeout", timeoutSec,
        [r] {
            if (r && r->isRunning()) r->abort();
        },
        true);
    auto body = std::make_shared<QByteArray>();
    auto tooLarge = std::make_shared<bool>(false);
    auto refuse = [reply, tooLarge, maxBytes] {
        *tooLarge = true;
        qWarning().noquote() << "HTTP body over" << maxBytes << "bytes refused:"
                             << reply->url().toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, tooLarge, maxBytes, refuse] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (!*tooLarge && length.isValid() && length.toLongLong() > maxBytes) refuse();
    });
    // Read as it arrives, so no more than the cap (and one read's worth) is ever held.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body, tooLarge, maxBytes, refuse] {
        if (*tooLarge || !reply->isOpen()) return;
        *body += reply->read(maxBytes + 1 - body->size());
        if (body->size() > maxBytes) {
            body->clear();
            refuse();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, guard, owned, body, tooLarge, maxBytes, done = std::move(done)] {
                         HttpResult res;
                         res.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                         if (!*tooLarge && reply->isOpen()) {
                             *body += reply->read(maxBytes + 1 - body->size());
                             if (body->size() > maxBytes) *tooLarge = true;
                         }
                         if (*tooLarge) {
                             res.error = QStringLiteral("body too large");
                         } else {
                             res.body = std::move(*body);
                             res.ok = reply->error() == QNetworkReply::NoError &&
                                      (res.status == 0 || (res.status >= 200 && res.status < 300));
                             if (!res.ok)
                                 res.error = reply->error() != QNetworkReply::NoError
                                                 ? reply->errorString()
                                                 : QStringLiteral("HTTP %1").arg(res.status);
                         }
                         body->clear();
                         reply->deleteLater();
                         Engine::get().post([guard, owned, done, res] {
                             if (owned && !guard) return;
                             done(res);
                         });
                     });
}

bool fetchable(const QUrl& u) { return u.isValid() && (u.scheme() == "http" || u.scheme() == "https"); }

void fail(QObject* owner, const QString& why, std::function<void(const HttpResult&)> done) {
    QPointer<QObject> guard(owner);
    const bool owned = owner != nullptr;
    Engine::get().post([guard, owned, why, done = std::move(done)] {
        if (owned && !guard) return;
        HttpResult r;
        r.error = why;
        done(r);
    });
}
}  // namespace

HttpClient& HttpClient::get() {
    static HttpClient c;
    return c;
}

HttpClient::HttpClient() {}

QNetworkReply* HttpClient::getText(QObject* owner, const QString& url, std::function<void(const HttpResult&)> done,
                                   double timeoutSec, qint64 maxBytes) {
    const QUrl u(url);
    if (!fetchable(u)) {
        fail(owner, "unsupported address", std::move(done));
        return nullptr;
    }
    QNetworkReply* reply = nam().get(QNetworkRequest(u));
    track(reply, owner, timeoutSec, maxBytes, std::move(done));
    return reply;
}

QNetworkReply* HttpClient::getImage(QObject* owner, const QString& url,
                                    std::function<void(const HttpResult&, const QImage&)> done, double timeoutSec) {
    return getText(
        owner, url,
        [done = std::move(done)](const HttpResult& r) {
            QImage img;
            if (r.ok) img.loadFromData(r.body);
            done(r, img);
        },
        timeoutSec, kMaxPicture);
}

void HttpClient::postForm(QObject* owner, const QString& url, const QString& textField, const QString& textValue,
                          const QString& fileField, const QString& fileName, const QByteArray& fileData,
                          const QString& mimeType, std::function<void(const HttpResult&)> done, double timeoutSec) {
    const QUrl u(url);
    if (!fetchable(u)) return fail(owner, "unsupported address", std::move(done));
    auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart text;
    text.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(textField));
    text.setBody(textValue.toUtf8());
    QHttpPart file;
    file.setHeader(QNetworkRequest::ContentTypeHeader, mimeType);
    file.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(fileField, fileName));
    file.setBody(fileData);
    multi->append(text);
    multi->append(file);
    QNetworkReply* reply = nam().post(QNetworkRequest(u), multi);
    multi->setParent(reply);
    track(reply, owner, timeoutSec, kMaxUploadAnswer, std::move(done));
}
