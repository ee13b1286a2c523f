#pragma once
// The real client program started against the test peer as a separate process,
// with its own settings file and a remembered guest sign-in, so it goes
// straight to the dashboard; and the empty Qt program beside it.
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

#include "Child.h"
#include "Peer.h"
#include "platform/DeviceInfo.h"
#include "platform/Prefs.h"

namespace bench {

inline Json envelope(const std::string& en, const Json& data) {
    return Json{{"en", en}, {"game", "ludo"}, {"status", "success"}, {"data", data}};
}

struct ClientRun {
    QTemporaryDir dir;
    Peer& peer;
    std::unique_ptr<Child> child;

    explicit ClientRun(Peer& p) : peer(p) {
        peer.setConfig({{"host_local", "127.0.0.1"}, {"port", std::to_string(peer.port())}, {"proto", "http"}});
        peer.script("GAME_LOGIN",
                    Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"tok-b","data":{"_id":"u77",
                        "userName":"Asha","mobile":"9876543210","chips":1000,"diamond":1,"tbid":""}})"));
    }
    // Starts the program; `sound` false runs it as the tests do, without audio output.
    bool start(bool sound) {
        const std::string cfg = peer.configUrl().toStdString();
        const Json settings{{"server", "Local"},
                            {"versionUrls", {cfg, cfg, cfg}},
                            {"uploadImgpaths", {cfg, cfg, cfg}},
                            {"isEncrypt", false},
                            {"isDebugLog", false},
                            {"EncKeyString", "0123456789abcdef0123456789abcdef"},
                            {"EncIvString", "fedcba9876543210"},
                            {"internetCheckUrl", cfg},
                            {"shareLink", "https://kestrow.example/"},
                            {"shareTxt", "Play Ludo with me"},
                            {"appVersion", "1.5"}};
        QFile f(dir.filePath("settings.json"));
        if (!f.open(QIODevice::WriteOnly)) return false;
        f.write(QByteArray::fromStdString(settings.dump()));
        f.close();
        // The program keeps its preferences under its data folder: remember a guest there.
        const QString data = dir.filePath("data");
        qputenv("XDG_DATA_HOME", data.toUtf8());
        QCoreApplication::setOrganizationName(DeviceInfo::productName());
        QCoreApplication::setApplicationName(DeviceInfo::productName());
        {
            auto prefs = Prefs::settingsFile(QDir(DeviceInfo::persistentDataPath()).filePath("preferences.ini"));
            prefs->setInt("session", 1);
            prefs->setString("mobile", "9876543210");
            prefs->save();
        }
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", data);
        env.insert("XDG_CACHE_HOME", dir.filePath("cache"));
        env.insert("KESTROW_SETTINGS", f.fileName());
        if (!sound) env.insert("KESTROW_NO_AUDIO", "1");
        child = std::make_unique<Child>(QStringLiteral(KESTROW_PROGRAM), QStringList{}, env);
        return child->running();
    }
    // Signed in: the login was answered, then the dashboard settles.
    bool signedIn(double timeout = 20) {
        pump(timeout, [&] { return !peer.receivedEvents("req", "GAME_LOGIN").empty(); });
        return !peer.receivedEvents("req", "GAME_LOGIN").empty();
    }
    void push(const std::string& en, const Json& data) { peer.push(envelope(en, data)); }

    // Seated at a 4-seat table in play, the local player on seat 1 and the
    // opponent on seat 0 to move with `turnSeconds` on its clock.
    void seatAtFourSeatTable(double turnSeconds) {
        Json pi = Json::array();
        const char* names[] = {"Ravi", "Asha", "Meena", "Kabir"};
        const char* ids[] = {"o0", "u77", "o2", "o3"};
        for (int si = 0; si < 4; ++si)
            pi.push_back(
                {{"_id", ids[si]}, {"si", si}, {"name", names[si]}, {"chips", 1000}, {"dvp", {0, -1, -1, -1}}});
        push("GT", {{"_id", "t4"},
                    {"ms", 4},
                    {"bv", 10},
                    {"pv", 40},
                    {"userTurnTimer", turnSeconds},
                    {"gameMode", "classic"},
                    {"pi", pi},
                    {"tst", "RoundStarted"},
                    {"Timer", turnSeconds},
                    {"tos", 0},
                    {"qId", "G-B"}});
    }
};

// The same figures for the empty program, started the same way.
inline std::unique_ptr<Child> startEmpty() {
    auto env = QProcessEnvironment::systemEnvironment();
    return std::make_unique<Child>(QStringLiteral(KESTROW_EMPTY_PROGRAM), QStringList{}, env);
}

}  // namespace bench
