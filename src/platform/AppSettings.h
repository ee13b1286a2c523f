#pragma once
// Values fixed when the app is built: read from a settings file named by
// `--settings PATH` or KESTROW_SETTINGS. No key has a default in code.
//
// Keys (all required): "server" ("Local", "Dev" or "Live"), "versionUrls" and
// "uploadImgpaths" (three addresses each, in that order), "isEncrypt",
// "isDebugLog" (booleans), "EncKeyString" (16, 24 or 32 characters),
// "EncIvString" (16 characters), "internetCheckUrl", "shareLink", "shareTxt",
// "appVersion". See settings/kestrow.example.json.
// Optional: "supportMail", "supportPhone", "supportMessenger" (the support
// contacts; a contact left out is not offered); the ad units "adUnitIds" and
// "testAdUnitIds" (objects with "appOpen", "banner", "interstitial",
// "rewarded"), "isTesting" (boolean: the test units, and requests carrying
// "testAdKeyword" (text) and "testAdExtras" (an object of texts)). A unit left
// out is never requested.
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

struct AdUnits {
    QString appOpen, banner, interstitial, rewarded;
};

struct AppSettings {
    int server = 0;
    QStringList versionUrls;
    QStringList uploadImgpaths;
    bool isEncrypt = false;
    bool isDebugLog = false;
    QString EncKeyString;
    QString EncIvString;
    QString internetCheckUrl;
    QString shareLink;
    QString shareTxt;
    QString appVersion;
    QString supportMail, supportPhone, supportMessenger;
    bool isTesting = false;
    AdUnits adUnitIds, testAdUnitIds;
    QString testAdKeyword;
    std::vector<std::pair<QString, QString>> testAdExtras;

    // Reads the file; on failure `error` names the file and the problem.
    static std::optional<AppSettings> load(const QString& path, QString* error);
    // The path from the command line (--settings PATH) or the environment.
    static QString pathFrom(const QStringList& args);

    static const AppSettings& current();
    static void setCurrent(const AppSettings& s);
};
