/*
 * Converts the table's JSON messages into plain structs, replacing bad or missing fields with
 * defaults so that callers need not touch the JSON. Each from() is independent and keeps no state.
 * Seats, cells and seconds go through shared helpers, which apply the same limits in every
 * message.
 */
#include "snakes_ladders/SnakeLadderEvents.h"

#include <cmath>

#include "core/GS.h"
#include "core/Read.h"
#include "snakes_ladders/SnakeLadderRules.h"

using namespace LudoEvent;

namespace {
// A cell from obj[key]: `fallback` when missing or off the board.
int cellOf(const Json& obj, const char* key, int fallback) {
    // The lower bound is -1, so -1 and 0 pass too, although the board's squares are numbered from
    // 1.
    return Read::integerIn(obj, key, fallback, -1, SnakeRules::kCells, fallback);
}
}  // namespace

SnakeSeat SnakeSeat::from(const Json& data) {
    SnakeSeat s;
    // Without "si" the record stays a default seat, and its other fields are not read.
    if (!data.is_object() || !data.contains("si")) return s;
    s.seat = seatOf(data, "si", kNoSeat);
    s.userId = Read::text(data, "_id", "");
    s.cell = cellOf(data, "movePos", -1);
    s.data = data;
    return s;
}

SnakeSnapshot SnakeSnapshot::from(const Json& data) {
    SnakeSnapshot t;
    t.table = TableInfo(data);
    t.privateCode = Read::text(data, "privateTableCode", "");
    t.isTournament = Read::flag(data, "isTournament", false);
    t.creator = TableCreator::from(data);
    t.seats = recordsOf<SnakeSeat>(data, "pi", kMaxSeatRecords, [](const Json& item) { return SnakeSeat::from(item); });
    // Recorded apart from the text, since a missing "tst" and an empty one both give an empty
    // phase.
    t.hasPhase = data.is_object() && data.contains("tst");
    t.phase = Read::text(data, "tst", "");
    t.turnSeat = seatOf(data, "tos", 0);
    t.timer = secondsOf(data, "Timer");
    t.wholeTimer = Read::integerIn(data, "Timer", 0, 0, int(kMaxSeconds), 0);
    const double pot = Read::number(data, "pv", 0);
    // NaN, infinity and negative amounts all become 0, so sums made with the pot stay finite.
    t.pot = std::isfinite(pot) && pot >= 0 ? pot : 0;
    t.players = Read::integerIn(data, "ap", 0, 0, kBoardSeats, 0);
    return t;
}

SnakeTurn SnakeTurn::from(const Json& data) { return {seatOf(data, "nt", 0), secondsOf(data, "turnTime", 30)}; }

SnakeRoll SnakeRoll::from(const Json& data) {
    // The values fill the struct by position, so their order must match its fields. A bad dice
    // value becomes 0, which no real roll has.
    return {seatOf(data, "si", 0), Read::integerIn(data, "dice", 0, 1, kMaxDice, 0), cellOf(data, "movePos", 0),
            Read::flag(data, "autoMove", false)};
}

SnakeRoundTimer SnakeRoundTimer::from(const Json& data) {
    return {Read::text(data, "qid", ""), secondsOf(data, "rts")};
}

SnakeBoot SnakeBoot::from(const Json& data) {
    SnakeBoot b;
    // The game id keeps its default when "qid" is missing.
    if (data.is_object() && data.contains("qid")) b.gameId = Read::text(data, "qid", "");
    const double boot = Read::number(data, "bv", 0);
    b.boot = std::isfinite(boot) && boot >= 0 ? boot : 0;
    b.seats = BootEvent::from(data).seats;
    return b;
}

SnakeTimeout SnakeTimeout::from(const Json& data) {
    return {seatOf(data, "si", kNoSeat), Read::integerIn(data, "TCount", 0, 0, kLives, kLives)};
}

SnakeLeave SnakeLeave::from(const Json& data) { return {seatOf(data, "si", kNoSeat), LeaveEvent::from(data)}; }
