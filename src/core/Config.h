#pragma once
// The server configuration document, fetched once at start.
#include <QString>
#include <vector>
#include "platform/Json.h"

struct Game {
    QString _id;
    QString Gamename;
    QString Status;
    std::vector<double> BetValues;
    Game() = default;
    explicit Game(const Json& obj);
};

struct TableCatagory {
    QString name;
    std::vector<double> bvList;
};

struct TableDetail {
    QString _id;
    double tblBootedAmount = 0;
    double ms = 0;
    int modeType = 4;
    TableDetail() = default;
    explicit TableDetail(const Json& obj);
};

struct Config {
    QString host_local, host_live, host_dev;
    QString port;
    QString proto = "http";
    int STT = 30;
    bool FRONTEND_LOG = false;
    int RST = 0;
    double AV = 0, IV = 0;
    bool avfd = false, ivfd = false;
    double commissionPer = 0;
    int NRT = 10;
    int rmvReq = 10;
    int SWT = 0;
    int TimerBonusTime = 0;
    QString MORE_GAME_URL;
    QString OFFER_URL;
    std::vector<qint64> prize;
    std::vector<Game> gameList;
    int referralBonus = 1;
    bool IS_DEV_MODE = false;
    QString fb, insta, x, yt;
    QString tutorialUrl;
    QString shareLink;

    Config() = default;
    // `defaultShareLink` is the build's value used when "shareLink" is missing.
    Config(const Json& obj, const QString& defaultShareLink);

    // Wager categories in their fixed order, when the document has "wager".
    static std::vector<TableCatagory> wagerCategories(const Json& obj);

    // ws:// for "http", wss:// otherwise.
    QString socketUrl(int server) const;
    // The forced-update gate: av above the app version and avfd set.
    bool updateForced(const QString& appVersion) const;
    // Numeric component comparison: "1.10" > "1.9"; "1.5" == "1.50". <0, 0, >0.
    static int compareVersions(const QString& a, const QString& b);
};
