// Start-up and memory benchmark: seconds from the start of the process to its
// first painted frame, and the resident memory at the dashboard and at a 4-seat
// table, for the real client against the test peer beside an empty Qt Widgets
// program, measured the same way in the same run.
//
//   bench_startup [--rounds R] [--sound] [--maps DIR]
//
// Offscreen (QT_QPA_PLATFORM=offscreen unless set). The start-up figure is the
// median of the rounds; memory is read after the screen has settled. --maps
// keeps the client's /proc smaps of the last round at each point in DIR, to see
// where the memory is.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "ClientRun.h"

namespace {
using namespace bench;

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void keepMaps(const QString& dir, qint64 pid, const QString& point) {
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    for (const char* name : {"smaps", "smaps_rollup"}) {
        QFile f(QDir(dir).filePath(point + "." + name));
        if (f.open(QIODevice::WriteOnly)) f.write(readProc(QStringLiteral("/proc/%1/%2").arg(pid).arg(name)));
    }
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int rounds = 3;
    bool sound = false;
    QString maps;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--rounds" && i + 1 < args.size()) rounds = std::max(1, args[++i].toInt());
        else if (args[i] == "--sound") sound = true;
        else if (args[i] == "--maps" && i + 1 < args.size()) maps = args[++i];
    }
    Peer peer;
    if (!peer.ok()) {
        std::fprintf(stderr, "peer: %s\n", qPrintable(peer.error()));
        return 1;
    }

    std::vector<double> emptyStart, emptyRss, start, dashRss, tableRss;
    for (int r = 0; r < rounds; ++r) {
        {
            auto empty = startEmpty();
            const auto t = empty->firstFrame();
            if (!t) {
                std::fprintf(stderr, "the empty program did not paint\n");
                return 1;
            }
            emptyStart.push_back(*t);
            pump(2);
            emptyRss.push_back(rssMiB(empty->pid()));
            keepMaps(maps, empty->pid(), "empty");
        }
        peer.call("/_ctl/reset", Json::object());
        ClientRun run(peer);
        if (!run.start(sound)) {
            std::fprintf(stderr, "the client did not start\n");
            return 1;
        }
        const auto t = run.child->firstFrame();
        if (!t || !run.signedIn()) {
            std::fprintf(stderr, "the client did not paint or sign in\n");
            return 1;
        }
        start.push_back(*t);
        pump(3);
        dashRss.push_back(rssMiB(run.child->pid()));
        keepMaps(maps, run.child->pid(), "dashboard");
        run.seatAtFourSeatTable(60);
        pump(3);
        tableRss.push_back(rssMiB(run.child->pid()));
        keepMaps(maps, run.child->pid(), "table");
    }

    const double e = median(emptyRss), es = median(emptyStart);
    std::printf("%d rounds, offscreen, %s\n", rounds, sound ? "with sound" : "silent");
    std::printf("  %-22s %8.0f ms to the first frame  %7.1f MiB resident\n", "empty Qt", es * 1000, e);
    std::printf("  %-22s %8.0f ms to the first frame  %7.1f MiB resident (%.2fx)\n", "client, dashboard",
                median(start) * 1000, median(dashRss), median(dashRss) / e);
    std::printf("  %-22s %8s                     %7.1f MiB resident (%.2fx)\n", "client, 4-seat table", "",
                median(tableRss), median(tableRss) / e);
    std::printf("start-up %.2fx the empty program's; memory %.2fx at the dashboard, %.2fx at a 4-seat table\n",
                median(start) / es, median(dashRss) / e, median(tableRss) / e);
    return 0;
}
