#pragma once
// Two network namespaces made for one test process: the process itself (the
// client) in one, the test peer in the other, a veth pair between them, and
// nftables rules in the peer's namespace that drop, lose or reset its packets.
//
//   client  10.77.0.1  ----veth----  10.77.0.2  the peer's game address (faults apply)
//                                    10.77.0.3  the peer's control address (never faulted)
//
// The addresses live only inside the two namespaces, which are removed when
// the process ends (and, if it died, by the next run).
#include <QString>
#include <QStringList>

namespace faultnet {
inline constexpr const char* kClient = "10.77.0.1";
inline constexpr const char* kGame = "10.77.0.2";
inline constexpr const char* kControl = "10.77.0.3";

// Makes the pair and moves the calling thread (call it from main(), before any
// thread starts) into the client's namespace. Empty on success, else why not.
QString enter();
// Removes the pair.
void leave();
// Empty when enter() succeeded, else its reason.
const QString& unavailable();
// The command that runs a program in the peer's namespace.
QStringList launcher();

// Faults on the peer's game address, replacing the ones in force.
bool heal();
bool partition();  // every packet dropped, both ways
bool loss(int percent);  // each packet dropped with this chance, both ways
bool resetConnections(int port);  // every connection to `port` refused with a reset, each counted
// TCP connections tried on the game address since resetConnections().
long long connectionAttempts();
}  // namespace faultnet
