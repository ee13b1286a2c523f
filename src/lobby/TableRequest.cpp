/*
 * Builds the seat requests and writes them out as JSON. A factory function fills a record over the
 * field defaults and stamps it with its sender. That stamp later decides both the event name and
 * which keys toJson() writes, so the two stay in step as long as the record is not restamped.
 * Stakes pass through amount() on the way out.
 */
#include "lobby/TableRequest.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
// A whole stake goes as an integer (10, not 10.0); a fractional one as is.
Json amount(double v) {
    // Finiteness is tested first because casting an infinity or NaN to an integer is undefined.
    // The limit lies below 2^53, so a whole double inside it converts exactly: 950.0 goes out as
    // 950, while 2.5 stays a double.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9.0e15) return static_cast<long long>(v);
    return v;
}

// Keys of each sender, in the order that sender writes them.
const std::vector<std::string>& keysOf(TableRequest::Sender s) {
    using S = TableRequest::Sender;
    // The lists are static because the function returns a reference that the caller walks after
    // the return.
    static const std::vector<std::string> wager{"bv",        "ms",        "_ip",   "gameType", "modeType", "scoreBased",
                                                "timeBased", "gameTimer", "color", "game",     "gameMode"};
    // Not the wager list minus a key: gameMode is absent, and timeBased/scoreBased and game/color
    // also swap places.
    static const std::vector<std::string> quick{"bv",        "ms",         "_ip",       "gameType", "modeType",
                                                "timeBased", "scoreBased", "gameTimer", "game",     "color"};
    static const std::vector<std::string> room{"tbId", "ms", "bv", "color"};
    static const std::vector<std::string> priv{"bv",   "ms",         "modeType",   "_ip",       "gameType",  "gameMode",
                                               "game", "isPractice", "scoreBased", "timeBased", "gameTimer", "color"};
    switch (s) {
        case S::Wager:
            return wager;
        case S::QuickMatch:
            return quick;
        case S::LiveRoom:
            return room;
        // PlayGround, LudoFriends and SnakeFriends share this list. A sender added to the enum
        // lands here too, and in the default of eventName(), unless it gets its own case.
        default:
            return priv;
    }
}

// Common part of the three private senders. The score, time and timer fields are left alone, so
// they go out as false, false and 300.
TableRequest privateTable(TableRequest::Sender s, double bv, int ms, int modeType, const QString& gameMode,
                          const QString& game, bool isPractice, const QString& color) {
    TableRequest r;
    r.sender = s;
    r.bv = bv;
    r.ms = ms;
    r.modeType = modeType;
    r._ip = 1;
    r.gameType = "privateTable";
    r.gameMode = gameMode;
    r.game = game;
    r.isPractice = isPractice;
    r.color = color;
    return r;
}
}  // namespace

TableRequest TableRequest::wager(double bv, int ms, int modeType, bool scoreBased, bool timeBased, const QString& color,
                                 const QString& gameMode) {
    TableRequest r;
    r.sender = Sender::Wager;
    r.bv = bv;
    r.ms = ms;
    r.modeType = modeType;
    r.scoreBased = scoreBased;
    r.timeBased = timeBased;
    r.color = color;
    r.gameMode = gameMode;
    return r;
}

TableRequest TableRequest::quickMatch() {
    TableRequest r;
    r.sender = Sender::QuickMatch;
    r.bv = 10;
    r.ms = 4;
    r.modeType = 4;
    return r;
}

TableRequest TableRequest::liveRoom(const QString& tbId, int ms, double bv) {
    TableRequest r;
    r.sender = Sender::LiveRoom;
    r.tbId = tbId;
    r.ms = ms;
    // Drops the fraction, so 99.9 becomes 99; an infinite or NaN stake becomes 0.
    r.bv = std::isfinite(bv) ? std::trunc(bv) : 0;
    return r;
}

TableRequest TableRequest::playGround(double bv, int modeType, const QString& gameMode, const QString& game,
                                      const QString& color) {
    return privateTable(Sender::PlayGround, bv, 2, modeType, gameMode, game, false, color);
}

TableRequest TableRequest::ludoFriends(double bv, int ms, int modeType, const QString& gameMode, const QString& color) {
    return privateTable(Sender::LudoFriends, bv, ms, modeType, gameMode, "ludo", true, color);
}

TableRequest TableRequest::snakeFriends(double bv, int ms, int modeType) {
    return privateTable(Sender::SnakeFriends, bv, ms, modeType, "classic", "SnakesAndLadders", true, "blue");
}

QString TableRequest::eventName() const {
    switch (sender) {
        case Sender::Wager:
        case Sender::QuickMatch:
        case Sender::LiveRoom:
            return "selectTableAndJoin";
        default:
            return "createPrivateTable";
    }
}

Json TableRequest::toJson() const {
    Json out = Json::object();
    // A listed key with no branch below is skipped silently, so a new key needs an entry in
    // keysOf() and a branch here.
    for (const auto& key : keysOf(sender)) {
        if (key == "bv") out[key] = amount(bv);
        else if (key == "ms") out[key] = ms;
        else if (key == "_ip") out[key] = _ip;
        else if (key == "gameType") out[key] = ss(gameType);
        else if (key == "modeType") out[key] = modeType;
        else if (key == "gameMode") out[key] = ss(gameMode);
        else if (key == "game") out[key] = ss(game);
        else if (key == "isPractice") out[key] = isPractice;
        else if (key == "scoreBased") out[key] = scoreBased;
        else if (key == "timeBased") out[key] = timeBased;
        else if (key == "gameTimer") out[key] = gameTimer;
        else if (key == "color") out[key] = ss(color);
        else if (key == "tbId") out[key] = ss(tbId);
    }
    return out;
}

// For example -1 gives 0 and 7 gives 3. colorName() relies on this to stay inside its four names.
int clampColorIndex(int index) { return std::clamp(index, 0, 3); }

QString colorName(int index) {
    static const char* names[] = {"blue", "green", "red", "yellow"};
    return names[clampColorIndex(index)];
}
