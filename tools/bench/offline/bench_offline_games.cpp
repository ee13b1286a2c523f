// Complete random pass-and-play games through the rules engine with no screen.
// Prints games and moves per second, and compares the CPU time the logic takes
// with the game time the same games last on the table.
//   bench_offline_games [games] [seed]
#include <sys/resource.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ludo_offline/GameBoardSetup.h"
#include "ludo_offline/GameLogic.h"
#include "ludo_offline/HeadlessPlayer.h"
#include "platform/Engine.h"
#include "platform/Rng.h"

namespace {
// User and system time of the whole process, so only the difference between two calls measures a
// stretch of work.
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Text that is not a number parses as 0 and is raised to 1, so it runs a single game, not the
    // default 2000.
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
    Rng::global().seed(seed);

    long moves = 0, rolls = 0, unfinished = 0;
    double gameSeconds = 0;
    const auto wall0 = std::chrono::steady_clock::now();
    const double cpu0 = cpuSeconds();
    for (int g = 0; g < games; ++g) {
        // The clock read after the game is added as that game's own length, which relies on this
        // reset coming first.
        Engine::get().reset();
        GameLogic logic;
        GameBoardSetup setup(&logic);
        HeadlessPlayer player(logic);
        // Seats and colour cycle separately, so the pairs repeat every 12 games: g = 5 gives 4
        // seats and colour 1.
        const int seats = 2 + g % 3;
        const auto color = static_cast<PlayerColor>(g % 4);
        if (!setup.SetupGameBoard(color, GameType::Local, static_cast<PlayerCount>(seats))) {
            std::fprintf(stderr, "board assets missing\n");
            return 1;
        }
        const auto r = player.playToEnd();
        // An unfinished game still adds its moves, rolls and time to the totals.
        if (!r.over) ++unfinished;
        moves += r.moves;
        rolls += r.rolls;
        gameSeconds += Engine::get().time();
    }
    // Covers board setup as well as play, so the cost per move includes a share of both.
    const double cpu = cpuSeconds() - cpu0;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();

    std::printf("games            %d (2, 3 and 4 seats in turn), unfinished %ld\n", games, unfinished);
    std::printf("wall time        %.3f s, cpu time %.3f s\n", wall, cpu);
    std::printf("games per second %.0f\n", games / wall);
    std::printf("moves per second %.0f (%ld moves, %ld rolls)\n", moves / wall, moves, rolls);
    // 0.5 s over 250000 moves prints 2.00 us; the floor of 1 avoids dividing by zero.
    std::printf("cpu per move     %.2f us\n", cpu / std::max(1L, moves) * 1e6);
    std::printf("table time / cpu %.0fx (%.0f s of play on the engine clock)\n", gameSeconds / std::max(cpu, 1e-9),
                gameSeconds);
    return unfinished == 0 ? 0 : 2;
}
