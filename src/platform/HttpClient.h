#pragma once
// One small HTTP client over QNetworkAccessManager; results arrive on the frame loop.
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

struct HttpResult {
    bool ok = false;  // finished without transport or HTTP error
    int status = 0;  // HTTP status, 0 when none
    QString error;  // error text when !ok
    QByteArray body;
};

class HttpClient {
public:
    static HttpClient& get();
    // GET; `done` runs on the frame loop unless `owner` is gone by then.
    void getText(QObject* owner, const QString& url, std::function<void(const HttpResult&)> done,
                 double timeoutSec = 20);
    // GET of a picture; a null image when the body is not a picture.
    void getImage(QObject* owner, const QString& url, std::function<void(const HttpResult&, const QImage&)> done,
                  double timeoutSec = 20);
    // multipart/form-data POST with one text field and one file field.
    void postForm(QObject* owner, const QString& url, const QString& textField, const QString& textValue,
                  const QString& fileField, const QString& fileName, const QByteArray& fileData,
                  const QString& mimeType, std::function<void(const HttpResult&)> done, double timeoutSec = 30);

private:
    HttpClient();
};
