/*
 * Turns the configuration document into typed fields, giving each scalar a fallback when its key
 * is missing, and builds one Game per "gameList" item. The wager categories are read separately,
 * by a static method that needs no Config. The remaining methods work on the parsed values: one
 * picks a host and builds the socket address, and the others decide whether the app version is too
 * old.
 */
#include "core/Config.h"

#include <QStringList>

#include "core/Format.h"
#include "core/GS.h"
#include "core/Read.h"

namespace {
// A non-object, a missing key or a value that is not an array gives an empty list. Otherwise there
// is one number per item, in the document's order.
std::vector<double> numberList(const Json& obj, const char* key) {
    std::vector<double> out;
    if (!obj.is_object()) return out;
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_array()) return out;
    for (const auto& item : *it) out.push_back(Read::parseNumber(Read::valueText(item)));
    return out;
}
}  // namespace

Game::Game(const Json& obj) {
    _id = Read::text(obj, "_id", "");
    Gamename = Read::text(obj, "Gamename", "");
    if (Gamename == "teenpatti") Gamename = "classic";
    Status = Read::text(obj, "Status", "");
    BetValues = numberList(obj, "WAGER");
}

TableDetail::TableDetail(const Json& obj) {
    _id = Read::text(obj, "_id", "");
    ms = Read::number(obj, "ms", 0);
    tblBootedAmount = Read::number(obj, "tblBootedAmount", 0);
    // A table read from a document gets mode 0, while a default-constructed one keeps the 4 set in
    // the struct.
    modeType = 0;
}

Config::Config(const Json& obj, const QString& defaultShareLink) {
    host_local = Read::text(obj, "host_local", "");
    host_live = Read::text(obj, "host_live", "");
    host_dev = Read::text(obj, "host_dev", "");
    port = Read::text(obj, "port", "");
    proto = Read::text(obj, "proto", "http");
    STT = Read::integer(obj, "STT", 30);
    FRONTEND_LOG = Read::integer(obj, "FRONTEND_LOG", 0) == 1;
    AV = Read::number(obj, "av", 0);
    IV = Read::number(obj, "iv", 0);
    avfd = Read::flag(obj, "avfd", false);
    ivfd = Read::flag(obj, "ivfd", false);
    commissionPer = Read::number(obj, "commissionPer", 0);
    NRT = Read::integer(obj, "NRT", 10);
    rmvReq = Read::integer(obj, "rmvReq", 10);
    SWT = Read::integer(obj, "SWT", 0);
    TimerBonusTime = Read::integer(obj, "TimerBonusTime", 0);
    MORE_GAME_URL = Read::text(obj, "MORE_GAME_URL", "");
    if (obj.is_object()) {
        if (auto it = obj.find("DAILY_BONUS"); it != obj.end() && it->is_array())
            for (const auto& item : *it) prize.push_back(Read::parseWhole(Read::valueText(item)));
        if (auto it = obj.find("gameList"); it != obj.end() && it->is_array())
            for (const auto& item : *it) gameList.emplace_back(item);
        if (auto it = obj.find("findUsOn"); it != obj.end()) {
            fb = Read::text(*it, "fb", "");
            insta = Read::text(*it, "insta", "");
            x = Read::text(*it, "x", "");
            yt = Read::text(*it, "yt", "");
        }
    }
    referralBonus = Read::integer(obj, "referralBonus", 1);
    IS_DEV_MODE = Read::flag(obj, "IS_DEV_MODE", false);
    tutorialUrl = Read::text(obj, "tutorialUrl", "");
    shareLink = Read::text(obj, "shareLink", defaultShareLink);
}

std::vector<TableCatagory> Config::wagerCategories(const Json& obj) {
    std::vector<TableCatagory> out;
    const Json* wager = nullptr;
    if (obj.is_object())
        if (auto it = obj.find("wager"); it != obj.end()) wager = &*it;
    if (!wager) return out;
    // Once "wager" exists, all six categories are returned; one that is absent from it still gets
    // its entry, with an empty bvList, so positions stay fixed.
    for (const char* key : {"one_goti", "two_goti", "three_goti", "foure_goti", "time_based", "score_based"})
        out.push_back({key, numberList(*wager, key)});
    return out;
}

QString Config::socketUrl(int server) const {
    // Any server number other than Live or Dev falls back to host_local.
    const QString host = server == int(ChooseSERVER::Live)  ? host_live
                         : server == int(ChooseSERVER::Dev) ? host_dev
                                                            : host_local;
    return (proto == "http" ? "ws://" : "wss://") + host + ":" + port + "/socket.io/?EIO=4&transport=websocket";
}

int Config::compareVersions(const QString& a, const QString& b) {
    const QStringList pa = a.trimmed().split('.'), pb = b.trimmed().split('.');
    const int n = std::max(pa.size(), pb.size());
    for (int i = 0; i < n; ++i) {
        // The shorter version is padded with zeros, so "1.2" equals "1.2.0" and is below "1.2.1".
        // A part that is not a whole number also counts as 0, because toLongLong returns 0 on
        // failure.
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
    return compareVersions(Format::number(AV), appVersion) > 0;
}
