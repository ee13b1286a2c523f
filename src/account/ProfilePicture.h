#pragma once
// The player's own picture from a file: loaded at most 512 px on its longest
// side, cropped to the centre square, resampled to 128 x 128 and sent as PNG
// in a multipart form to the picture server's "uploadImage".
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

struct HttpResult;

namespace ProfilePicture {
inline constexpr int kLoadMaxSide = 512;
inline constexpr int kSide = 128;

// Where a picture file comes from (the gallery). Empty: the desktop file
// dialog. Returns the chosen path, or empty when the player cancels.
inline std::function<QString(const QString& title)> pickFile;
QString choose(const QString& title);

// The picture of a file, longest side at most 512 px; null when unreadable.
QImage load(const QString& path);
// The centre square of `img`, bilinearly resampled to side x side.
QImage squareCrop(const QImage& img, int side = kSide);
QByteArray png(const QImage& img);

// A new file name for each upload: a random GUID and ".png".
QString uploadFileName();
// Sends the form; `done` runs on the frame loop unless `owner` is gone.
void upload(QObject* owner, const QString& url, const QByteArray& pngBytes,
            std::function<void(const HttpResult&)> done);
// The uploaded picture's name: only a 2xx answer whose body (with any
// "<pre>" wrapping removed) is JSON with a non-empty "image".
std::optional<QString> uploadedName(const HttpResult& r);
}  // namespace ProfilePicture
