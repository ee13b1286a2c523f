#include "core/IMGLoader.h"

#include <QLabel>
#include <QUrl>

#include "core/GS.h"
#include "core/PreLoader.h"
#include "core/SocketHandler.h"
#include "platform/HttpClient.h"

IMGLoader::IMGLoader(QLabel* label) : QObject(label), icon(label) {
    preloader = new Spinner(label, 34, 0);
    preloader->setStep(3);  // the spinner turns 3 degrees each frame
    preloader->hide();
}

bool IMGLoader::fetchable(const QString& address) {
    const QUrl u(address, QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && (scheme == "http" || scheme == "https") && !u.host().isEmpty();
}

QString IMGLoader::pictureBase() {
    if (!SocketHandler::Inst) return {};
    return SocketHandler::Inst->_uploadImgpaths.value(SocketHandler::Inst->_server);
}

IMGLoader::Resolved IMGLoader::resolve(const QString& value, int avatarCount, const QString& base) {
    Resolved r;
    if (value.isEmpty()) return r;
    if (value.contains("http")) {
        // Server texts arrive with JSON-escaped slashes ("http:\/\/host\/a.png"); sent as they
        // are they name no host and always fail.
        QString link = value;
        link.replace("\\/", "/");
        r.kind = fetchable(link) ? Resolved::Download : Resolved::Refused;
        r.address = link;
        return r;
    }
    if (value.size() <= 2) {
        bool digits = true;
        for (QChar c : value) digits = digits && c.isDigit() && c.unicode() < 128;
        const int n = digits ? value.toInt() : -1;
        if (digits && n >= 0 && n < avatarCount) {
            r.kind = Resolved::Avatar;
            r.avatar = n;
            return r;
        }
    }
    QString name = value;
    name.remove("http:\\/\\/");
    name.remove('\\');
    name.replace(' ', "%20");
    r.address = base + name;
    r.kind = fetchable(r.address) ? Resolved::Download : Resolved::Refused;
    return r;
}

void IMGLoader::setEnabled(bool on) {
    enabled_ = on;
    if (!on) ++generation_;  // results of downloads under way are dropped
}

void IMGLoader::LoadIMG(const QString& url, bool isRobo) {
    if (url.isEmpty()) {
        if (preloader) preloader->hide();
        return;
    }
    if (!enabled_) return;
    _isRobo = isRobo;
    if (preloader && icon) {
        preloader->move((icon->width() - preloader->width()) / 2, (icon->height() - preloader->height()) / 2);
        preloader->show();
        preloader->raise();
    }
    static const GS::Avatars none;
    const GS::Avatars& avatars = GS::Inst ? GS::Inst->playerProfileList : none;
    const Resolved r = resolve(url, int(avatars.size()), pictureBase());
    switch (r.kind) {
        case Resolved::Avatar:
            LoadedImage(avatars[size_t(r.avatar)]);
            break;
        case Resolved::Download:
            download(r.address);
            break;
        case Resolved::Refused:
        case Resolved::None:
            ++generation_;
            if (preloader) preloader->hide();
            Clear();
            break;
    }
}

void IMGLoader::LoadDirectImage(const QString& url) {
    if (!enabled_) return;
    if (preloader) preloader->show();
    if (fetchable(url)) {
        download(url);
    } else {
        if (preloader) preloader->hide();
        Clear();
    }
}

void IMGLoader::download(const QString& address) {
    const quint64 gen = ++generation_;
    QPointer<IMGLoader> self(this);
    Done done = [self, gen](bool ok, const QImage& img) {
        // A newer request, or a disabled loader, drops this result.
        if (!self || gen != self->generation_ || !self->enabled_) return;
        if (self->preloader) self->preloader->hide();
        if (ok && !img.isNull()) {
            self->isLoaded = true;
            self->showPixmap(getSprite(img));
        } else {
            self->showPixmap(GS::Inst ? GS::Inst->defaultProfile : QPixmap());
        }
    };
    if (fetcher) {
        fetcher(this, address, std::move(done));
        return;
    }
    HttpClient::get().getImage(this, address, [done](const HttpResult& r, const QImage& img) { done(r.ok, img); });
}

void IMGLoader::showPixmap(const QPixmap& pm) {
    shown_ = pm;
    if (!icon) return;
    if (_isRobo && !pm.isNull()) {
        // A computer player's picture keeps its own size.
        icon->setScaledContents(false);
        icon->setFixedSize(pm.deviceIndependentSize().toSize());
    } else {
        icon->setScaledContents(true);
    }
    icon->setPixmap(pm);
}

void IMGLoader::LoadedImage(const QPixmap& _tex) {
    if (preloader) preloader->hide();
    isLoaded = true;
    if (!_tex.isNull()) showPixmap(_tex);
}

void IMGLoader::Clear() { showPixmap(GS::Inst ? GS::Inst->defaultProfile : QPixmap()); }

QPixmap IMGLoader::profileSprite() const { return shown_; }
