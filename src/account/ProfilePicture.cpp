/*
 * Turns a picture file into a small square PNG, uploads it and reads the stored name from the
 * answer. Each step's result is the next one's input: path, image, cropped image, bytes, HTTP
 * result. Failure travels along as an empty value, so a cancelled choice gives a null image from
 * load() and again from squareCrop().
 */
#include "account/ProfilePicture.h"

#include <QBuffer>
#include <QFileDialog>
#include <QImageReader>
#include <QUuid>

#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/Read.h"
#include "platform/HttpClient.h"

namespace ProfilePicture {
QString choose(const QString& title) {
    if (pickFile) return pickFile(title);
    return QFileDialog::getOpenFileName(MainWindow::Inst, title, QString(),
                                        "Pictures (*.png *.jpg *.jpeg *.webp *.bmp)");
}

QImage load(const QString& path) {
    if (path.isEmpty()) return {};
    QImageReader reader(path);
    // Applies the orientation stored in the file, so a phone photo comes out upright.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Scaling while reading avoids holding the full picture: 4000 x 3000 is read as 512 x 384.
    if (size.isValid() && std::max(size.width(), size.height()) > kLoadMaxSide)
        reader.setScaledSize(size.scaled(kLoadMaxSide, kLoadMaxSide, Qt::KeepAspectRatio));
    QImage img = reader.read();
    // Catches pictures whose size the reader could not tell beforehand.
    if (!img.isNull() && std::max(img.width(), img.height()) > kLoadMaxSide)
        img = img.scaled(kLoadMaxSide, kLoadMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return img;
}

QImage squareCrop(const QImage& img, int side) {
    if (img.isNull()) return {};
    // For 512 x 384, s is 384 and the cut starts at x = 64, y = 0.
    const int s = std::min(img.width(), img.height());
    const QImage square = img.copy((img.width() - s) / 2, (img.height() - s) / 2, s, s);
    return square.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A null image gives an empty array.
QByteArray png(const QImage& img) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

QString uploadFileName() { return QUuid::createUuid().toString(QUuid::WithoutBraces) + ".png"; }

void upload(QObject* owner, const QString& url, const QByteArray& pngBytes,
            std::function<void(const HttpResult&)> done) {
    HttpClient::get().postForm(owner, url, "method", "post", "sampleFile", uploadFileName(), pngBytes, "image/png",
                               std::move(done));
}

std::optional<QString> uploadedName(const HttpResult& r) {
    if (!r.ok || r.status < 200 || r.status > 299 || r.body.size() > 64 * 1024) return std::nullopt;
    QByteArray body = r.body;
    body.replace("<pre>", "").replace("</pre>", "");
    // The last argument turns exceptions off; malformed text gives a value that is not an object
    // and is refused below.
    const Json doc = Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    const QString name = Read::text(doc, "image", "").trimmed();
    if (name.isEmpty() || name.size() > 512) return std::nullopt;
    return name;
}
}  // namespace ProfilePicture
