#include "core/SocketHandler.h"

#include <QDebug>
#include <QLoggingCategory>

#include "core/Config.h"
#include "core/CoreEvents.h"
#include "core/GS.h"
#include "core/LogViewer.h"
#include "core/MainWindow.h"
#include "core/UiServices.h"
#include "platform/Aes.h"
#include "platform/AppSettings.h"
#include "platform/DeviceInfo.h"
#include "platform/HttpClient.h"
#include "platform/LogMask.h"
#include "platform/SocketIOClient.h"

Q_LOGGING_CATEGORY(lcServer, "kestrow.server")

namespace {
QString keyText() { return GS::Inst ? GS::Inst->build().aesKey : QString(); }
QString ivText() { return GS::Inst ? GS::Inst->build().aesIv : QString(); }

// The answer lives outside the routine's frame, which may end first.
struct Pending {
    bool finished = false;
    HttpResult result;
};
std::shared_ptr<Pending> fetch(QObject* owner, const QString& url) {
    auto p = std::make_shared<Pending>();
    HttpClient::get().getText(owner, url, [p](const HttpResult& r) {
        p->result = r;
        p->finished = true;
    });
    return p;
}
}  // namespace

SocketHandler::SocketHandler(QObject* parent, SocketIOClient* link) : QObject(parent), socket(link) {
    Inst = this;
    if (!socket) {
        socket = new SocketIOClient(this);
        ownsSocket_ = true;
    }
    const auto& s = AppSettings::current();
    isDebugLog = s.isDebugLog;
    isEncrypt = s.isEncrypt;
    _server = s.server;
    _versionUrls = s.versionUrls;
    _uploadImgpaths = s.uploadImgpaths;
    // Watches the link's state, which only changes on link events: they wake the clock.
    Engine::get().onUpdate(
        this, [this] { everyFrame(); }, [] { return false; });
}

SocketHandler::~SocketHandler() = default;

// ------------------------------------------------------------ configuration
// Reachability is not waited for: a host that reaches the server through a
// specific route only has no default route, and a failed fetch is retried anyway.
void SocketHandler::firstFrame() { Engine::get().start(this, ChooseServer(), "ChooseServer"); }

Routine SocketHandler::ChooseServer() {
    const QString url = _versionUrls.value(_server);
    auto pending = fetch(this, url);
    Pending* answer = pending.get();
    co_await WaitUntil{[answer] { return answer->finished; }};
    const HttpResult& result = pending->result;
    if (!result.ok) {
        qCWarning(lcServer).noquote() << "### ChooseServer ### Err : " + result.error;
        AdvanceWWWRequest(url, "choose");
        co_return;
    }
    Json doc;
    if (configFromBody(result.body, &doc)) DataSplit(doc);
}

bool SocketHandler::configFromBody(const QByteArray& raw, Json* out) const {
    QString body = QString::fromUtf8(raw);
    if (isEncrypt) {
        try {
            body = Aes::decrypt(body.trimmed(), keyText(), ivText());
        } catch (const AesError& e) {
            qCWarning(lcServer) << "configuration could not be decrypted:" << e.what();
            return false;
        }
    }
    *out = parseJson(body.toStdString());
    if (out->is_discarded()) {
        qCWarning(lcServer) << "configuration is not JSON";
        return false;
    }
    return true;
}

double SocketHandler::fallbackDelay(int failures) {
    // 1 s before the first try, then doubling up to 10 s.
    double d = 1;
    for (int i = 0; i < failures && d < 10; ++i) d *= 2;
    return std::min(d, 10.0);
}

void SocketHandler::AdvanceWWWRequest(QString url, QString _TYPE) {
    Engine::get().start(this, fallbackFetch(url, _TYPE), "AdvanceWWWRequest");
}

Routine SocketHandler::fallbackFetch(QString url, QString type) {
    // The original gives up after one failed fallback and the app stays
    // offline until restarted; keep trying with a capped delay instead.
    for (int failures = 0;; ++failures) {
        co_await WaitRealSeconds{fallbackDelay(failures)};
        auto pending = fetch(this, url);
        Pending* answer = pending.get();
        co_await WaitUntil{[answer] { return answer->finished; }};
        const HttpResult& result = pending->result;
        if (!result.ok || result.status != 200) {
            qCWarning(lcServer).noquote() << "fallback configuration request failed: " + result.error;
            continue;
        }
        // A body that does not decrypt or parse ends the fetch: retrying would not mend it.
        Json doc;
        if (type == "choose" && configFromBody(result.body, &doc)) DataSplit(doc);
        co_return;
    }
}

void SocketHandler::DataSplit(const Json& data) {
    if (isDebugLog) qCInfo(lcServer).noquote() << "config : " + LogMask::line(data);
    GS* gs = GS::Inst;
    if (!gs) return;
    gs->setConfig(Config(data, AppSettings::current().shareLink));
    LogViewer::apply(gs->config()->FRONTEND_LOG, isDebugLog, MainWindow::Inst);
    if (auto cats = Config::wagerCategories(data); !cats.empty()) gs->session().setTableKinds(std::move(cats));
    if (gs->config()->IS_DEV_MODE) isEncrypt = false;
    if (gs->config()->updateForced(DeviceInfo::appVersion())) {
        Ui::hideBusy();
        CoreEvents::forcedUpdate()();
        return;
    }
    const QString url = gs->config()->socketUrl(_server);
    qCInfo(lcServer).noquote() << "socketURL: " + url;
    socket->setUrl(QUrl(url));
    Engine::get().invoke(this, "Init", 1.0, [this] { Init(); });
    CoreEvents::configReady()();
}

// ------------------------------------------------------------ the link
void SocketHandler::Init() {
    if (initDone_) return;
    initDone_ = true;
    socket->onOpen.connect(this, [this] {
        if (isDebugLog) qCInfo(lcServer) << "[SocketIO] TestOpen";
        onLinkUp();
    });
    socket->onError.connect(this, [this](const QString& why) {
        if (isDebugLog) qCInfo(lcServer).noquote() << "[SocketIO] TestError " + why;
        // A try that timed out (no answer at all: a partition) has waited its
        // own time, so the next follows soon; a refused or reset one means a
        // server that is failing, and the tries back off to 15 s.
        socket->setReconnectDelays(reopenFirst,
                                   why.contains(QLatin1String("timeout")) ? reopenCapTimedOut : reopenCapRefused);
        onLinkDown(false);
    });
    socket->onClose.connect(this, [this] {
        if (isDebugLog) qCInfo(lcServer) << "[SocketIO] TestClose";
        onLinkDown(true);
    });
    socket->on("hb", [this](const Json&) {
        isPongReceived = true;
        heardFromServer(true);
    });
    socket->on("res", [this](const Json& frame) {
        heardFromServer(false);
        // The reply goes on by reference: the frame as the link read it, or the one value it decrypts to.
        Json plain;
        const Json* msg = reply(frame, plain);
        if (!msg) return;
        if (isDebugLog) qCInfo(lcServer).noquote() << "Received: " + LogMask::line(*msg);
        GS::OnSocketResponse()(*msg);
    });
    socket->setReconnectDelays(reopenFirst, reopenCapRefused);
    socket->open();
    Engine::get().start(this, heartbeat(), "heartbeat");
}

bool SocketHandler::claimLogin() {
    if (loginLink_ == linkDrops_) return false;
    loginLink_ = linkDrops_;
    return true;
}

void SocketHandler::onLinkDown(bool isClose) {
    ++linkDrops_;
    GS* gs = GS::Inst;
    if (!gs) return;
    Engine::get().wake();  // the per-frame watchers of the link's state look again
    if (!gs->session().reloginSent()) {
        gs->session().setLinkDown(true);
        return;
    }
    // A drop while the re-login is under way would otherwise never be
    // recovered: its reply cannot come. Start over with a new routine.
    if (isBlocked) return;
    if (isClose || !socket->isConnected()) {
        gs->session().setReloginSent(false);
        gs->session().setReconnecting(false);
        gs->session().setLinkDown(true);
    }
}

const Json* SocketHandler::reply(const Json& frame, Json& plain) const {
    if (!isEncrypt) return &frame;
    if (!frame.is_object()) return nullptr;
    auto it = frame.find("data");
    if (it == frame.end()) return nullptr;
    QString text = it->is_string() ? qs(it->get_ref<const std::string&>()) : qs(it->dump());
    while (text.startsWith('"')) text.remove(0, 1);
    while (text.endsWith('"')) text.chop(1);
    try {
        plain = parseJson(Aes::decrypt(text, keyText(), ivText()).toStdString());
    } catch (const AesError&) {
        return nullptr;
    }
    return plain.is_discarded() ? nullptr : &plain;
}

bool SocketHandler::decodeResponse(const Json& frame, Json* out) const {
    Json plain;
    const Json* msg = reply(frame, plain);
    if (!msg) return false;
    *out = msg == &plain ? std::move(plain) : *msg;
    return true;
}

void SocketHandler::Connect() {
    if (!socket->isConnected()) socket->open();
}

bool SocketHandler::isSocketConnected() const { return socket && socket->isConnected(); }

void SocketHandler::Close(float) {
    if (socket->isConnected()) socket->close();
}

void SocketHandler::CloseSoft() { socket->closeSoft(); }

void SocketHandler::SendData(const Json& obj) {
    if (isDebugLog) qCInfo(lcServer).noquote() << "[SocketIO] SEND : " + LogMask::line(obj);
    if (isEncrypt) {
        try {
            Json wrapped = Json::object();
            wrapped["data"] = ss(Aes::encrypt(qs(obj.dump()), keyText(), ivText()));
            socket->emitEvent("req", wrapped);
        } catch (const AesError& e) {
            qCWarning(lcServer) << "request not sent, encryption failed:" << e.what();
        }
        return;
    }
    socket->emitEvent("req", obj);
}

void SocketHandler::heardFromServer(bool heartbeat) {
    lastLife_ = Engine::get().realTime();
    answersHeartbeat_ = answersHeartbeat_ || heartbeat;
}

void SocketHandler::onLinkUp() {
    lastLife_ = Engine::get().realTime();
    answersHeartbeat_ = false;
    // A new link beats at once, so a drop in its first seconds is noticed as fast as any.
    Engine::get().stop(this, "heartbeat");
    Engine::get().start(this, heartbeat(), "heartbeat");
    // Log in again as soon as the namespace is joined; the routine would only see it on its next round.
    GS* gs = GS::Inst;
    if (gs && !isBlocked && gs->session().reconnecting() && !gs->session().reloginSent() &&
        Engine::get().isRunning(this, "reconnect")) {
        Engine::get().stop(this, "reconnect");
        gs->session().setReloginSent(true);
        ReLogin();
    }
}

bool SocketHandler::isLinkSteady() const {
    if (!isSocketConnected()) return false;
    return !answersHeartbeat_ || Engine::get().realTime() - lastLife_ < kSuspectAfter;
}

// Sends "hb" every 3 s from the link's open. The count of misses alone would wait for the server's
// ping deadline (up to 45 s); instead a link silent for kDeadAfter, whose server
// has answered a heartbeat before, is ended here and re-opened after the
// client's back-off. Any frame from the server counts as a sign of life.
// Reachability does not gate it: a host without a default route still beats.
Routine SocketHandler::heartbeat() {
    double nextBeat = 0;  // the first beat goes out as soon as the link is up
    bool beatOut = false;  // a heartbeat went out on this link and is counted at the next
    for (;;) {
        if (!socket->isConnected()) {
            beatOut = false;
            nextBeat = 0;
            co_await WaitRealSeconds{1};
            continue;
        }
        const double now = Engine::get().realTime();
        if (answersHeartbeat_ && now - lastLife_ >= kDeadAfter) {
            ++deadLinks_;
            qCWarning(lcServer).noquote()
                << QStringLiteral("no sign of life for %1 s: ending the link").arg(now - lastLife_, 0, 'f', 1);
            pingMissCounter = 0;
            beatOut = false;
            CloseSoft();
            continue;
        }
        if (now >= nextBeat) {
            if (beatOut) pingMissCounter = isPongReceived ? 0 : pingMissCounter + 1;
            isPongReceived = false;
            socket->emitEvent("hb", Json());
            beatOut = true;
            nextBeat = now + 3;
        }
        const double deadAt = answersHeartbeat_ ? lastLife_ + kDeadAfter : nextBeat;
        co_await WaitRealSeconds{std::max(0.0, std::min(nextBeat, deadAt) - now)};
    }
}

void SocketHandler::everyFrame() {
    GS* gs = GS::Inst;
    if (!gs || isBlocked) return;
    if (gs->session().linkDown() && !gs->session().reconnecting()) {
        gs->session().setReconnecting(true);
        gs->session().setReloginSent(false);
        Engine::get().stop(this, "reconnect");
        Engine::get().start(this, reconnect(), "reconnect");
    }
}

// The client re-opens a dropped link by itself with a capped, jittered back-off;
// opening it here as well would skip that back-off. The link's own "open" logs
// in at once (onLinkUp); this round only covers a link that came up before the
// routine started, and a client that was closed.
Routine SocketHandler::reconnect() {
    for (;;) {
        GS* gs = GS::Inst;
        if (gs && socket->isConnected()) {
            gs->session().setReloginSent(true);
            ReLogin();
            co_return;
        }
        if (socket->isClosed()) Connect();
        co_await WaitRealSeconds{1};
    }
}

void SocketHandler::ReLogin() {
    qCInfo(lcServer) << "==============>ReLogin";
    GS* gs = GS::Inst;
    if (!gs) return;
    if (gs->session().state() != UIState::Login) {
        if (claimLogin()) {
            CoreEvents::reloginNeeded()();
            return;
        }
        // This link's login is already out; its reply clears the flags, or did
        // so before this routine came round.
        if (!gs->session().linkDown()) {
            gs->session().setReconnecting(false);
            gs->session().setReloginSent(false);
        }
        return;
    }
    gs->session().setReconnecting(false);
    gs->session().setLinkDown(false);
    gs->session().setReloginSent(false);
}
