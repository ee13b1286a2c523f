#include "platform/AppSettings.h"

#include <QFile>
#include <QProcessEnvironment>

#include "platform/Json.h"

namespace {
AppSettings& slot() {
    static AppSettings s;
    return s;
}
}  // namespace

const AppSettings& AppSettings::current() { return slot(); }
void AppSettings::setCurrent(const AppSettings& s) { slot() = s; }

QString AppSettings::pathFrom(const QStringList& args) {
    for (int i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--settings") return args[i + 1];
    for (const auto& a : args)
        if (a.startsWith("--settings=")) return a.mid(11);
    return qEnvironmentVariable("KESTROW_SETTINGS");
}

std::optional<AppSettings> AppSettings::load(const QString& path, QString* error) {
    auto failWith = [&](const QString& why) -> std::optional<AppSettings> {
        if (error) *error = QStringLiteral("settings file %1: %2").arg(path.isEmpty() ? "(none)" : path, why);
        return std::nullopt;
    };
    if (path.isEmpty()) return failWith("no settings file given (use --settings PATH or KESTROW_SETTINGS)");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return failWith("cannot be read: " + f.errorString());
    const Json doc = parseJson(f.readAll().toStdString());
    if (doc.is_discarded() || !doc.is_object()) return failWith("is not a JSON object");

    AppSettings s;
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
    auto three = [&](const char* key, QStringList& out) {
        auto it = doc.find(key);
        if (it == doc.end() || !it->is_array() || it->size() != 3) {
            missing += QString(missing.isEmpty() ? "" : ", ") + key + " (three addresses)";
            return;
        }
        for (const auto& v : *it) out << (v.is_string() ? qs(v.get<std::string>()) : QString());
    };
    QString server;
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
    for (auto [key, out] : {std::pair{"supportMail", &s.supportMail}, std::pair{"supportPhone", &s.supportPhone},
                            std::pair{"supportMessenger", &s.supportMessenger}}) {
        auto it = doc.find(key);
        if (it != doc.end() && it->is_string()) *out = qs(it->get<std::string>()).left(200);
    }
    // Ad units and the test request: optional, bounded, and a wrong type is left out with the rest kept.
    constexpr int kMaxAdText = 120;
    const auto adText = [](const Json& v) {
        return v.is_string() ? qs(v.get<std::string>()).left(kMaxAdText) : QString();
    };
    for (auto [key, out] : {std::pair{"adUnitIds", &s.adUnitIds}, std::pair{"testAdUnitIds", &s.testAdUnitIds}}) {
        auto it = doc.find(key);
        if (it == doc.end() || !it->is_object()) continue;
        for (auto [kind, unit] : {std::pair{"appOpen", &out->appOpen}, std::pair{"banner", &out->banner},
                                  std::pair{"interstitial", &out->interstitial}, std::pair{"rewarded", &out->rewarded}})
            if (auto u = it->find(kind); u != it->end()) *unit = adText(*u);
    }
    if (auto it = doc.find("isTesting"); it != doc.end() && it->is_boolean()) s.isTesting = it->get<bool>();
    if (auto it = doc.find("testAdKeyword"); it != doc.end()) s.testAdKeyword = adText(*it);
    if (auto it = doc.find("testAdExtras"); it != doc.end() && it->is_object()) {
        constexpr size_t kMaxExtras = 8;
        for (auto e = it->begin(); e != it->end() && s.testAdExtras.size() < kMaxExtras; ++e)
            if (e->is_string()) s.testAdExtras.emplace_back(qs(e.key()).left(kMaxAdText), adText(*e));
    }
    if (!missing.isEmpty()) return failWith("missing or wrong-typed keys: " + missing);

    const QStringList servers{"Local", "Dev", "Live"};
    s.server = int(servers.indexOf(server));
    if (s.server < 0) return failWith("\"server\" must be Local, Dev or Live");
    const int k = int(s.EncKeyString.size());
    if (s.isEncrypt && (k != 16 && k != 24 && k != 32))
        return failWith("\"EncKeyString\" must have 16, 24 or 32 characters");
    if (s.isEncrypt && s.EncIvString.size() != 16) return failWith("\"EncIvString\" must have 16 characters");
    return s;
}
