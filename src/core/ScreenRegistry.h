#pragma once
// Screens of the upper subsystems, opened by key without being named: a
// subsystem provides an opener for each key at start-up, and the lobby, the
// tables and the core open them by key ("wallet", "profile", "snakeLadder").
// A key nobody provides opens nothing, and the caller says "Coming Soon".
#include <QObject>
#include <QString>
#include <functional>

#include "platform/Json.h"

namespace ScreenRegistry {
using Opener = std::function<void(const Json& args)>;
// A later provide of the same key replaces the earlier one.
void provide(const QString& key, Opener opener);
bool has(const QString& key);
// Runs the key's opener; false when none is provided.
bool open(const QString& key, const Json& args = Json::object());
// Whether the key's screen is showing, for keys whose provider says so (false otherwise).
void provideIsOpen(const QString& key, std::function<bool()> isOpen);
bool isOpen(const QString& key);
void clear();
}  // namespace ScreenRegistry
