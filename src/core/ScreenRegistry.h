#pragma once
// What the upper subsystems offer the core, by key, without being named.
// - Openers: a subsystem provides an opener for each key at start-up ("wallet",
//   "profile", "snakeLadder"), and the lobby, the tables and the core open them by
//   key. A key nobody provides opens nothing, and the caller says "Coming Soon".
//   Actions that open nothing ("logOut", "grantChips") are provided and run the same way.
// - Answers: a screen answers a question about itself while it exists
//   ("ludoTableOpen", "offlineTableOpen"); the answer ends with its owner, and a
//   question nobody answers is false.
// The other direction, the core telling screens what happened, is the ScreenBus.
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
// The same, for actions that open no screen.
inline bool run(const QString& key, const Json& args = Json::object()) { return open(key, args); }

// Several screens may answer one question: it holds when any of them says so.
void answer(QObject* owner, const QString& question, std::function<bool()> fn);
bool ask(const QString& question);
inline bool isOpen(const QString& key) { return ask(key); }

// Drops every opener and answer (test isolation).
void clear();
}  // namespace ScreenRegistry
