#include "core/GS.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

#include "core/CoreEvents.h"
#include "core/Format.h"
#include "core/SocketHandler.h"
#include "platform/AppSettings.h"
#include "platform/DeviceInfo.h"
#include "platform/Engine.h"
#include "platform/HttpClient.h"
#include "platform/Prefs.h"
#include "platform/Reachability.h"

#include <QDebug>
#include <QImage>

namespace {
std::optional<bool>& forcedReachability() {
    static std::optional<bool> v;
    return v;
}
}  // namespace

Event<const Json&>& GS::OnSocketResponse() {
    static Event<const Json&> e;
    return e;
}
Event<const QString&>& GS::OnOpenUI() {
    static Event<const QString&> e;
    return e;
}
Event<bool>& GS::OnApplicationPause() {
    static Event<bool> e;
    return e;
}
Event<GameLanguage>& GS::onLanguageChanged() {
    static Event<GameLanguage> e;
    return e;
}

GS::GS(QObject* parent) : QObject(parent) {
    Inst = this;
    auto& p = Prefs::get();
    session_.setLoginKind(GameSession(p.getInt("session", 0)));
    session_.setPawnColor(p.getInt("gotiColor", 0));
    settings_.setSound(p.getInt("sound", 1) == 1);
    settings_.setMusic(p.getInt("music", 1) == 1);
    settings_.setVibration(p.getInt("vibrate", 1) == 1);
    iconPath_ = QDir(DeviceInfo::temporaryCachePath()).filePath("icon.png");
    AssignGameLanguage();
    OnSocketResponse().connect(this, [this](const Json& msg) { SocketHandler_OnSocketResponse(msg); });
    // Where a network back end answers, it is loaded now, so it knows the state before it is asked.
    platformReachability();
}

GS::~GS() = default;

void GS::setPlatformReachability(std::optional<bool> forced) { forcedReachability() = forced; }

std::optional<bool> GS::platformReachability() {
    if (forcedReachability()) return forcedReachability();
    return Reachability::platform();
}

bool GS::networkReachable() const { return reachableFrom(platformReachability(), isReachable); }

void GS::onPauseResumeQuit() {
    auto& p = Prefs::get();
    p.setInt("sound", settings_.sound() ? 1 : 0);
    p.setInt("music", settings_.music() ? 1 : 0);
    p.setInt("vibrate", settings_.vibration() ? 1 : 0);
    p.setInt("gotiColor", session_.pawnColor());
    p.save();
}

void GS::CopyToClipboard(const QString& str) {
    if (auto* cb = QGuiApplication::clipboard()) cb->setText(str);
    ShowToastMsg(tr("Copied Success"), 2);
}

// ------------------------------------------------------------ requests
void GS::SocketHandler_OnSocketEmit(const QString& EN, const Json& obj) {
    Json env = Json::object();
    env["en"] = ss(EN);
    env["did"] = ss(DeviceInfo::deviceUniqueIdentifier());
    env["token"] = ss(session_.token());
    env["data"] = obj;
    if (SocketHandler::Inst) SocketHandler::Inst->SendData(env);
}

void GS::RetriveLudoKingRules() {
    if (ludoKing_create_challenge.isEmpty()) SocketHandler_OnSocketEmit("getLudoKingRules", Json::array());
}

// ------------------------------------------------------------ first frame and probe
const QString& GS::shareIconFile() {
    if (shareIconWritten_) return iconPath_;
    QImage icon(":/ui/icon.png");
    if (icon.isNull()) icon = QImage(":/ui/icon.svg");
    shareIconWritten_ = !icon.isNull() && icon.save(iconPath_, "PNG");
    if (!shareIconWritten_) qWarning() << "app icon not written to" << iconPath_;
    return iconPath_;
}

void GS::firstFrame() { Engine::get().start(this, probe(), "reachability"); }

double GS::probeDelay(int round, double unit) {
    // 5 s, doubling to a minute, each drawn 0.8 to 1.2 times so that clients
    // that lost the server together do not probe together.
    const double base = std::min(60.0, 5.0 * std::ldexp(1.0, std::clamp(round, 0, 8)));
    return base * (0.8 + 0.4 * std::clamp(unit, 0.0, 1.0));
}

// The probe is a hint for the network-lost overlay's text, never a gate. It
// asks only what nobody else answers: while the link is up it proves the way
// out, and while the platform sees a route the link's own tries are enough (an
// HTTP fetch is up to three connections). It checks a "no network" verdict
// (a host may reach its server through a specific route only), backing off
// like the link does.
Routine GS::probe() {
    for (int round = 0;;) {
        const auto platform = platformReachability();
        if (platform) isReachable = *platform;
        if ((SocketHandler::Inst && SocketHandler::Inst->isSocketConnected()) || platform.value_or(false)) {
            isReachable = true;
            round = 0;
            co_await WaitRealSeconds{5};
            continue;
        }
        if (build_.internetCheckUrl.isEmpty()) {
            co_await WaitRealSeconds{5};
            continue;
        }
        auto done = std::make_shared<std::optional<bool>>();
        HttpClient::get().getText(
            this, build_.internetCheckUrl, [done](const HttpResult& r) { *done = r.ok; }, 10);
        auto* answer = done.get();
        co_await WaitUntil{[answer] { return answer->has_value(); }};
        isReachable = **done;
        // Jitter from the system's source: the dice's seeded one stays untouched.
        co_await WaitRealSeconds{probeDelay(round++, QRandomGenerator::global()->generateDouble())};
    }
}

// ------------------------------------------------------------ daily bonus
QString GS::bonusWaitText(double seconds) {
    return tr("Your Bonus Will Available After\n%1").arg(Format::timeSpan(seconds));
}

void GS::startDayBonusTimer() {
    Engine::get().cancelInvoke(this, "updateTimeTxt");
    if (session_.bonusWait() > 0) dayBonusStep();
}

void GS::dayBonusStep() {
    // The daily-bonus screen shows the remaining time while it is open.
    CoreEvents::dayBonusMessage()(bonusWaitText(session_.bonusWait()), false);
    session_.setBonusWait(session_.bonusWait() - 1);
    if (session_.bonusWait() > 0 && !session_.bonusDue())
        Engine::get().invoke(this, "updateTimeTxt", 1.0, [this] { dayBonusStep(); });
    if (session_.bonusWait() <= 0) session_.setBonusDue(true);
    if (session_.bonusDue()) {
        Engine::get().cancelInvoke(this, "updateTimeTxt");
        CoreEvents::dayBonusMessage()(tr("Your Daily Spin Ready. Please Tap On Spin And Collect Bonus"), true);
    }
}

QString GS::getShareRateUrl() const {
    // Offline, or before the configuration arrives, shares carry the build's own link.
    if (config_ && !config_->shareLink.isEmpty()) return config_->shareLink;
    return AppSettings::current().shareLink;
}

namespace {
// Counts a label up or down, one step a frame; the label's owner ends it.
Routine chipsAnimation(QPointer<QLabel> txt, double duration, double from, double to) {
    double t = 0;
    while (t < duration) {
        co_await NextFrame{};
        if (!txt) co_return;
        t += Engine::get().deltaTime();
        const double k = std::min(1.0, t / duration);
        txt->setText(QString::number(qint64(from + (to - from) * k)));
    }
    if (txt) txt->setText(QString::number(qint64(to)));
}
}  // namespace

void GS::ChipsAnimation(QLabel* txt, double duration, double _from, double _to) {
    if (!txt) return;
    Engine::get().start(txt, chipsAnimation(txt, duration, _from, _to), "ChipsAnimation");
}
