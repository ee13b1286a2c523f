/*
 * Turns the JSON of the online table's events into plain records, so that defaults and bounds are
 * settled before a screen reads a value. The small readers at the top check one field each, and
 * the from() functions combine them into records. A bad field costs only itself: it falls back to
 * a default, a seat becomes kNoSeat, and a list leaves out or cuts off items. Nothing here keeps
 * state between calls, so the order of calls does not matter.
 */
#include "ludo_online/LudoEvents.h"

#include <algorithm>
#include <cmath>

#include "core/GS.h"
#include "core/Read.h"

using namespace LudoEvent;

int LudoEvent::seatOf(const Json& obj, const char* key, int fallback, int seats) {
    // A number past the int range included, which the whole-number reader would
    // give as 0: somebody else's seat.
    const double v = Read::number(obj, key, fallback);
    // The range is tested before the cast, since converting a double outside the int range is
    // undefined. 2 gives seat 2, while 1.5, 4 on a four-seat board and NaN give kNoSeat. The
    // fallback passes the same test, so a fallback of kNoSeat comes back as kNoSeat.
    return v == std::trunc(v) && v >= 0 && v < seats ? int(v) : kNoSeat;
}

double LudoEvent::secondsOf(const Json& obj, const char* key, double fallback) {
    const double s = Read::number(obj, key, fallback);
    return std::isfinite(s) && s >= 0 && s <= kMaxSeconds ? s : fallback;
}

const Json* LudoEvent::listOf(const Json& obj, const char* key) {
    // The result points into obj, so it holds only while obj lives unchanged. The key is checked
    // first because a const JSON object must not be indexed with a key it lacks.
    return obj.is_object() && obj.contains(key) && obj[key].is_array() ? &obj[key] : nullptr;
}

namespace {
int diceOf(const Json& obj, const char* key) { return Read::integerIn(obj, key, 0, 0, kMaxDice, 0); }

int scoreOf(const Json& obj) { return Read::integerIn(obj, "score", 0, 0, 1'000'000, 0); }

std::optional<PawnPositions> pawnsOf(const Json& obj) {
    return obj.is_object() && obj.contains("dvp") ? parseDvp(obj["dvp"]) : std::nullopt;
}
}  // namespace

TableSeat TableSeat::from(const Json& data, int seats) {
    TableSeat s;
    // Without "si" the seat stays kNoSeat, so valid() is false and recordsOf() drops the item.
    if (!data.is_object() || !data.contains("si")) return s;
    // In a two-seat table an "si" of 2 is no seat, although the board has an arm for it.
    s.seat = seatOf(data, "si", kNoSeat, std::clamp(seats, 1, kBoardSeats));
    s.userId = Read::text(data, "_id", "");
    s.data = data;
    return s;
}

std::optional<TableCreator> TableCreator::from(const Json& snapshot) {
    if (!snapshot.is_object() || !snapshot.contains("creatore") || !snapshot["creatore"].is_object())
        return std::nullopt;
    const Json& c = snapshot["creatore"];
    return TableCreator{Read::text(c, "_id", ""), Read::text(c, "userName", "")};
}

TableSnapshot TableSnapshot::from(const Json& data) {
    TableSnapshot t;
    t.table = L_TableDetail(data);
    t.privateCode = Read::text(data, "privateTableCode", "");
    t.isPrivate = Read::integer(data, "_ip", 0) == 1;
    t.gameSeconds = Read::integerIn(data, "gameTimer", 0, 0, int(kMaxSeconds), 0);
    t.creator = TableCreator::from(data);
    // Needs t.table filled above: the seat count decides which "pi" items are valid.
    const int seats = t.table.seatCount();
    t.seats = recordsOf<TableSeat>(data, "pi", kMaxSeatRecords,
                                   [seats](const Json& item) { return TableSeat::from(item, seats); });
    // Presence is kept apart from the text, because the waiting phase is itself an empty string
    // and would look like a missing "tst".
    t.hasPhase = data.is_object() && data.contains("tst");
    t.phase = Read::text(data, "tst", "");
    t.timer = secondsOf(data, "Timer");
    t.gameId = Read::text(data, "qId", "");
    // Both fields read "tos" and differ only when it is missing: the turn then goes to seat 0,
    // while a resend gets no seat.
    t.turnSeat = seatOf(data, "tos", 0);
    t.resendSeat = seatOf(data, "tos", kNoSeat);
    t.gameClock = secondsOf(data, "gTimer");
    return t;
}

TurnEvent TurnEvent::from(const Json& data) {
    TurnEvent e;
    e.seat = seatOf(data, "nt", 0);
    e.turnSeconds = secondsOf(data, "turnTime");
    const Json* list = listOf(data, "PiValue");
    // True for an empty list as well; only a missing or non-list "PiValue" gives false.
    e.hasSeats = list != nullptr;
    if (list)
        for (const auto& item : *list) {
            // Items are not filtered as recordsOf() does: one with a bad seat stays in the list
            // under kNoSeat and counts towards the four.
            if (e.seats.size() >= std::size_t(kBoardSeats)) break;
            e.seats.push_back(
                {seatOf(item, "si", 0), Read::flag(item, "homeLock", false), diceOf(item, "Ldv"), pawnsOf(item)});
        }
    return e;
}

MoveEvent MoveEvent::from(const Json& data) {
    MoveEvent e;
    // Unlike seatOf(), a fraction is cut off here: 2.7 is seat 2. Outside 0 to 3 it is kNoSeat.
    e.seat = Read::checkedInt(Read::number(data, "si", 0), kNoSeat, 0, kBoardSeats - 1);
    e.score = scoreOf(data);
    e.dice = diceOf(data, "dv");
    e.pawn = Read::checkedInt(Read::number(data, "kukari", 0), -1, 0, 3);
    e.pawns = pawnsOf(data);
    e.autoMove = Read::flag(data, "autoMove", false);
    return e;
}

RollEvent RollEvent::from(const Json& data) {
    RollEvent e;
    e.seat = seatOf(data, "si", 0);
    // Presence decides, not the value: an unreadable "diceValue" gives 0 and does not fall through
    // to "dv".
    e.value = data.is_object() && data.contains("diceValue") ? diceOf(data, "diceValue") : diceOf(data, "dv");
    e.blank = Read::flag(data, "blankData", false);
    e.expired = Read::flag(data, "onTurnExpire", false);
    e.reRoll = Read::flag(data, "reRotation", false);
    return e;
}

SeatEvent SeatEvent::from(const Json& data) {
    // A "TCount" of 7 reads as 5, so lives() gives 0 and never a negative count.
    return {seatOf(data, "si", 0), scoreOf(data), Read::integerIn(data, "TCount", 0, 0, kLives, kLives)};
}

RoundTimerEvent RoundTimerEvent::from(const Json& data) {
    return {Read::text(data, "qId", ""), secondsOf(data, "rts")};
}

BootEvent BootEvent::from(const Json& data) {
    BootEvent e;
    const Json* list = listOf(data, "s");
    if (!list) return e;
    for (const auto& item : *list) {
        if (e.seats.size() >= std::size_t(kBoardSeats)) break;
        // Anything but a seat index is skipped: read as a default it would
        // charge a seat that paid nothing.
        bool ok = false;
        // Going through text accepts both 2 and "2".
        const int si = Read::valueText(item).trimmed().toInt(&ok);
        if (ok && si >= 0 && si < kBoardSeats) e.seats.push_back(si);
    }
    return e;
}

FinishEvent FinishEvent::from(const Json& data) {
    // A place past the board's seats is no place.
    const int place = finishPlace(data);
    return {seatOf(data, "si", 0), data.is_object() && data.contains("isWin"), place <= kBoardSeats ? place : 0};
}

WinnerEvent WinnerEvent::from(const Json& data) {
    WinnerEvent e;
    // An empty Balance has no user id, so valid() fails and recordsOf() leaves the row out without
    // using up one of the four places.
    e.balances = recordsOf<Balance>(data, "pi", std::size_t(kBoardSeats), [](const Json& row) {
        // A row without a number in "chips" keeps the stored balance.
        if (!row.is_object() || !row.contains("chips")) return Balance{};
        const Json& v = row["chips"];
        bool ok = v.is_number();
        double chips = ok ? v.get<double>() : 0;
        if (v.is_string()) chips = QString::fromStdString(v.get<std::string>()).trimmed().toDouble(&ok);
        return ok && std::isfinite(chips) ? Balance{Read::text(row, "_id", ""), chips} : Balance{};
    });
    return e;
}

LeaveEvent LeaveEvent::from(const Json& data) { return {Read::text(data, "uid", ""), Read::flag(data, "auto", false)}; }
