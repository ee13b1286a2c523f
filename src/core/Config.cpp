#include "core/Config.h"

#include <QStringList>

#include "core/GS.h"

namespace {
std::vector<double> numberList(const Json& obj, const char* key) {
    std::vector<double> out;
    if (!obj.is_object()) return out;
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_array()) return out;
    for (const auto& item : *it) out.push_back(GS::parseNumberText(GS::jsonText(item)));
    return out;
}
}  // namespace

Game::Game(const Json& obj) {
    _id = GS::STRING_ParseAndGetValue(obj, "_id", "");
    Gamename = GS::STRING_ParseAndGetValue(obj, "Gamename", "");
    if (Gamename == "teenpatti") Gamename = "classic";
    Status = GS::STRING_ParseAndGetValue(obj, "Status", "");
    BetValues = numberList(obj, "WAGER");
}

TableDetail::TableDetail(const Json& obj) {
    _id = GS::STRING_ParseAndGetValue(obj, "_id", "");
    ms = GS::DOUBLE_ParseAndGetValue(obj, "ms", 0);
    tblBootedAmount = GS::DOUBLE_ParseAndGetValue(obj, "tblBootedAmount", 0);
    modeType = 0;
}

Config::Config(const Json& obj, const QString& defaultShareLink) {
    host_local = GS::STRING_ParseAndGetValue(obj, "host_local", "");
    host_live = GS::STRING_ParseAndGetValue(obj, "host_live", "");
    host_dev = GS::STRING_ParseAndGetValue(obj, "host_dev", "");
    port = GS::STRING_ParseAndGetValue(obj, "port", "");
    proto = GS::STRING_ParseAndGetValue(obj, "proto", "http");
    STT = GS::INT_ParseAndGetValue(obj, "STT", 30);
    FRONTEND_LOG = GS::INT_ParseAndGetValue(obj, "FRONTEND_LOG", 0) == 1;
    AV = GS::DOUBLE_ParseAndGetValue(obj, "av", 0);
    IV = GS::DOUBLE_ParseAndGetValue(obj, "iv", 0);
    avfd = GS::BOOL_ParseAndGetValue(obj, "avfd", false);
    ivfd = GS::BOOL_ParseAndGetValue(obj, "ivfd", false);
    commissionPer = GS::DOUBLE_ParseAndGetValue(obj, "commissionPer", 0);
    NRT = GS::INT_ParseAndGetValue(obj, "NRT", 10);
    rmvReq = GS::INT_ParseAndGetValue(obj, "rmvReq", 10);
    SWT = GS::INT_ParseAndGetValue(obj, "SWT", 0);
    TimerBonusTime = GS::INT_ParseAndGetValue(obj, "TimerBonusTime", 0);
    MORE_GAME_URL = GS::STRING_ParseAndGetValue(obj, "MORE_GAME_URL", "");
    if (obj.is_object()) {
        if (auto it = obj.find("DAILY_BONUS"); it != obj.end() && it->is_array())
            for (const auto& item : *it) prize.push_back(GS::parseInt64Text(GS::jsonText(item)));
        if (auto it = obj.find("gameList"); it != obj.end() && it->is_array())
            for (const auto& item : *it) gameList.emplace_back(item);
        if (auto it = obj.find("findUsOn"); it != obj.end()) {
            fb = GS::STRING_ParseAndGetValue(*it, "fb", "");
            insta = GS::STRING_ParseAndGetValue(*it, "insta", "");
            x = GS::STRING_ParseAndGetValue(*it, "x", "");
            yt = GS::STRING_ParseAndGetValue(*it, "yt", "");
        }
    }
    referralBonus = GS::INT_ParseAndGetValue(obj, "referralBonus", 1);
    IS_DEV_MODE = GS::BOOL_ParseAndGetValue(obj, "IS_DEV_MODE", false);
    tutorialUrl = GS::STRING_ParseAndGetValue(obj, "tutorialUrl", "");
    shareLink = GS::STRING_ParseAndGetValue(obj, "shareLink", defaultShareLink);
}

std::vector<TableCatagory> Config::wagerCategories(const Json& obj) {
    std::vector<TableCatagory> out;
    const Json* wager = nullptr;
    if (obj.is_object())
        if (auto it = obj.find("wager"); it != obj.end()) wager = &*it;
    if (!wager) return out;
    for (const char* key : {"one_goti", "two_goti", "three_goti", "foure_goti", "time_based", "score_based"})
        out.push_back({key, numberList(*wager, key)});
    return out;
}

QString Config::socketUrl(int server) const {
    const QString host = server == int(ChooseSERVER::Live)  ? host_live
                         : server == int(ChooseSERVER::Dev) ? host_dev
                                                            : host_local;
    return (proto == "http" ? "ws://" : "wss://") + host + ":" + port + "/socket.io/?EIO=4&transport=websocket";
}

int Config::compareVersions(const QString& a, const QString& b) {
    const QStringList pa = a.trimmed().split('.'), pb = b.trimmed().split('.');
    const int n = std::max(pa.size(), pb.size());
    for (int i = 0; i < n; ++i) {
        const qint64 x = i < pa.size() ? pa[i].toLongLong() : 0;
        const qint64 y = i < pb.size() ? pb[i].toLongLong() : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

bool Config::updateForced(const QString& appVersion) const {
    if (!avfd) return false;
    // A plain decimal app version compares as a number in one precision, so an
    // "av" equal to it never forces the notice.
    bool ok = false;
    const double mine = appVersion.trimmed().toDouble(&ok);
    if (ok) return AV > mine;
    return compareVersions(GS::FormatNumber(AV), appVersion) > 0;
}
