#pragma once
// The Snake & Ladder table events as records: each is read from its JSON once,
// here, with its defaults and bounds, and the table screen reads the record.
// A seat index outside the board reads as LudoEvent::kNoSeat, which no seat
// view holds; the boot list and the leave event are the online Ludo table's.
#include <QString>
#include <optional>
#include <vector>

#include "ludo_online/LudoEvents.h"
#include "platform/Json.h"
#include "snakes_ladders/SnakeLadderRecords.h"

// A seated player ("JT", one item of the snapshot's "pi"), kept whole for the
// seat view and the waiting room.
struct SnakeSeat {
    int seat = LudoEvent::kNoSeat;  // "si", 0 to 3
    QString userId;  // "_id"
    int cell = -1;  // "movePos": -1 to the board's last cell (0 or -1: not on the board)
    Json data;
    bool valid() const { return seat != LudoEvent::kNoSeat; }
    static SnakeSeat from(const Json& data);
};

// "GT": the table snapshot.
struct SnakeSnapshot {
    static constexpr std::size_t kMaxSeatRecords = LudoEvent::kBoardSeats;

    TableInfo table;
    QString privateCode;  // "privateTableCode"
    bool isTournament = false;  // "isTournament"
    std::optional<TableCreator> creator;
    std::vector<SnakeSeat> seats;  // "pi" items with a seat on the board, at most four
    bool hasPhase = false;  // "tst" present
    QString phase;  // "tst", a TableState
    int turnSeat = 0;  // "tos"
    double timer = 0;  // "Timer": seconds into the phase
    int wholeTimer = 0;  // "Timer" as a whole number, for the start countdown
    double pot = 0;  // "pv"
    int players = 0;  // "ap": players at the table
    static SnakeSnapshot from(const Json& data);
};

// "UTS": whose turn starts and for how long.
struct SnakeTurn {
    int seat = 0;  // "nt"
    double turnSeconds = 30;  // "turnTime"
    static SnakeTurn from(const Json& data);
};

// "rotateDice": a seat's roll and the cell the server has its pawn on.
struct SnakeRoll {
    int seat = 0;  // "si"
    int value = 0;  // "dice": 1 to 6, 0 when it is no die's face
    int cell = 0;  // "movePos": 0 to the board's last cell
    bool autoMove = false;  // "autoMove"
    bool valid() const { return value >= 1 && seat != LudoEvent::kNoSeat; }
    static SnakeRoll from(const Json& data);
};

// "RTS": the start countdown of the next match.
struct SnakeRoundTimer {
    QString gameId;  // "qid"
    double seconds = 0;  // "rts"
    static SnakeRoundTimer from(const Json& data);
};

// "CBV": the boot and the seats that paid it.
struct SnakeBoot {
    std::optional<QString> gameId;  // "qid", when present
    double boot = 0;  // "bv"
    std::vector<int> seats;  // "s", as BootEvent reads it
    static SnakeBoot from(const Json& data);
};

// "TUT": a seat's turn timed out.
struct SnakeTimeout {
    int seat = LudoEvent::kNoSeat;  // "si"
    int missed = 0;  // "TCount", 0 to 5 (past it: 5)
    int lives() const { return LudoEvent::kLives - missed; }
    static SnakeTimeout from(const Json& data);
};

// "leaveTable": who left, and from which seat.
struct SnakeLeave {
    int seat = LudoEvent::kNoSeat;  // "si"
    LeaveEvent leave;  // "uid", "auto"
    static SnakeLeave from(const Json& data);
};
