#include "core/GS.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QStandardPaths>

#include "platform/Engine.h"
#include "platform/Prefs.h"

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
Event<GameLanguage>& GS::OnUpdateLangauge() {
    static Event<GameLanguage> e;
    return e;
}

GS::GS(QObject* parent) : QObject(parent) {
    Inst = this;
    auto& p = Prefs::get();
    session = GameSession(p.getInt("session", 0));
    _myDetail = PlayerDetail();
    tableList.clear();
    myGotiColor = p.getInt("gotiColor", 0);
    isSound = p.getInt("sound", 1) == 1;
    isMusic = p.getInt("music", 1) == 1;
    isVibrate = p.getInt("vibrate", 1) == 1;
    GameIconPath = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath("icon.png");
}

GS::~GS() = default;

void GS::setPlatformReachability(std::optional<bool> forced) { forcedReachability() = forced; }

bool GS::internetAvail() const {
    if (forcedReachability()) return *forcedReachability();
    if (auto* ni = QNetworkInformation::instance())
        return ni->reachability() != QNetworkInformation::Reachability::Disconnected;
    return true;
}

void GS::onPauseResumeQuit() {
    auto& p = Prefs::get();
    p.setInt("sound", isSound ? 1 : 0);
    p.setInt("music", isMusic ? 1 : 0);
    p.setInt("vibrate", isVibrate ? 1 : 0);
    p.setInt("gotiColor", myGotiColor);
    p.save();
}

void GS::CopyToClipboard(const QString& str) {
    if (auto* cb = QGuiApplication::clipboard()) cb->setText(str);
}
