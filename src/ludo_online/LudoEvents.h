#pragma once
// The online Ludo table events as records: each is read from its JSON once,
// here, with its defaults and bounds, and the table screens read the record.
// A seat index outside the board (or outside the table, where the table's seat
// count is known) reads as kNoSeat, which no seat view holds.
#include <QString>
#include <optional>
#include <vector>

#include "ludo_online/LudoRecords.h"
#include "platform/Json.h"

namespace LudoEvent {
inline constexpr int kNoSeat = -1;
inline constexpr int kBoardSeats = 4;  // the board has four arms, whatever the table's count
inline constexpr int kMaxDice = 6;
inline constexpr int kLives = 5;  // missed turns before the server takes the seat
inline constexpr double kMaxSeconds = 86400;  // countdowns, turn and game clocks

// A seat index from obj[key]: `fallback` when missing; kNoSeat for a fraction or
// a number outside 0..seats-1.
int seatOf(const Json& obj, const char* key, int fallback, int seats = kBoardSeats);
// Seconds from obj[key]: `fallback` when missing, unreadable or outside 0..kMaxSeconds.
double secondsOf(const Json& obj, const char* key, double fallback = 0);
// obj[key] when it is a list, else null.
const Json* listOf(const Json& obj, const char* key);
// The records `read` makes of the items of obj[key] that are valid, the first `max` of them.
template <typename Record, typename ReadItem>
std::vector<Record> recordsOf(const Json& obj, const char* key, std::size_t max, ReadItem read) {
    std::vector<Record> out;
    if (const Json* list = listOf(obj, key))
        for (const auto& item : *list) {
            if (out.size() >= max) break;
            if (Record r = read(item); r.valid()) out.push_back(std::move(r));
        }
    return out;
}
}  // namespace LudoEvent

// The creator a private table's snapshot names ("creatore").
struct TableCreator {
    QString id;  // "_id"
    QString name;  // "userName"
    // Nothing when the snapshot has no creator object.
    static std::optional<TableCreator> from(const Json& snapshot);
};

// A seated player ("JT", one item of the snapshot's "pi"); the server's record
// is kept whole, as the table changes it in place.
struct TableSeat {
    int seat = LudoEvent::kNoSeat;  // "si", within the table's seats
    QString userId;  // "_id"
    Json data;
    bool valid() const { return seat != LudoEvent::kNoSeat; }
    // `seats` is the table's seat count (L_TableDetail::seatCount()).
    static TableSeat from(const Json& data, int seats = LudoEvent::kBoardSeats);
};

// "GT": the table snapshot, the table record and what the waiting screens and
// a rejoin need besides it.
struct TableSnapshot {
    static constexpr std::size_t kMaxSeatRecords = LudoEvent::kBoardSeats;

    L_TableDetail table;
    QString privateCode;  // "privateTableCode"
    bool isPrivate = false;  // "_ip" == 1
    int gameSeconds = 0;  // "gameTimer": the length of a time-based match
    std::optional<TableCreator> creator;
    std::vector<TableSeat> seats;  // "pi" items with a seat in the table, at most four
    bool hasPhase = false;  // "tst" present: a table already under way
    QString phase;  // "tst", a TableState
    double timer = 0;  // "Timer": seconds into the phase
    QString gameId;  // "qId"
    int turnSeat = 0;  // "tos", the seat on turn
    // The seat on turn for a lost move's resend: none when "tos" is missing.
    int resendSeat = LudoEvent::kNoSeat;
    double gameClock = 0;  // "gTimer": seconds left of a time-based match
    static TableSnapshot from(const Json& data);
};

// "UTS": whose turn starts, and every seat's pawns as the server has them.
struct TurnEvent {
    struct Seat {
        int seat = LudoEvent::kNoSeat;  // "si"
        bool homeLock = false;  // "homeLock"
        int lastDice = 0;  // "Ldv", 0 to 6
        std::optional<PawnPositions> pawns;  // "dvp", when four positions on the path
    };
    int seat = 0;  // "nt"
    double turnSeconds = 0;  // "turnTime"
    bool hasSeats = false;  // "PiValue" is a list: the pawns snap to it
    std::vector<Seat> seats;  // at most four
    static TurnEvent from(const Json& data);
};

// "MUK" as the server pushes it: a seat's move.
struct MoveEvent {
    int seat = 0;  // "si", read as a number and truncated
    int score = 0;  // "score"
    int dice = 0;  // "dv", 0 to 6
    int pawn = 0;  // "kukari", 0 to 3; -1 when it names no pawn
    std::optional<PawnPositions> pawns;  // "dvp"
    bool autoMove = false;  // "autoMove": the server moved for an expired turn
    static MoveEvent from(const Json& data);
};

// "AD" (a seat's roll) and "RD" (a roll to show).
struct RollEvent {
    int seat = 0;  // "si"
    int value = 0;  // "diceValue" ("AD") or "dv" ("RD"), 0 to 6
    bool blank = false;  // "blankData"
    bool expired = false;  // "onTurnExpire"
    bool reRoll = false;  // "reRotation"
    static RollEvent from(const Json& data);
};

// "KUK" (a seat's score), "BreakHomeLock" and "TUT" (a timed-out turn).
struct SeatEvent {
    int seat = 0;  // "si"
    int score = 0;  // "score"
    int missed = 0;  // "TCount", 0 to kLives (past it: kLives)
    int lives() const { return LudoEvent::kLives - missed; }
    static SeatEvent from(const Json& data);
};

// "RTS": the start countdown of the next match.
struct RoundTimerEvent {
    QString gameId;  // "qId"
    double seconds = 0;  // "rts"
    static RoundTimerEvent from(const Json& data);
};

// "CBV": the seats whose boot is collected.
struct BootEvent {
    std::vector<int> seats;  // "s": seat indices only, at most four
    static BootEvent from(const Json& data);
};

// "PartialWiner": a seat finished.
struct FinishEvent {
    int seat = 0;  // "si"
    bool reported = false;  // "isWin" present: without it the event is no finishing report
    int place = 0;  // finishPlace(), 1 to 4: 1 for the first, 0 when not finished
    static FinishEvent from(const Json& data);
};

// "userWinner": what the table keeps of the results (the results screen reads
// the rest): each seated player's balance after the match.
struct WinnerEvent {
    struct Balance {
        QString userId;  // "_id"
        double chips = 0;  // "chips"
        bool valid() const { return !userId.isEmpty(); }
    };
    std::vector<Balance> balances;  // the "pi" rows with an id and a number in "chips", at most four
    static WinnerEvent from(const Json& data);
};

// "leaveTable": a player left, or the server took his seat.
struct LeaveEvent {
    QString userId;  // "uid"
    bool seatTaken = false;  // "auto": taken after missed turns
    static LeaveEvent from(const Json& data);
};
