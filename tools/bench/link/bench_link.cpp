// Link benchmark: "res" frames per second that our Socket.IO client decodes and
// raises, and the CPU time each costs, against the reference JS socket.io-client
// receiving the same stream of varied messages from the same test peer in the same run.
//
//   bench_link [--seconds N] [--rounds R]
//
// The peer floods each client in turn as fast as it reads. Our side runs as the
// program does: the ~60 Hz frame driver delivers queued events on the engine.
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "Peer.h"
#include "TestEnv.h"
#include "platform/Engine.h"
#include "platform/FrameDriver.h"
#include "platform/SocketIOClient.h"

namespace {

struct Result {
    double frames = 0;
    double seconds = 0;
    double cpuSeconds = 0;
    double rate() const { return seconds > 0 ? frames / seconds : 0; }
    double cpuPerFrameUs() const { return frames > 0 ? cpuSeconds / frames * 1e6 : 0; }
};

double cpuNow() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto s = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

double wallNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Messages as a table and the lobby push them, each different from the next:
// event names, numbers, texts and list lengths vary, so no decoder can win by
// reusing the last frame's shape.
Json messages() {
    const char* events[] = {"UTS",
                            "RD",
                            "MUK",
                            "GT",
                            "JT",
                            "UC",
                            "UCash",
                            "getLiveUserCount",
                            "sendMsg",
                            "KUK",
                            "TUT",
                            "userGameHistory",
                            "pushLiveGameRoom",
                            "CBV",
                            "RTS",
                            "leaderBoard",
                            "AD"};
    const char* names[] = {"Aarav",     "Vihaan Kumar", "Diya",  "Ishaan Singh Rathore", "Meera", "अर्जुन", "Kabir",
                           "Zoya Khan", "Rohan",        "ਗੁਰਪ੍ਰੀਤ"};
    Json out = Json::array();
    std::uint32_t seed = 12345;
    auto rnd = [&](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int k = 0; k < 251; ++k) {
        Json data = Json::object();
        data["tbid"] = "6512ab34cd56ef78901" + std::to_string(10000 + rnd(90000));
        data["ti"] = rnd(4);
        const std::uint32_t seats = 1 + rnd(4);
        Json list = Json::array();
        for (std::uint32_t i = 0; i < seats; ++i) {
            Json seat = Json::object();
            seat["si"] = i;
            seat["uid"] = "64f0c2a91e7b3d0012ab" + std::to_string(rnd(100000));
            seat["pn"] = names[rnd(10)];
            if (rnd(2)) seat["pp"] = "https://img.example/u/" + std::to_string(rnd(1000000)) + ".png";
            seat["chips"] = double(rnd(1000000)) / 100.0;
            Json pawns = Json::array();
            for (std::uint32_t j = 0, n = rnd(5); j < n; ++j) pawns.push_back(int(rnd(58)) - 1);
            seat["dvp"] = pawns;
            seat["st"] = rnd(3) == 0 ? "turn" : "wait";
            if (rnd(3) == 0) seat["isRobot"] = rnd(2);
            list.push_back(seat);
        }
        data[rnd(2) ? "pi" : "seats"] = list;
        data["dice"] = 1 + rnd(6);
        data["timer"] = double(rnd(3000)) / 100.0;
        if (rnd(2)) data["message"] = std::string("Round ") + std::to_string(rnd(100)) + " of " + names[rnd(10)];
        if (rnd(4) == 0) data["history"] = Json::array({rnd(10), "x", nullptr, true, 1.5e-3});
        Json env = Json::object();
        env["en"] = events[rnd(17)];
        env["status"] = "success";
        env["data"] = data;
        out.push_back(env);
    }
    return out;
}

std::optional<Result> runOurs(Peer& peer, const Json& envs, double seconds) {
    SocketIOClient c;
    c.setUrl(QUrl(peer.url()));
    QEventLoop loop;
    Result r;
    long n = 0, checked = 0;
    double t0 = 0, cpu0 = 0;
    bool done = false;
    c.on("res", [&](const Json& j) {
        if (n == 0) {
            t0 = wallNow();
            cpu0 = cpuNow();
        }
        ++n;
        if (j.contains("en")) ++checked;
    });
    c.on("flood_done", [&](const Json&) {
        r.seconds = wallNow() - t0;
        r.cpuSeconds = cpuNow() - cpu0;
        r.frames = double(std::max(0L, n - 1));
        done = true;
        loop.quit();
    });
    c.open();
    if (!testenv::pumpUntil([&] { return c.isConnected(); }, 10)) {
        std::fprintf(stderr, "our client did not connect\n");
        return std::nullopt;
    }
    peer.floodEach(envs, seconds, 200);
    Engine::get().invoke(
        &c, "give-up", seconds + 30, [&] { loop.quit(); }, true);
    loop.exec();
    c.close();
    if (!done || checked != n) {
        std::fprintf(stderr, "our client: flood not finished (%ld frames)\n", n);
        return std::nullopt;
    }
    return r;
}

std::optional<Result> runReference(Peer& peer, const QString& envsFile, double seconds) {
    const QString node = QStandardPaths::findExecutable("node");
    const QString dir = qEnvironmentVariable("KESTROW_PEER_DIR", QStringLiteral(KESTROW_PEER_DIR));
    const QString peerDir = QFileInfo(dir).absoluteFilePath();
    QProcess p;
    auto sysEnv = QProcessEnvironment::systemEnvironment();
    sysEnv.insert("NODE_PATH", peerDir + "/node_modules");
    p.setProcessEnvironment(sysEnv);
    p.start(node, {QStringLiteral(KESTROW_BENCH_DIR) + "/ref_client.js", "--url",
                   QStringLiteral("http://127.0.0.1:%1").arg(peer.port()), "--seconds", QString::number(seconds),
                   "--start-delay", "200", "--envelopes", envsFile});
    if (!p.waitForFinished(int((seconds + 40) * 1000)) || p.exitCode() != 0) {
        std::fprintf(stderr, "reference client failed: %s\n", p.readAllStandardError().constData());
        return std::nullopt;
    }
    const QByteArray out = p.readAllStandardOutput().trimmed();
    const Json j = parseJson(out.split('\n').last().toStdString());
    if (!j.is_object()) return std::nullopt;
    Result r;
    r.frames = j.value("frames", 0.0);
    r.seconds = j.value("seconds", 0.0);
    r.cpuSeconds = (j.value("cpuUserUs", 0.0) + j.value("cpuSystemUs", 0.0)) / 1e6;
    return r;
}

void print(const char* who, const Result& r) {
    std::printf("  %-18s %10.0f frames/s  %7.2f us CPU/frame  (%.0f frames in %.2f s)\n", who, r.rate(),
                r.cpuPerFrameUs(), r.frames, r.seconds);
}

Result total(const std::vector<Result>& v) {
    Result t;
    for (const auto& r : v) {
        t.frames += r.frames;
        t.seconds += r.seconds;
        t.cpuSeconds += r.cpuSeconds;
    }
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    double seconds = 5;
    int rounds = 3;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--seconds") seconds = args[++i].toDouble();
        else if (args[i] == "--rounds") rounds = args[++i].toInt();
    }

    Peer peer;
    if (!peer.ok()) {
        std::fprintf(stderr, "peer: %s\n", qPrintable(peer.error()));
        return 1;
    }
    const Json envs = messages();
    std::size_t bytes = 0;
    for (const auto& e : envs) bytes += e.dump().size();
    QTemporaryFile file;
    if (!file.open()) return 1;
    file.write(QByteArray::fromStdString(envs.dump()));
    file.flush();
    std::printf("%zu different messages, %zu bytes each on average; %d rounds of %.1f s each\n", envs.size(),
                bytes / envs.size(), rounds, seconds);

    FrameDriver frames;
    frames.start();
    std::vector<Result> ours, ref;
    for (int round = 1; round <= rounds; ++round) {
        std::printf("round %d\n", round);
        auto a = runOurs(peer, envs, seconds);
        auto b = runReference(peer, file.fileName(), seconds);
        if (!a || !b) return 1;
        print("ours (C++/Qt)", *a);
        print("socket.io-client", *b);
        std::fflush(stdout);
        ours.push_back(*a);
        ref.push_back(*b);
    }
    const Result o = total(ours), r = total(ref);
    std::printf("all rounds\n");
    print("ours (C++/Qt)", o);
    print("socket.io-client", r);
    std::printf("ratio: %.2fx the frames per second; CPU per frame %.2fx the reference's (goal <= 0.33)\n",
                o.rate() / r.rate(), o.cpuPerFrameUs() / r.cpuPerFrameUs());
    return 0;
}
