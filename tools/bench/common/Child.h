#pragma once
// A program the benchmarks start and watch from outside: its CPU time, its
// wake-ups and its resident memory, read from /proc, and the moment it prints
// "first-frame" (a program started with KESTROW_MARK_FIRST_FRAME=1 prints it
// when its window first paints). To look inside the client, BENCH_CHILD_WRAP
// runs it under a command (say "env LD_PRELOAD=... DUMP_HEAPTRACK_OUTPUT=FILE"
// for heaptrack) and BENCH_CHILD_STDERR keeps its error output in a file.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>

namespace bench {

struct Sample {
    double cpuSeconds = 0;  // every thread, user and system
    long long wakeups = 0;  // voluntary context switches of every thread: each one a sleep ended
    double wall = 0;
};

inline double wallNow() {
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t.nsecsElapsed() / 1e9;
}

inline QByteArray readProc(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline Sample sample(qint64 pid) {
    Sample s;
    s.wall = wallNow();
    const QString base = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // schedstat: nanoseconds on the CPU, first field.
        const QByteArray st = readProc(base + "/" + tid + "/schedstat");
        s.cpuSeconds += st.split(' ').value(0).toDouble() / 1e9;
        for (const QByteArray& line : readProc(base + "/" + tid + "/status").split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:")) s.wakeups += line.mid(24).trimmed().toLongLong();
    }
    return s;
}

// Wake-ups so far per thread, by thread name: where they come from.
inline std::map<QString, long long> wakeupsByThread(qint64 pid) {
    std::map<QString, long long> out;
    const QString base = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString name = QString::fromUtf8(readProc(base + "/" + tid + "/comm").trimmed());
        for (const QByteArray& line : readProc(base + "/" + tid + "/status").split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:")) out[name] += line.mid(24).trimmed().toLongLong();
    }
    return out;
}

inline double rssMiB(qint64 pid) {
    for (const QByteArray& line : readProc(QStringLiteral("/proc/%1/status").arg(pid)).split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// CPU as a share of one core and wake-ups per second between two samples.
struct Rate {
    double cpuPercent = 0, wakeupsPerSecond = 0;
};
inline Rate rate(const Sample& a, const Sample& b) {
    const double dt = std::max(1e-6, b.wall - a.wall);
    return {100.0 * (b.cpuSeconds - a.cpuSeconds) / dt, double(b.wakeups - a.wakeups) / dt};
}

// Lets the bench's own event loop run (the peer's control answers) for `seconds`.
inline void pump(double seconds, const std::function<bool()>& until = {}) {
    const double end = wallNow() + seconds;
    while (wallNow() < end) {
        if (until && until()) return;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

class Child {
public:
    Child(const QString& program, const QStringList& args, QProcessEnvironment env) {
        env.insert("KESTROW_MARK_FIRST_FRAME", "1");
        if (!env.contains("QT_QPA_PLATFORM")) env.insert("QT_QPA_PLATFORM", "offscreen");
        // A runtime folder of its own: the program runs once per user and would
        // hand over to a client the user has open, or to another bench's. It is
        // made owner-only, as a runtime folder must be.
        env.insert("XDG_RUNTIME_DIR", runtime_.path());
        proc_.setProcessEnvironment(env);
        proc_.setProcessChannelMode(QProcess::SeparateChannels);
        const QString err = qEnvironmentVariable("BENCH_CHILD_STDERR");
        proc_.setStandardErrorFile(err.isEmpty() ? QProcess::nullDevice() : err, QIODevice::Append);
        started_ = wallNow();
        QStringList wrap = qEnvironmentVariable("BENCH_CHILD_WRAP").split(' ', Qt::SkipEmptyParts);
        if (!wrap.isEmpty() && program.endsWith("kestrow")) {
            const QString w = wrap.takeFirst();
            proc_.start(w, wrap + QStringList{program} + args);
        } else proc_.start(program, args);
        proc_.waitForStarted(10000);
    }
    ~Child() {
        if (proc_.state() == QProcess::NotRunning) return;
        proc_.terminate();
        if (!proc_.waitForFinished(5000)) {
            proc_.kill();
            proc_.waitForFinished(2000);
        }
    }
    qint64 pid() const { return proc_.processId(); }
    bool running() const { return proc_.state() == QProcess::Running; }
    // Seconds from the start to its first painted frame, or nothing after `timeout`.
    std::optional<double> firstFrame(double timeout = 20) {
        const double end = wallNow() + timeout;
        while (wallNow() < end && running()) {
            proc_.waitForReadyRead(50);
            if (proc_.readAllStandardOutput().contains("first-frame")) return wallNow() - started_;
            QCoreApplication::processEvents();
        }
        return std::nullopt;
    }
    // CPU and wake-ups over `seconds` while `during` (if given) drives it.
    Rate measure(double seconds, const std::function<void()>& during = {}) {
        const Sample a = sample(pid());
        if (during) during();
        else pump(seconds);
        const double left = seconds - (wallNow() - a.wall);
        if (left > 0) pump(left);
        return rate(a, sample(pid()));
    }

private:
    QTemporaryDir runtime_;
    QProcess proc_;
    double started_ = 0;
};

}  // namespace bench
