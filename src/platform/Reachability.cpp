/*
 * Decides whether there is a network by looking for a usable default route in the kernel's IPv4
 * and IPv6 tables, and asks Qt's back end when neither table can be read. An empty optional means
 * "not known" throughout and is kept apart from false, which means "no network".
 */
#include "platform/Reachability.h"

#include <QFile>
#include <QList>
#include <QNetworkInformation>

namespace {
// Route flags of <linux/route.h>.
constexpr unsigned kRouteUp = 0x0001;
constexpr unsigned kRouteReject = 0x0200;

// Flags are hexadecimal: "0003" has the up bit and passes, "0201" is up but rejecting and fails.
// Loopback never counts as a way out.
bool usable(const QByteArray& flagsHex, const QByteArray& iface) {
    bool ok = false;
    const unsigned flags = flagsHex.toUInt(&ok, 16);
    return ok && (flags & kRouteUp) && !(flags & kRouteReject) && iface != "lo";
}

// "00000000" passes, "0000FEA9" has four zeros in eight digits and fails; an empty field fails
// too.
bool allZero(const QByteArray& hex) { return !hex.isEmpty() && hex.count('0') == hex.size(); }

// Iface Destination Gateway Flags RefCnt Use Metric Mask ..., a header line first.
bool ipv4Default(const QByteArray& table) {
    const QList<QByteArray> lines = table.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].simplified().split(' ');
        if (f.size() < 8) continue;
        if (allZero(f[1]) && allZero(f[7]) && usable(f[3], f[0])) return true;
    }
    return false;
}

// Destination, prefix length, source, its length, next hop, metric, references, use, flags, iface.
bool ipv6Default(const QByteArray& table) {
    for (const QByteArray& line : table.split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 10) continue;
        if (allZero(f[0]) && allZero(f[1]) && usable(f[8], f[9])) return true;
    }
    return false;
}

std::optional<QByteArray> readTable(const char* path) {
    QFile f(QString::fromLatin1(path));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // Proc files report no size: read to the end.
    return f.readAll();
}

std::optional<bool> fromBackEnd() {
    static const bool loaded = QNetworkInformation::instance() ||
                               QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    auto* ni = loaded ? QNetworkInformation::instance() : nullptr;
    if (!ni || !ni->supports(QNetworkInformation::Feature::Reachability)) return std::nullopt;
    const auto r = ni->reachability();
    if (r == QNetworkInformation::Reachability::Unknown) return std::nullopt;
    // Local or site-only reach counts as a network too.
    return r != QNetworkInformation::Reachability::Disconnected;
}
}  // namespace

namespace Reachability {

std::optional<bool> fromRouteTables(const std::optional<QByteArray>& ipv4, const std::optional<QByteArray>& ipv6) {
    // One readable table is enough to answer; a missing IPv6 table leaves the decision to IPv4.
    if (!ipv4 && !ipv6) return std::nullopt;
    return (ipv4 && ipv4Default(*ipv4)) || (ipv6 && ipv6Default(*ipv6));
}

std::optional<bool> platform() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // This tests whether there is an answer, not its value: false is returned as well, without
    // asking the back end.
    if (const auto routes = fromRouteTables(readTable("/proc/net/route"), readTable("/proc/net/ipv6_route")))
        return routes;
#endif
    return fromBackEnd();
}

}  // namespace Reachability
