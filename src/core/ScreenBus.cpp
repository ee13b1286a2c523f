/*
 * Keeps three maps of callbacks, keyed by event or game name, in one process-wide store, and hands
 * a raised message to the callbacks under its name. Subscribing creates the name's entry; raising
 * and the heard queries only look names up, so a name sent by the server adds no entry there. A
 * raise that finds no subscriber returns false, and for replies and table messages the name also
 * goes on a bounded list for diagnostics.
 */
#include "core/ScreenBus.h"

#include <QDebug>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>
#include <QStringList>

#include "platform/Event.h"

Q_LOGGING_CATEGORY(lcBus, "kestrow.bus")

namespace {
struct Channels {
    QHash<QString, Event<const Json&, const Json&>> replies;
    QHash<QString, Event<const QString&, const Json&>> errors;
    QHash<QString, Event<const Json&>> tables;
    QSet<QString> unheard;
};

Channels& channels() {
    static Channels c;
    return c;
}

// Names come from the server: keep the diagnostic list bounded.
constexpr int kMaxUnheard = 256;

// The key joins channel and name, so "reply:x" and "table:x" count separately. Once 256 keys are
// held, a new name is neither stored nor logged until clear() empties the set.
void noteUnheard(const QString& what, const QString& name) {
    auto& u = channels().unheard;
    const QString key = what + ':' + name;
    if (u.contains(key) || u.size() >= kMaxUnheard) return;
    u.insert(key);
    qCDebug(lcBus).noquote() << "no screen listens to" << what << name.left(64);
}

template <typename Map, typename... Args>
bool raiseOn(Map& map, const QString& name, Args&&... args) {
    auto it = map.find(name);
    // An entry stays in the map after its last subscriber has gone, so finding the name is not
    // enough.
    if (it == map.end() || !it->hasSubscribers()) return false;
    // The event runs on a snapshot of its subscribers, so one that subscribes
    // or is destroyed meanwhile is safe.
    (*it)(std::forward<Args>(args)...);
    return true;
}
}  // namespace

void ScreenBus::on(QObject* owner, const QString& en, Reply fn) {
    channels().replies[en].connect(owner, std::move(fn));
}
void ScreenBus::onError(QObject* owner, const QString& en, Failure fn) {
    channels().errors[en].connect(owner, std::move(fn));
}
void ScreenBus::onTable(QObject* owner, const QString& game, TableMessage fn) {
    channels().tables[game].connect(owner, std::move(fn));
}

bool ScreenBus::raise(const QString& en, const Json& data, const Json& envelope) {
    if (raiseOn(channels().replies, en, data, envelope)) return true;
    noteUnheard("reply", en);
    return false;
}
bool ScreenBus::raiseError(const QString& en, const QString& message, const Json& envelope) {
    // An unheard error is not noted; the false result is the only sign of it.
    return raiseOn(channels().errors, en, message, envelope);
}
bool ScreenBus::raiseTable(const QString& game, const Json& envelope) {
    if (raiseOn(channels().tables, game, envelope)) return true;
    noteUnheard("table", game);
    return false;
}

bool ScreenBus::heard(const QString& en) {
    auto it = channels().replies.constFind(en);
    return it != channels().replies.constEnd() && it->hasSubscribers();
}

bool ScreenBus::heardTable(const QString& game) {
    auto it = channels().tables.constFind(game);
    return it != channels().tables.constEnd() && it->hasSubscribers();
}

QStringList ScreenBus::unheard() {
    QStringList out(channels().unheard.begin(), channels().unheard.end());
    // A QSet has no fixed order, so sorting makes the result repeatable.
    out.sort();
    return out;
}

void ScreenBus::clear() {
    auto& c = channels();
    c.replies.clear();
    c.errors.clear();
    c.tables.clear();
    c.unheard.clear();
}
