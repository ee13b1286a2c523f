#pragma once
// The payload of the two requests that seat a player: "selectTableAndJoin"
// (a public table or a running room) and "createPrivateTable" (a friends or a
// play-ground table). Each sender puts in its own keys in its own order, and the
// server reads them by position as much as by name, so the order is part of the
// record: toJson() writes exactly the keys of the sender that built it.
#include <QString>

#include "platform/Json.h"

struct TableRequest {
    enum class Sender { Wager, QuickMatch, LiveRoom, PlayGround, LudoFriends, SnakeFriends };

    Sender sender = Sender::Wager;
    double bv = 0;  // stake per player: chips, or rupees on a play-ground table
    int ms = 2;  // seats, 2 or 4
    int _ip = 0;  // 0 public, 1 private
    QString gameType = "normal";
    int modeType = 4;  // pawns to win
    QString gameMode = "classic";
    QString game = "ludo";
    bool isPractice = false;
    bool scoreBased = false;
    bool timeBased = false;
    int gameTimer = 300;
    QString color = "blue";
    QString tbId;

    // The wager picker: a public table of the chosen stake, seats, colour and mode.
    static TableRequest wager(double bv, int ms, int modeType, bool scoreBased, bool timeBased, const QString& color,
                              const QString& gameMode);
    // The dashboard's one-tap match: 4 seats, stake 10, all four pawns, blue.
    static TableRequest quickMatch();
    // A running room picked from the live list; its stake goes as a whole number.
    static TableRequest liveRoom(const QString& tbId, int ms, double bv);
    // A two-seat cash table others ask to join.
    static TableRequest playGround(double bv, int modeType, const QString& gameMode, const QString& game,
                                   const QString& color);
    // A private chips table among invited players.
    static TableRequest ludoFriends(double bv, int ms, int modeType, const QString& gameMode, const QString& color);
    static TableRequest snakeFriends(double bv, int ms, int modeType);

    // The event this record is sent with.
    QString eventName() const;
    Json toJson() const;
};

// The pickers' colour index (0 blue, 1 green, 2 red, 3 yellow) of a stored
// value; a stored value outside 0..3 is clamped into it.
int clampColorIndex(int index);
QString colorName(int index);
