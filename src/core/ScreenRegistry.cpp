/*
 * Holds one opener per key and a list of yes/no callbacks per question, both in a single
 * function-local static. Opening runs the callback found under the key; asking walks the
 * question's list and stops at the first true. Answers whose owner is gone are swept when their
 * question is next answered or asked.
 */
#include "core/ScreenRegistry.h"

#include <QHash>
#include <QPointer>
#include <vector>

namespace ScreenRegistry {
namespace {
struct Answer {
    QPointer<QObject> owner;
    bool owned = true;
    std::function<bool()> fn;
    bool alive() const { return !owned || owner; }
};
struct Entries {
    QHash<QString, Opener> openers;
    QHash<QString, std::vector<Answer>> answers;
};
Entries& entries() {
    static Entries e;
    return e;
}
}  // namespace

void provide(const QString& key, Opener opener) { entries().openers.insert(key, std::move(opener)); }
bool has(const QString& key) { return entries().openers.contains(key); }
bool open(const QString& key, const Json& args) {
    auto& o = entries().openers;
    auto it = o.constFind(key);
    // Calling an empty std::function throws, so a key provided with one counts as having no
    // opener.
    if (it == o.constEnd() || !*it) return false;
    // A copy: the opener may provide other keys while it runs.
    const Opener fn = *it;
    fn(args);
    return true;
}

void answer(QObject* owner, const QString& question, std::function<bool()> fn) {
    if (!owner || !fn) return;
    auto& list = entries().answers[question];
    std::erase_if(list, [](const Answer& a) { return !a.alive(); });
    list.push_back({owner, true, std::move(fn)});
}

bool ask(const QString& question) {
    auto& a = entries().answers;
    auto it = a.find(question);
    if (it == a.end()) return false;
    std::erase_if(*it, [](const Answer& e) { return !e.alive(); });
    // A copy: an answer may create or destroy screens.
    const auto list = *it;
    // Liveness is tested again for each entry, because an earlier callback in this loop may have
    // destroyed a later one's owner.
    for (const auto& e : list)
        if (e.alive() && e.fn()) return true;
    return false;
}

void clear() {
    entries().openers.clear();
    entries().answers.clear();
}
}  // namespace ScreenRegistry
