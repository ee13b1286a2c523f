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
void clear() { openers().clear(); }
}  // namespace ScreenRegistry
