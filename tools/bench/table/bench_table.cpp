// Table benchmark: the real client seated at a 4-seat Ludo table against the
// test peer, CPU % of one core and wake-ups per second while nothing moves (an
// opponent's turn, its clock ring running) and while opponents roll and walk
// their pawns, beside an empty Qt Widgets program measured in the same run.
//
//   bench_table [--seconds N] [--sound] [--threads]
//
// Offscreen (QT_QPA_PLATFORM=offscreen unless set). Without --sound the client
// runs silent as in the tests; with it, it opens the audio output as a player's would.
// --threads shows where the resting wake-ups come from.
#include <QCoreApplication>

#include <cstdio>

#include "ClientRun.h"

namespace {
using namespace bench;

void row(const char* who, const char* phase, const Rate& r) {
    std::printf("  %-14s %-8s %7.2f %% of one core  %7.1f wake-ups/s\n", who, phase, r.cpuPercent, r.wakeupsPerSecond);
}

// Opponents take turns: each rolls, then walks its first pawn that many cells.
void playOpponents(ClientRun& run, double seconds) {
    int pos[4] = {0, 0, 0, 0};
    const int seats[] = {0, 2, 3};
    const int rolls[] = {3, 5, 2, 4, 6, 1};
    int turn = 0;
    const double end = wallNow() + seconds;
    while (wallNow() < end) {
        const int si = seats[turn % 3];
        const int dv = rolls[turn % 6];
        Json piv = Json::array();
        for (int s = 0; s < 4; ++s) piv.push_back({{"si", s}, {"dvp", {pos[s], -1, -1, -1}}});
        run.push("UTS", {{"nt", si}, {"turnTime", 30}, {"PiValue", piv}});
        pump(0.3);
        run.push("AD", {{"si", si}, {"diceValue", dv}});
        pump(0.8);
        pos[si] = (pos[si] + dv) % 50;
        run.push("MUK", {{"si", si}, {"dv", dv}, {"kukari", 0}, {"score", 0}, {"dvp", {pos[si], -1, -1, -1}}});
        pump(std::min(1.4, std::max(0.0, end - wallNow())));
        ++turn;
    }
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    double seconds = 8;
    bool sound = false, threads = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--seconds" && i + 1 < args.size()) seconds = args[++i].toDouble();
        else if (args[i] == "--sound") sound = true;
        else if (args[i] == "--threads") threads = true;
    }

    Peer peer;
    if (!peer.ok()) {
        std::fprintf(stderr, "peer: %s\n", qPrintable(peer.error()));
        return 1;
    }

    auto empty = startEmpty();
    if (!empty->firstFrame()) {
        std::fprintf(stderr, "the empty program did not paint\n");
        return 1;
    }
    pump(1);
    const Rate emptyRate = empty->measure(seconds);
    empty.reset();

    ClientRun run(peer);
    if (!run.start(sound) || !run.signedIn()) {
        std::fprintf(stderr, "the client did not sign in against the peer\n");
        return 1;
    }
    pump(3);
    const Rate dashboard = run.child->measure(seconds);
    run.seatAtFourSeatTable(seconds * 3 + 10);
    pump(2.5);
    const auto before = wakeupsByThread(run.child->pid());
    const Rate resting = run.child->measure(seconds);
    if (threads)
        for (const auto& [name, n] : wakeupsByThread(run.child->pid()))
            std::printf("  resting, thread %-16s %7.1f wake-ups/s\n", qPrintable(name),
                        (n - (before.count(name) ? before.at(name) : 0)) / seconds);
    const Rate moving = run.child->measure(seconds, [&] { playOpponents(run, seconds); });
    if (!run.child->running()) {
        std::fprintf(stderr, "the client ended during the run\n");
        return 1;
    }

    std::printf("%.0f s per phase, offscreen, %s\n", seconds, sound ? "with sound" : "silent");
    row("empty Qt", "idle", emptyRate);
    row("client", "dashboard", dashboard);
    row("client", "resting", resting);
    row("client", "moving", moving);
    std::printf("table at rest: %.2f %% of one core (%.1f wake-ups/s); moving: %.2f %% (%.1f wake-ups/s)\n",
                resting.cpuPercent, resting.wakeupsPerSecond, moving.cpuPercent, moving.wakeupsPerSecond);
    return 0;
}
