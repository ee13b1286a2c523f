#pragma once
// One small HTTP client over QNetworkAccessManager; results arrive on the frame loop.
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

class QNetworkReply;

struct HttpResult {
    bool ok = false;  // finished without transport or HTTP error
    int status = 0;  // HTTP status, 0 when none
    QString error;  // error text when !ok
    QByteArray body;
};

class HttpClient {
public:
    // Largest body taken, by kind: a longer one (by its Content-Length, or once
    // that many bytes have arrived) is aborted and fails with "body too large".
    static constexpr qint64 kMaxText = 1 << 20;  // configuration, probe
    static constexpr qint64 kMaxPicture = 10 << 20;
    static constexpr qint64 kMaxUploadAnswer = 64 << 10;

    static HttpClient& get();
    // GET; `done` runs on the frame loop unless `owner` is gone by then.
    // The returned reply may be aborted (abort()); `done` then still runs, failed.
    QNetworkReply* getText(QObject* owner, const QString& url, std::function<void(const HttpResult&)> done,
                           double timeoutSec = 20, qint64 maxBytes = kMaxText);
    // GET of a picture; a null image when the body is not a picture.
    QNetworkReply* getImage(QObject* owner, const QString& url,
                            std::function<void(const HttpResult&, const QImage&)> done, double timeoutSec = 20);
    // multipart/form-data POST with one text field and one file field.
    void postForm(QObject* owner, const QString& url, const QString& textField, const QString& textValue,
                  const QString& fileField, const QString& fileName, const QByteArray& fileData,
                  const QString& mimeType, std::function<void(const HttpResult&)> done, double timeoutSec = 30);

private:
    HttpClient();
};
