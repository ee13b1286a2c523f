#pragma once
// Where the core publishes and the screens listen. The dispatcher raises each
// server reply by its event name, each failed reply on the error channel, and
// each table message by its game; a screen (or a handler that lives for the
// whole run) subscribes in its own constructor. A subscription ends with its
// owner, so a screen that is closed or not built yet simply hears nothing.
#include <QObject>
#include <QString>
#include <functional>

#include "platform/Json.h"

class ScreenBus {
public:
    // data is the envelope's "data" (null when absent); envelope is the whole reply.
    using Reply = std::function<void(const Json& data, const Json& envelope)>;
    using Failure = std::function<void(const QString& message, const Json& envelope)>;
    using TableMessage = std::function<void(const Json& envelope)>;

    // Replies of one event, in subscription order.
    static void on(QObject* owner, const QString& en, Reply fn);
    // Failed replies ("status" "error" or missing) of one event.
    static void onError(QObject* owner, const QString& en, Failure fn);
    // Every message of one game's table ("ludo", "SnakesAndLadders").
    // A null owner subscribes for the whole run (the handlers that create their screen).
    static void onTable(QObject* owner, const QString& game, TableMessage fn);

    // Each returns whether anybody heard it. A reply nobody hears is logged once per name.
    static bool raise(const QString& en, const Json& data, const Json& envelope = Json());
    static bool raiseError(const QString& en, const QString& message, const Json& envelope = Json());
    static bool raiseTable(const QString& game, const Json& envelope);

    // Whether a reply / one game's table messages have a subscriber now.
    static bool heard(const QString& en);
    static bool heardTable(const QString& game);
    // Event names raised with no subscriber since the last clear (for tests and diagnostics).
    static QStringList unheard();
    // Drops every subscription and the unheard list (test isolation).
    static void clear();
};
