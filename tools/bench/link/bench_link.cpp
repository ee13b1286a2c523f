// Link benchmark: the CPU time each delivered event costs on the program's
// own path, against the reference JS socket.io-client receiving the same
// stream from the same test peer in the same run.
//
//   bench_link [--seconds N] [--rounds R] [--link-only] [--table-only] [--rate N]
//
// The stream is a seated 4-seat Ludo table's pushes (turns, dice, moves,
// scores, balances, chat). Each round floods, in turn:
// - the link alone: our Socket.IO client reading and decoding every event
//   into its values, with a handler that only counts;
// - the whole path: frame in, Socket.IO decode, SocketHandler, the dispatcher
//   and the subscribers of a seated table screen (not shown: painting is
//   bench_table's);
// - the reference client, which parses each frame into its objects.
// Our side runs as the program does: the ~60 Hz frame driver delivers queued
// events on the engine. The flood is the peer writing each frame as its own
// segment as fast as the client reads, far past what a server sends a table;
// a last round paces the same stream at --rate events a second (100 unless
// told), each frame alone, as a busy table gets it. The stages of the whole path are then measured apart
// in process on the same stream: decode, dispatch (the dispatcher and every
// subscriber but the table's) and the table's subscribers; the link's own
// share is the link alone less the decode. Between the table's events the
// engine clock runs as the frame loop runs it at --rate events a second, its
// frames timed apart. --table-only measures only those stages, for --seconds
// each, without the peer: for profiling the table.
#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

#include "Peer.h"
#include "TableStream.h"
#include "TestEnv.h"
#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/SocketHandler.h"
#include "ludo_online/LPlayUI.h"
#include "ludo_online/LudoOnlineScreens.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "platform/Engine.h"
#include "platform/FrameDriver.h"
#include "platform/JsonReader.h"
#include "platform/SocketIOClient.h"
#include "platform/SocketIOCodec.h"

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

Json messages() {
    Json out = Json::array();
    for (Json& e : tablestream::pushes(40)) out.push_back(std::move(e));
    return out;
}

// Counts the "res" events a client delivers during a flood, from the first
// on. Its handlers stay on the client (they cannot be removed), so it lives as
// long as the client.
struct Counter {
    QEventLoop* loop = nullptr;  // set while a flood runs
    Result r;
    long n = 0, checked = 0;
    double t0 = 0, cpu0 = 0;
    bool done = false;
    explicit Counter(SocketIOClient& c) {
        c.on("res", [this](const Json& j) {
            if (!loop) return;
            if (n == 0) {
                t0 = wallNow();
                cpu0 = cpuNow();
            }
            ++n;
            if (j.contains("en")) ++checked;
        });
        c.on("flood_done", [this](const Json&) {
            if (!loop) return;
            r.seconds = wallNow() - t0;
            r.cpuSeconds = cpuNow() - cpu0;
            r.frames = double(std::max(0L, n - 1));
            done = true;
            loop->quit();
        });
    }
};

// Floods `c`, which the caller has pointed at the peer; `open` connects it.
std::optional<Result> flood(SocketIOClient& c, Counter& k, Peer& peer, const Json& envs, double seconds, double rate,
                            const std::function<void()>& open, const char* who) {
    open();
    if (!testenv::pumpUntil([&] { return c.isConnected(); }, 10)) {
        std::fprintf(stderr, "%s did not connect\n", who);
        return std::nullopt;
    }
    QEventLoop loop;
    k.r = {};
    k.n = k.checked = 0;
    k.done = false;
    k.loop = &loop;
    peer.floodEach(envs, seconds, 200, rate);
    Engine::get().invoke(
        &c, "give-up", seconds + 30, [&] { loop.quit(); }, true);
    loop.exec();
    k.loop = nullptr;
    Engine::get().cancelInvoke(&c, "give-up");
    if (!k.done || k.checked != k.n) {
        std::fprintf(stderr, "%s: flood not finished (%ld frames)\n", who, k.n);
        return std::nullopt;
    }
    return k.r;
}

std::optional<Result> runLinkAlone(Peer& peer, const Json& envs, double seconds, double rate = 0) {
    SocketIOClient c;
    Counter k(c);
    c.setUrl(QUrl(peer.url()));
    auto r = flood(
        c, k, peer, envs, seconds, rate, [&] { c.open(); }, "the link alone");
    c.close();
    return r;
}

// The program's path from the socket to a seated table, without the configuration fetch.
struct Program {
    GS gs;
    SocketIOClient* link = new SocketIOClient;  // owned by sh
    SocketHandler sh{nullptr, link};
    MainWindow win;
    Ludo_ServerEvents events;
    Counter counter{*link};
    bool started = false;  // the handler's Init() ran
    Program() {
        link->setParent(&sh);
        GS::setPlatformReachability(true);
        gs.isReachable = true;
        gs.session().setState(UIState::Dashboard);
        gs.session().setId(tablestream::kMe);
        win.createServices();
        provideLudoOnlineScreens();
    }
    ~Program() { GS::setPlatformReachability(std::nullopt); }
    void seat() {
        gs.SocketHandler_OnSocketResponse(tablestream::seatedTable());
        testenv::pumpFor(1.5);  // the table fades in
    }
};

// The peer sends faster than a table takes events in: past a second of its
// flood the undelivered events would pass the client's bound and end the link.
constexpr double kWholePathFlood = 1.0;

std::optional<Result> runWholePath(Program& p, Peer& peer, const Json& envs, double seconds, double rate = 0) {
    if (rate <= 0) seconds = std::min(seconds, kWholePathFlood);
    p.link->setUrl(QUrl(peer.url()));
    auto r = flood(
        *p.link, p.counter, peer, envs, seconds, rate,
        [&] {
            p.sh.isBlocked = false;
            if (p.started) p.link->open();
            else p.sh.Init();
            p.started = true;
        },
        "the whole path");
    // Off the peer until the next round, or its floods for the other clients reach it too;
    // blocked, so that the handler's reconnect does not bring it back.
    p.sh.isBlocked = true;
    p.link->close();
    return r;
}

// How long each in-process stage repeats, in CPU seconds.
double stageSeconds = 1.0;

// CPU seconds of the process, to the nanosecond: a frame is timed alone.
double cpuFine() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// CPU per call of `step` over `frames`, repeated for at least stageSeconds,
// less what `step` reports in `aside` (seconds it spent on something else).
template <typename Step>
double inProcessUs(const std::vector<std::string>& frames, Step step, double* aside = nullptr) {
    const double cpu0 = cpuNow();
    long calls = 0;
    do {
        for (const auto& f : frames) step(f);
        calls += long(frames.size());
    } while (cpuNow() - cpu0 < stageSeconds);
    return (cpuNow() - cpu0 - (aside ? *aside : 0)) / double(calls) * 1e6;
}

struct Stages {
    double decode = 0, general = 0, dispatch = 0, table = 0;
    double frames = 0;  // the engine's frames between the table's events, per event
};

// The stages on the same frames, in process: decode alone; decode and the
// whole dispatch without a table; the same with the seated table. Seated, the
// engine clock runs between events as the frame loop runs it at `rate` events
// a second: the dice roll, the walks end and the turn clocks count down, so
// each event finds the table as a player's would. The frames are timed apart.
Stages measureStages(Program& p, const Json& envs, bool seated, double rate = 100) {
    std::vector<std::string> frames;
    for (const auto& e : envs) frames.push_back(sio::encodeEvent("res", e));
    std::string scratch;
    auto decode = [&](const std::string& f, const std::function<void(const Json&)>& then) {
        const auto head = sio::peekEvent(f, scratch);
        Json data, args;
        if (head && sio::readEventArgs(f, head->rest, data, args) && then) then(data);
        JsonReader::release(data);
    };
    Stages s;
    s.decode = inProcessUs(frames, [&](const std::string& f) { decode(f, nullptr); });
    // The same frames through nlohmann's parser, for the choice of reader.
    s.general = inProcessUs(frames, [](const std::string& f) {
        const Json j = Json::parse(std::string_view(f).substr(2), nullptr, false);
        if (j.is_discarded()) std::abort();
    });
    auto deliver = [&](const std::string& f) {
        decode(f, [&](const Json& env) { p.gs.SocketHandler_OnSocketResponse(env); });
    };
    if (!seated) {
        s.dispatch = inProcessUs(frames, deliver);
        return s;
    }
    constexpr double kFrame = 1.0 / 60.0;
    const double framesPerEvent = 1.0 / (rate * kFrame);
    double due = 0, frameCpu = 0;
    long events = 0;
    s.table = inProcessUs(
        frames,
        [&](const std::string& f) {
            deliver(f);
            ++events;
            for (due += framesPerEvent; due >= 1; due -= 1) {
                const double c0 = cpuFine();
                Engine::get().tick(kFrame);
                frameCpu += cpuFine() - c0;
            }
        },
        &frameCpu);
    s.frames = frameCpu / double(std::max(events, 1L)) * 1e6;
    testenv::pumpFor(0.5);
    return s;
}

std::optional<Result> runReference(Peer& peer, const QString& envsFile, double seconds, double rate = 0) {
    const QString node = QStandardPaths::findExecutable("node");
    const QString dir = qEnvironmentVariable("KESTROW_PEER_DIR", QStringLiteral(KESTROW_PEER_DIR));
    const QString peerDir = QFileInfo(dir).absoluteFilePath();
    QProcess p;
    auto sysEnv = QProcessEnvironment::systemEnvironment();
    sysEnv.insert("NODE_PATH", peerDir + "/node_modules");
    p.setProcessEnvironment(sysEnv);
    p.start(node, {QStringLiteral(KESTROW_BENCH_DIR) + "/ref_client.js", "--url",
                   QStringLiteral("http://127.0.0.1:%1").arg(peer.port()), "--seconds", QString::number(seconds),
                   "--start-delay", "200", "--envelopes", envsFile, "--rate", QString::number(rate)});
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("KESTROW_NO_AUDIO", "1");
    QApplication app(argc, argv);
    double seconds = 5;
    int rounds = 3;
    bool linkOnly = false;  // --link-only: the link alone and the reference, for profiling the link
    bool tableOnly = false;  // --table-only: the in-process stages alone, for profiling the table
    double rate = 100;  // of the paced round, events a second
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--link-only") linkOnly = true;
        else if (args[i] == "--table-only") tableOnly = true;
        else if (i + 1 == args.size()) break;
        else if (args[i] == "--seconds") seconds = args[++i].toDouble();
        else if (args[i] == "--rounds") rounds = args[++i].toInt();
        else if (args[i] == "--rate") rate = std::max(1.0, args[++i].toDouble());
    }
    qInstallMessageHandler([](QtMsgType t, const QMessageLogContext&, const QString& m) {
        if (t >= QtWarningMsg) std::fprintf(stderr, "%s\n", qPrintable(m));
    });

    if (tableOnly) {
        stageSeconds = seconds;
        const Json envs = messages();
        Program program;
        const Stages unseated = measureStages(program, envs, false);
        program.seat();
        const Stages seated = measureStages(program, envs, true, rate);
        std::printf(
            "decode %.2f us, dispatch %.2f us, subscribers (the seated table) %.2f us per event; "
            "the engine's frames at %.0f events a second %.2f us per event\n",
            unseated.decode, unseated.dispatch - unseated.decode, seated.table - unseated.dispatch, rate,
            seated.frames);
        return 0;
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
    std::printf(
        "a seated 4-seat table's stream: %zu different messages, %zu bytes each on average; "
        "%d rounds of %.1f s each\n",
        envs.size(), bytes / envs.size(), rounds, seconds);

    FrameDriver frames;
    frames.start();
    const double paced = std::max(seconds, 3.0);
    const auto pacedAlone = runLinkAlone(peer, envs, paced, rate);
    const auto pacedRef = runReference(peer, file.fileName(), paced, rate);
    if (!pacedAlone || !pacedRef) return 1;
    Program program;
    const Stages unseated = measureStages(program, envs, false);
    program.seat();
    if (!Ludo_ServerEvents::table()) {
        std::fprintf(stderr, "the table did not open\n");
        return 1;
    }
    std::vector<Result> alone, whole, ref;
    for (int round = 1; round <= rounds; ++round) {
        std::printf("round %d\n", round);
        auto a = runLinkAlone(peer, envs, seconds);
        auto w = linkOnly ? std::optional<Result>(Result{}) : runWholePath(program, peer, envs, seconds);
        auto b = runReference(peer, file.fileName(), seconds);
        if (!a || !w || !b) return 1;
        print("link alone", *a);
        if (!linkOnly) print("whole path", *w);
        print("socket.io-client", *b);
        std::fflush(stdout);
        alone.push_back(*a);
        whole.push_back(*w);
        ref.push_back(*b);
    }
    const Result a = total(alone), w = total(whole), r = total(ref);
    std::printf("all rounds\n");
    print("link alone", a);
    if (!linkOnly) print("whole path", w);
    print("socket.io-client", r);
    const double refUs = r.cpuPerFrameUs();
    std::printf("link alone: CPU per event %.2fx the reference's per frame (goal <= 0.4)\n", a.cpuPerFrameUs() / refUs);
    std::printf("decode per event: our reader %.2f us, nlohmann's parser %.2f us\n", unseated.decode, unseated.general);
    // The same stream paced: each event wakes the program on its own, so this
    // is what a table's events cost a player's machine. The process's CPU is
    // counted, so the link alone ran before the table existed; the whole path
    // starts once the flood's walks are over.
    if (!linkOnly) testenv::pumpFor(3);
    auto pacedWhole = linkOnly ? std::optional<Result>(Result{}) : runWholePath(program, peer, envs, paced, rate);
    if (!pacedWhole) return 1;
    std::printf("paced at %.0f events a second for %.1f s, each frame alone\n", rate, paced);
    print("link alone", *pacedAlone);
    if (!linkOnly) print("whole path", *pacedWhole);
    print("socket.io-client", *pacedRef);
    std::printf("paced: link alone %.2fx the reference's CPU per frame\n",
                pacedAlone->cpuPerFrameUs() / pacedRef->cpuPerFrameUs());
    if (linkOnly) return 0;
    std::printf("paced: whole path %.2fx the reference's CPU per frame\n",
                pacedWhole->cpuPerFrameUs() / pacedRef->cpuPerFrameUs());
    const Stages seated = measureStages(program, envs, true, rate);
    std::printf("whole path: CPU per event %.2fx the reference's per frame (goal <= 1.0)\n", w.cpuPerFrameUs() / refUs);
    std::printf("stages per delivered event (decode, dispatch and subscribers in process on the same stream)\n");
    std::printf("  link (socket, WebSocket, event head)  %7.2f us\n", a.cpuPerFrameUs() - unseated.decode);
    std::printf("  decode (one fresh read)              %7.2f us\n", unseated.decode);
    std::printf("  dispatch (SocketHandler, dispatcher) %7.2f us\n", unseated.dispatch - unseated.decode);
    std::printf("  subscribers (the seated table)       %7.2f us\n", seated.table - unseated.dispatch);
    std::printf("  (apart: the engine's frames between them at %.0f events a second, %.2f us per event)\n", rate,
                seated.frames);
    std::printf("  the rest of the whole path (frames, tweens the moves start) %7.2f us\n",
                w.cpuPerFrameUs() - a.cpuPerFrameUs() - (seated.table - unseated.decode));
    return 0;
}
