#pragma once
// Values fixed when the app is built: read from a settings file (see locate()).
// No key has a default in code.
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
    // Where the settings come from, first found: --settings FILE, KESTROW_SETTINGS,
    // settings.json in the user's configuration folder, then in the system ones
    // (~/.config/kestrow/kestrow, then /etc/xdg/kestrow/kestrow), then the example
    // installed with the program.
    enum class Source { CommandLine, Environment, User, System, Example, None };
    struct Places {
        QStringList configDirs;  // the user's first
        QStringList examples;  // installed example files, most specific first
        static Places standard();
    };
    struct Located {
        QString path;
        Source source = Source::None;
    };
    static Located locate(const QString& fromCommandLine, const Places& places = Places::standard());
    static QString sourceName(Source s);
    // The address of the server the settings point at (the host of its configuration address).
    QString serverAddress() const;

    static const AppSettings& current();
    static void setCurrent(const AppSettings& s);
};
