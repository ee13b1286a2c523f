#include "core/IMGLoader.h"

#include <QLabel>
#include <QNetworkReply>
#include <QUrl>

#include "core/GS.h"
#include "core/PreLoader.h"
#include "core/SocketHandler.h"
#include "platform/Engine.h"
#include "platform/HttpClient.h"

#include <algorithm>
#include <deque>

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
    if (on) return;
    ++generation_;  // results of downloads under way are dropped
    wanted_.clear();
}

void IMGLoader::LoadIMG(const QString& url, bool isRobo) {
    if (url.isEmpty()) {
        // Keeps the picture it shows; one that shows none yet (a new row of a
        // player without a picture) shows the default rather than a hole.
        if (preloader) preloader->hide();
        if (shown_.isNull()) Clear();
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
            wanted_.clear();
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

namespace {
int runningCount = 0;
std::deque<QPointer<IMGLoader>>& queue() {
    static std::deque<QPointer<IMGLoader>> q;
    return q;
}
void forget(IMGLoader* l) {
    auto& q = queue();
    q.erase(std::remove_if(q.begin(), q.end(), [l](const QPointer<IMGLoader>& p) { return !p || p == l; }), q.end());
}
}  // namespace

int IMGLoader::running() { return runningCount; }
int IMGLoader::waiting() {
    forget(nullptr);
    return int(queue().size());
}

IMGLoader::~IMGLoader() {
    if (auto* r = qobject_cast<QNetworkReply*>(reply_.data())) r->abort();
    if (inFlight_) {
        inFlight_ = false;
        --runningCount;
        startWaiting();
    }
    forget(this);
}

void IMGLoader::download(const QString& address) {
    if (address == fetching_ && inFlight_) {
        wanted_.clear();  // the fetch under way is the one wanted
        return;
    }
    ++generation_;  // whatever is under way for an older address is dropped
    wanted_ = address;
    // One start on the next frame however many changes come before it.
    if (Engine::get().isInvoking(this, "fetch")) return;
    Engine::get().invoke(this, "fetch", 0, [this] {
        if (wanted_.isEmpty()) return;
        if (inFlight_) {
            // The newer address replaces the fetch under way.
            if (auto* r = qobject_cast<QNetworkReply*>(reply_.data())) r->abort();
            finishFetch();
        }
        forget(this);
        if (runningCount < kRunning) {
            startFetch();
            return;
        }
        auto& q = queue();
        q.push_back(this);
        while (int(q.size()) > kWaiting) {
            QPointer<IMGLoader> dropped = q.front();
            q.pop_front();
            if (!dropped) continue;
            dropped->wanted_.clear();
            if (dropped->preloader) dropped->preloader->hide();
            dropped->Clear();
        }
    });
}

void IMGLoader::startWaiting() {
    auto& q = queue();
    while (runningCount < kRunning && !q.empty()) {
        QPointer<IMGLoader> next = q.front();
        q.pop_front();
        if (next && !next->wanted_.isEmpty() && !next->inFlight_) next->startFetch();
    }
}

void IMGLoader::finishFetch() {
    if (!inFlight_) return;
    inFlight_ = false;
    fetching_.clear();
    reply_ = nullptr;
    --runningCount;
    // Started from the frame loop: this may run inside a reply's own handler.
    Engine::get().post([] { startWaiting(); });
}

void IMGLoader::startFetch() {
    const QString address = std::exchange(wanted_, {});
    fetching_ = address;
    inFlight_ = true;
    ++runningCount;
    const quint64 gen = generation_;
    const quint64 serial = ++fetchSerial_;
    QPointer<IMGLoader> self(this);
    Done done = [self, gen, serial](bool ok, const QImage& img) {
        // An aborted, replaced fetch still answers: it is not the one under way.
        if (!self || !self->inFlight_ || self->fetchSerial_ != serial) return;
        self->finishFetch();
        // A newer request, or a disabled loader, drops this result.
        if (gen != self->generation_ || !self->enabled_) return;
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
    reply_ =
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
