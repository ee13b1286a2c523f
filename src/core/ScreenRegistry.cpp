#include "core/ScreenRegistry.h"

#include <QHash>

namespace ScreenRegistry {
namespace {
QHash<QString, Opener>& openers() {
    static QHash<QString, Opener> o;
    return o;
}
}  // namespace

void provide(const QString& key, Opener opener) { openers().insert(key, std::move(opener)); }
bool has(const QString& key) { return openers().contains(key); }
bool open(const QString& key, const Json& args) {
    auto it = openers().constFind(key);
    if (it == openers().constEnd() || !*it) return false;
    // A copy: the opener may provide other keys while it runs.
    const Opener fn = *it;
    fn(args);
    return true;
}
QHash<QString, std::function<bool()>>& openChecks() {
    static QHash<QString, std::function<bool()>> c;
    return c;
}
void provideIsOpen(const QString& key, std::function<bool()> fn) { openChecks().insert(key, std::move(fn)); }
bool isOpen(const QString& key) {
    auto it = openChecks().constFind(key);
    return it != openChecks().constEnd() && *it && (*it)();
}
void clear() {
    openers().clear();
    openChecks().clear();
}
}  // namespace ScreenRegistry
