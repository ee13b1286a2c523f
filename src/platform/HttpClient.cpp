#include "platform/HttpClient.h"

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

// Watches one reply: a time-out on the engine clock aborts it; the result is
// handed to the frame loop and dropped when its owner is gone.
void track(QNetworkReply* reply, QObject* owner, double timeoutSec, std::function<void(const HttpResult&)> done) {
    QPointer<QObject> guard(owner);
    const bool owned = owner != nullptr;
    QPointer<QNetworkReply> r(reply);
    Engine::get().invoke(
        reply, "timeout", timeoutSec,
        [r] {
            if (r && r->isRunning()) r->abort();
        },
        true);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, guard, owned, done = std::move(done)] {
        HttpResult res;
        res.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        res.body = reply->readAll();
        res.ok =
            reply->error() == QNetworkReply::NoError && (res.status == 0 || (res.status >= 200 && res.status < 300));
        if (!res.ok)
            res.error = reply->error() != QNetworkReply::NoError ? reply->errorString()
                                                                 : QStringLiteral("HTTP %1").arg(res.status);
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

void HttpClient::getText(QObject* owner, const QString& url, std::function<void(const HttpResult&)> done,
                         double timeoutSec) {
    const QUrl u(url);
    if (!fetchable(u)) return fail(owner, "unsupported address", std::move(done));
    track(nam().get(QNetworkRequest(u)), owner, timeoutSec, std::move(done));
}

void HttpClient::getImage(QObject* owner, const QString& url,
                          std::function<void(const HttpResult&, const QImage&)> done, double timeoutSec) {
    getText(
        owner, url,
        [done = std::move(done)](const HttpResult& r) {
            QImage img;
            if (r.ok) img.loadFromData(r.body);
            done(r, img);
        },
        timeoutSec);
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
    track(reply, owner, timeoutSec, std::move(done));
}
