/*
 * Builds a pair of network namespaces with the ip tool, moves the calling thread into one, and
 * steers nftables rules in the other through shell commands. Names are derived from the process
 * id, so the functions find the pair again without stored handles; the only state kept is the
 * reason text. enter() must succeed before the fault functions can work, and each fault begins
 * with heal(), so faults replace one another instead of adding up.
 */
#include "FaultyNetwork.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <cstdlib>
#include <string>

#include "platform/Json.h"

namespace faultnet {
namespace {
QString& reason() {
    static QString r = QStringLiteral("not set up");
    return r;
}
QString name(char side) { return QStringLiteral("kestrow-%1-%2").arg(side).arg(::getpid()); }

// One shell script, its output kept for the reason of a failure.
bool shell(const QString& script, QString* output = nullptr) {
    const QString log = QDir::temp().filePath(QStringLiteral("kestrow-netns-%1.log").arg(::getpid()));
    // The parentheses make one subshell, so the redirection covers every command in the script and
    // not just the last.
    const std::string cmd = ("( " + script + " ) >" + log + " 2>&1").toStdString();
    const int rc = std::system(cmd.c_str());
    QFile f(log);
    if (output && f.open(QIODevice::ReadOnly)) *output = QString::fromUtf8(f.readAll()).trimmed();
    QFile::remove(log);
    return rc == 0;
}

// Namespaces of earlier runs whose process is gone.
void removeStale() {
    QDir dir("/run/netns");
    for (const QString& n : dir.entryList({"kestrow-c-*", "kestrow-s-*"}, QDir::Files)) {
        // For a name ending in c-4711 this yields 4711, and the namespace is kept as long as
        // /proc/4711 exists.
        const QString pid = n.section('-', 2);
        if (!QFile::exists("/proc/" + pid)) shell("ip netns del " + n);
    }
}

// The rules reach the shell as they are, so callers wrap them in single quotes; otherwise the
// shell would act on characters such as braces, ampersands and angle brackets.
bool nft(const QString& rules, QString* output = nullptr) {
    return shell("ip netns exec " + name('s') + " nft " + rules, output);
}
}  // namespace

QString enter() {
    if (::geteuid() != 0) return reason() = QStringLiteral("needs root (ip netns, nftables)");
    removeStale();
    const QString c = name('c'), s = name('s');
    // set -e ends the subshell at the first failing command, so a half-built pair reports failure
    // and is removed below.
    const QString script =
        QStringLiteral(
            "set -e; ip netns add %1; ip netns add %2;"
            " ip -n %1 link set lo up; ip -n %2 link set lo up;"
            " ip -n %1 link add vc type veth peer name vs netns %2;"
            " ip -n %1 addr add %3/24 dev vc; ip -n %1 link set vc up;"
            " ip -n %2 addr add %4/24 dev vs; ip -n %2 addr add %5/24 dev vs; ip -n %2 link set vs up;"
            " ip netns exec %2 nft 'add table inet fault';"
            " ip netns exec %2 nft 'add chain inet fault in { type filter hook input priority 0; }';"
            " ip netns exec %2 nft 'add chain inet fault out { type filter hook output priority 0; }';"
            " ip netns exec %2 nft 'add counter inet fault attempts'")
            .arg(c, s, kClient, kGame, kControl);
    QString out;
    if (!shell(script, &out)) {
        leave();
        return reason() = QStringLiteral("network namespaces could not be made: ") + out.left(300);
    }
    const int fd = ::open(("/run/netns/" + c).toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::setns(fd, CLONE_NEWNET) != 0) {
        if (fd >= 0) ::close(fd);
        leave();
        return reason() = QStringLiteral("could not join the client's namespace");
    }
    ::close(fd);
    reason().clear();
    return {};
}

// The semicolon lets the second removal run even when the first fails, as after a partly finished
// enter().
void leave() { shell("ip netns del " + name('c') + "; ip netns del " + name('s')); }

const QString& unavailable() { return reason(); }

QStringList launcher() { return {"ip", "netns", "exec", name('s')}; }

bool heal() { return nft("'flush chain inet fault in'") && nft("'flush chain inet fault out'"); }

bool partition() {
    return heal() && nft(QStringLiteral("'add rule inet fault in ip daddr %1 drop'").arg(kGame)) &&
           nft(QStringLiteral("'add rule inet fault out ip saddr %1 drop'").arg(kGame));
}

// The generator yields 0 to 99, so loss(30) drops on 0 to 29. Each direction draws separately: a
// packet and its reply both get through with chance 0.7 * 0.7 = 0.49.
bool loss(int percent) {
    return heal() &&
           nft(QStringLiteral("'add rule inet fault in ip daddr %1 numgen random mod 100 < %2 drop'")
                   .arg(kGame)
                   .arg(percent)) &&
           nft(QStringLiteral("'add rule inet fault out ip saddr %1 numgen random mod 100 < %2 drop'")
                   .arg(kGame)
                   .arg(percent));
}

// Rule order matters: the first rule counts and rejects opening packets, and reject ends their
// evaluation. Were the second rule ahead of it, they would be refused uncounted.
bool resetConnections(int port) {
    // Each connection is refused at its first packet and counted (Qt's socket
    // connects a second time after a refusal: two per try of the client).
    return heal() && nft("'reset counter inet fault attempts'") &&
           nft(QStringLiteral("'add rule inet fault in ip daddr %1 tcp dport %2 tcp flags & (syn | ack) == syn"
                              " counter name attempts reject with tcp reset'")
                   .arg(kGame)
                   .arg(port)) &&
           // What was already open is reset too, from the first packet after this.
           nft(QStringLiteral("'add rule inet fault in ip daddr %1 tcp dport %2 reject with tcp reset'")
                   .arg(kGame)
                   .arg(port));
}

long long connectionAttempts() {
    QString out;
    if (!nft("-j 'list counter inet fault attempts'", &out)) return -1;
    const Json doc = parseJson(out.toStdString());
    if (!doc.is_object() || !doc.contains("nftables")) return -1;
    // The JSON array can hold objects other than the counter, so entries without that key are
    // passed over; -1 means no count could be read.
    for (const Json& item : doc["nftables"])
        if (item.is_object() && item.contains("counter")) return item["counter"].value("packets", -1ll);
    return -1;
}
}  // namespace faultnet
