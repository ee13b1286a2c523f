#pragma once
// Whether the device has a network at all, as the platform sees it.
//
// On Linux the kernel's routing tables answer directly: a usable default route
// (IPv4 or IPv6) is a way out, none is no network. That is what the desktop
// network monitors report too, without loading their D-Bus and GLib stacks
// (about 3 MiB resident) into a program that asks every few seconds. Where the
// tables cannot be read (other systems, a sandbox that hides them) Qt's
// network information back end answers, loaded on first use.
#include <QByteArray>
#include <optional>

namespace Reachability {
// Nothing when the platform does not know.
std::optional<bool> platform();
// The routing tables' answer from the texts of /proc/net/route and
// /proc/net/ipv6_route (nothing for a table that could not be read).
std::optional<bool> fromRouteTables(const std::optional<QByteArray>& ipv4, const std::optional<QByteArray>& ipv6);
}  // namespace Reachability
