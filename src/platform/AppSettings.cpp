/*
 * Finds, reads and checks the settings file and holds the values in use. The steps are separate:
 * locate() picks a path, load() turns it into a checked AppSettings or an error text, and
 * setCurrent() publishes the result for current(). load() does not publish by itself, so until
 * setCurrent() is called current() returns an object with the defaults of the struct.
 */
#include "platform/AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include "platform/Json.h"

namespace {
// Built on first use, so it is ready even for code that runs during static initialisation.
// setCurrent() assigns into this same object, so a reference taken earlier from current() sees the
// new values. There is no lock around it.
AppSettings& slot() {
    static AppSettings s;
    return s;
}
}  // namespace

const AppSettings& AppSettings::current() { return slot(); }
void AppSettings::setCurrent(const AppSettings& s) { slot() = s; }

AppSettings::Places AppSettings::Places::standard() {
    Places p;
    // Qt lists the user's writable folder first, and locate() relies on that to tell User from
    // System.
    p.configDirs = QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation);
    // Beside an installed program first (any prefix), then the system's data folders.
    const QString name = QStringLiteral("kestrow/kestrow.example.json");
    // applicationDirPath() needs an application object. A program in /opt/app/bin gets
    // /opt/app/bin/../share/ plus the name.
    if (QCoreApplication::instance())
        p.examples << QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../share/" + name);
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        p.examples << QDir(dir).filePath(name);
    return p;
}

AppSettings::Located AppSettings::locate(const QString& fromCommandLine, const Places& places) {
    // A path named explicitly, here or in the environment, is returned without checking that it
    // exists. A mistyped one then fails in load() with its name instead of silently giving way to
    // another file.
    if (!fromCommandLine.isEmpty()) return {fromCommandLine, Source::CommandLine};
    const QString env = qEnvironmentVariable("KESTROW_SETTINGS");
    if (!env.isEmpty()) return {env, Source::Environment};
    for (int i = 0; i < places.configDirs.size(); ++i) {
        const QString f = QDir(places.configDirs[i]).filePath("settings.json");
        // isFile() passes over a folder that happens to have this name.
        if (QFileInfo(f).isFile()) return {f, i == 0 ? Source::User : Source::System};
    }
    // The canonical path removes the "../" from the entry beside the program and resolves symbolic
    // links.
    for (const QString& f : places.examples)
        if (QFileInfo(f).isFile()) return {QFileInfo(f).canonicalFilePath(), Source::Example};
    // An empty path with Source::None; load() answers it with a hint on where to put a file.
    return {};
}

QString AppSettings::sourceName(Source s) {
    switch (s) {
        case Source::CommandLine:
            return QStringLiteral("--settings");
        case Source::Environment:
            return QStringLiteral("KESTROW_SETTINGS");
        case Source::User:
            return QStringLiteral("the user's settings");
        case Source::System:
            return QStringLiteral("the system's settings");
        case Source::Example:
            return QStringLiteral("the installed example settings");
        case Source::None:
            break;
    }
    return QStringLiteral("no settings");
}

QString AppSettings::serverAddress() const {
    // An index outside the list gives an empty text, which is then returned as it is.
    const QString url = server >= 0 && server < versionUrls.size() ? versionUrls[server] : QString();
    const QUrl u(url);
    if (!u.isValid() || u.host().isEmpty()) return url;
    // port() is -1 when the address names none, and then the host stands alone. With port 8080 the
    // result is the host followed by ":8080". Text without a recognisable host was already
    // returned unchanged above.
    return u.port() > 0 ? u.host() + ":" + QString::number(u.port()) : u.host();
}

namespace {
// The keys every settings file has; returns the names of those missing or of the wrong type.
QString readRequired(const Json& doc, AppSettings& s, QString& server) {
    // Names are gathered instead of stopping at the first problem, so one message can list them
    // together, as in "server, shareTxt". A failed key leaves its field untouched.
    QString missing;
    auto text = [&](const char* key, QString& out) {
        auto it = doc.find(key);
        if (it == doc.end() || !it->is_string()) {
            missing += QString(missing.isEmpty() ? "" : ", ") + key;
            return;
        }
        out = qs(it->get<std::string>());
    };
    auto flag = [&](const char* key, bool& out) {
        auto it = doc.find(key);
        if (it == doc.end() || !it->is_boolean()) {
            missing += QString(missing.isEmpty() ? "" : ", ") + key;
            return;
        }
        out = it->get<bool>();
    };
    // The list must have exactly three entries because `server` is used as an index into it. An
    // entry that is not text becomes an empty string, so the ones after it keep their positions.
    // Entries are appended, so `out` has to start empty.
    auto three = [&](const char* key, QStringList& out) {
        auto it = doc.find(key);
        if (it == doc.end() || !it->is_array() || it->size() != 3) {
            missing += QString(missing.isEmpty() ? "" : ", ") + key + " (three addresses)";
            return;
        }
        for (const auto& v : *it) out << (v.is_string() ? qs(v.get<std::string>()) : QString());
    };
    // Kept as a word here; load() turns it into the index.
    text("server", server);
    three("versionUrls", s.versionUrls);
    three("uploadImgpaths", s.uploadImgpaths);
    flag("isEncrypt", s.isEncrypt);
    flag("isDebugLog", s.isDebugLog);
    text("EncKeyString", s.EncKeyString);
    text("EncIvString", s.EncIvString);
    text("internetCheckUrl", s.internetCheckUrl);
    text("shareLink", s.shareLink);
    text("shareTxt", s.shareTxt);
    text("appVersion", s.appVersion);
    return missing;
}

// The optional keys: support contacts, ad units and the test request, each bounded;
// a wrong type is left out with the rest kept.
void readOptional(const Json& doc, AppSettings& s) {
    for (auto [key, out] : {std::pair{"supportMail", &s.supportMail}, std::pair{"supportPhone", &s.supportPhone},
                            std::pair{"supportMessenger", &s.supportMessenger}}) {
        auto it = doc.find(key);
        // A contact that is absent or not text leaves the field empty, and longer text is cut to
        // 200 characters.
        if (it != doc.end() && it->is_string()) *out = qs(it->get<std::string>()).left(200);
    }
    constexpr int kMaxAdText = 120;
    // Text is cut to 120 characters, and another type gives an empty string instead of an error.
    const auto adText = [](const Json& v) {
        return v.is_string() ? qs(v.get<std::string>()).left(kMaxAdText) : QString();
    };
    for (auto [key, out] : {std::pair{"adUnitIds", &s.adUnitIds}, std::pair{"testAdUnitIds", &s.testAdUnitIds}}) {
        auto it = doc.find(key);
        if (it == doc.end() || !it->is_object()) continue;
        // Units are looked up one by one, so a missing or wrong-typed unit does not affect its
        // neighbours.
        for (auto [kind, unit] : {std::pair{"appOpen", &out->appOpen}, std::pair{"banner", &out->banner},
                                  std::pair{"interstitial", &out->interstitial}, std::pair{"rewarded", &out->rewarded}})
            if (auto u = it->find(kind); u != it->end()) *unit = adText(*u);
    }
    if (auto it = doc.find("isTesting"); it != doc.end() && it->is_boolean()) s.isTesting = it->get<bool>();
    if (auto it = doc.find("testAdKeyword"); it != doc.end()) s.testAdKeyword = adText(*it);
    if (auto it = doc.find("testAdExtras"); it != doc.end() && it->is_object()) {
        constexpr size_t kMaxExtras = 8;
        // The limit counts stored entries. Values that are not text are skipped and use up none of
        // the eight places, and keys are cut like the values.
        for (auto e = it->begin(); e != it->end() && s.testAdExtras.size() < kMaxExtras; ++e)
            if (e->is_string()) s.testAdExtras.emplace_back(qs(e.key()).left(kMaxAdText), adText(*e));
    }
}
}  // namespace

std::optional<AppSettings> AppSettings::load(const QString& path, QString* error) {
    // `error` may be null when the caller only needs to know whether loading worked.
    auto failWith = [&](const QString& why) -> std::optional<AppSettings> {
        if (error) *error = QStringLiteral("settings file %1: %2").arg(path.isEmpty() ? "(none)" : path, why);
        return std::nullopt;
    };
    if (path.isEmpty())
        return failWith("no settings file found (give --settings FILE or KESTROW_SETTINGS, or put settings.json in " +
                        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + ")");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return failWith("cannot be read: " + f.errorString());
    const Json doc = parseJson(f.readAll().toStdString());
    // Text that is not valid JSON comes back as a discarded value, so bad syntax and a top-level
    // array end in the same message.
    if (doc.is_discarded() || !doc.is_object()) return failWith("is not a JSON object");

    AppSettings s;
    QString server;
    const QString missing = readRequired(doc, s, server);
    readOptional(doc, s);
    if (!missing.isEmpty()) return failWith("missing or wrong-typed keys: " + missing);

    const QStringList servers{"Local", "Dev", "Live"};
    // The position in this list is the index into versionUrls: "Live" gives 2. The match is
    // case-sensitive, so "live" gives -1 and is refused below.
    s.server = int(servers.indexOf(server));
    if (s.server < 0) return failWith("\"server\" must be Local, Dev or Live");
    // These are the lengths the AES code accepts, checked here so that a bad key shows up at load
    // time and not at the first message. With encryption off, both texts must still be present but
    // may have any length.
    const int k = int(s.EncKeyString.size());
    if (s.isEncrypt && (k != 16 && k != 24 && k != 32))
        return failWith("\"EncKeyString\" must have 16, 24 or 32 characters");
    if (s.isEncrypt && s.EncIvString.size() != 16) return failWith("\"EncIvString\" must have 16 characters");
    return s;
}
