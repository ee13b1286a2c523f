// The Snake & Ladder table events read at the edge: defaults for what is
// missing, bounds for seats, dice and cells, caps on lists.
#include <gtest/gtest.h>

#include <string>

#include "snakes_ladders/SnakeLadderEvents.h"

using LudoEvent::kNoSeat;

namespace {
// Throws on malformed text, so a slip in a test row fails as an exception and is not taken for
// missing fields.
Json parse(const std::string& text) { return Json::parse(text); }
}  // namespace

// Reads seats alone first, then one full snapshot, then snapshots with missing or wrong fields.
// Seats run from 0 to 3, and a cell that is missing or outside 0 to 100 becomes -1.
TEST(SnakesEvents, SeatAndSnapshot) {
    struct Seat {
        const char* data;
        // What must come out: "si":"1" is read as seat 1, while 4, -1 and a missing si all give
        // kNoSeat.
        int seat, cell;
    } seats[]{
        {R"({"_id":"a","si":3,"movePos":42})", 3, 42},
        {R"({"_id":"a","si":"1"})", 1, -1},  // no cell: not on the board
        {R"({"_id":"a","si":4,"movePos":0})", kNoSeat, 0},
        {R"({"_id":"a","si":-1})", kNoSeat, -1},
        {R"({"_id":"a","si":0,"movePos":101})", 0, -1},  // past the last cell
        {R"({"_id":"a","si":0,"movePos":-7})", 0, -1},
        {R"({"_id":"a"})", kNoSeat, -1},
        {"7", kNoSeat, -1},
    };
    for (const auto& c : seats) {
        SCOPED_TRACE(c.data);
        const SnakeSeat s = SnakeSeat::from(parse(c.data));
        EXPECT_EQ(s.seat, c.seat);
        // Validity hangs on the seat alone: the row with cell 101 is still a valid seat, only with
        // cell -1.
        EXPECT_EQ(s.valid(), c.seat != kNoSeat);
        EXPECT_EQ(s.cell, c.cell);
    }

    const SnakeSnapshot t = SnakeSnapshot::from(parse(
        R"({"_id":"s1","ms":2,"bv":20,"_ip":1,"privateTableCode":"ZX9","isTournament":true,
            "creatore":{"_id":"c","userName":"Meera"},"pi":[{"_id":"a","si":0},{"_id":"b","si":5},{"si":1,"_id":"c"}],
            "tst":"RoundTimerStarted","tos":"1","Timer":3.5,"pv":40,"ap":2})"));
    EXPECT_EQ(t.table._id, "s1");
    EXPECT_EQ(t.table.maxSeat, 2);
    EXPECT_EQ(t.privateCode, "ZX9");
    EXPECT_TRUE(t.isTournament);
    ASSERT_TRUE(t.creator);
    EXPECT_EQ(t.creator->name, "Meera");
    // Three entries go in and two come out: the one with seat 5 is dropped, so the entry at index
    // 1 is "c", not "b".
    ASSERT_EQ(t.seats.size(), 2u);
    EXPECT_EQ(t.seats[1].userId, "c");
    EXPECT_EQ(t.phase, TableState::RoundTimerStarted);
    // "tos" came as the string "1"; numbers sent as text are accepted.
    EXPECT_EQ(t.turnSeat, 1);
    EXPECT_DOUBLE_EQ(t.timer, 3.5);
    EXPECT_EQ(t.wholeTimer, 0);  // a fraction is no whole number
    EXPECT_DOUBLE_EQ(t.pot, 40);
    EXPECT_EQ(t.players, 2);

    // Snapshots with missing, mistyped or oversized fields; none of them may throw.
    struct Odd {
        std::string data;
        std::size_t seats;
        // Tells a phase that was sent from one that was not: an empty "tst" counts as sent, a
        // missing one does not.
        bool hasPhase;
        int turnSeat, wholeTimer, players;
        double pot;
    } odd[]{
        {"{}", 0, false, 0, 0, 0, 0},
        {R"({"pi":"x","tst":"","tos":9,"Timer":"4","pv":-5,"ap":40})", 0, true, kNoSeat, 4, 0, 0},
        {R"({"pi":[{"si":0},{"si":1},{"si":2},{"si":3},{"si":0},{"si":1}],"Timer":1e12,"pv":"12.5"})", 4, false, 0, 0,
         0, 12.5},
    };
    for (const auto& c : odd) {
        SCOPED_TRACE(c.data);
        const SnakeSnapshot s = SnakeSnapshot::from(parse(c.data));
        EXPECT_EQ(s.seats.size(), c.seats);
        EXPECT_EQ(s.hasPhase, c.hasPhase);
        // A missing "tos" gives seat 0, but an impossible one, such as 9, gives kNoSeat.
        EXPECT_EQ(s.turnSeat, c.turnSeat);
        // The text "4" reads as 4, while 1e12 does not fit the whole timer and gives 0.
        EXPECT_EQ(s.wholeTimer, c.wholeTimer);
        // "ap":40 is more players than a table seats and reads as 0, not as the nearest allowed
        // number.
        EXPECT_EQ(s.players, c.players);
        EXPECT_DOUBLE_EQ(s.pot, c.pot);
    }
}

TEST(SnakesEvents, TurnsAndRolls) {
    struct Turn {
        const char* data;
        int seat;
        double seconds;
    } turns[]{
        {R"({"nt":2,"turnTime":20})", 2, 20},          {"{}", 0, 30},  // the default turn is thirty seconds
        {R"({"nt":"3","turnTime":"x"})", 3, 0},        {R"({"nt":8,"turnTime":-1})", kNoSeat, 30},
        {R"({"nt":1.5,"turnTime":1e9})", kNoSeat, 30},
    };
    for (const auto& c : turns) {
        SCOPED_TRACE(c.data);
        const SnakeTurn e = SnakeTurn::from(parse(c.data));
        EXPECT_EQ(e.seat, c.seat);
        // Times of -1 and 1e9 are out of range and give the default 30, but text that is no number
        // gives 0.
        EXPECT_DOUBLE_EQ(e.turnSeconds, c.seconds);
    }

    struct Roll {
        const char* data;
        int seat, value, cell;
        // Says whether the roll may be used: it needs a seat from 0 to 3 and a dice value from 1
        // to 6.
        bool autoMove, valid;
    } rolls[]{
        {R"({"si":1,"dice":6,"movePos":30,"autoMove":true})", 1, 6, 30, true, true},
        {R"({"dice":"2"})", 0, 2, 0, false, true},
        {R"({"si":1,"dice":0})", 1, 0, 0, false, false},
        {R"({"si":1,"dice":7,"movePos":500})", 1, 0, 0, false, false},
        {R"({"si":4,"dice":3,"movePos":-1})", kNoSeat, 3, -1, false, false},
        {R"({"si":2,"dice":1,"movePos":"99"})", 2, 1, 99, false, true},
    };
    for (const auto& c : rolls) {
        SCOPED_TRACE(c.data);
        const SnakeRoll e = SnakeRoll::from(parse(c.data));
        EXPECT_EQ(e.seat, c.seat);
        // A dice value of 7 is not cut down to 6 but becomes 0, which makes the roll invalid.
        EXPECT_EQ(e.value, c.value);
        // Here a missing cell is 0, unlike the -1 of a seat record, and 500 also reads as 0.
        EXPECT_EQ(e.cell, c.cell);
        EXPECT_EQ(e.autoMove, c.autoMove);
        EXPECT_EQ(e.valid(), c.valid);
    }
}

TEST(SnakesEvents, TimersBootsTimeoutsAndLeaves) {
    const SnakeRoundTimer r = SnakeRoundTimer::from(parse(R"({"rts":10,"qid":"g1"})"));
    EXPECT_EQ(r.gameId, "g1");
    EXPECT_DOUBLE_EQ(r.seconds, 10);
    // A negative time becomes 0, so a countdown cannot start below zero.
    EXPECT_DOUBLE_EQ(SnakeRoundTimer::from(parse(R"({"rts":-4})")).seconds, 0);
    EXPECT_TRUE(SnakeRoundTimer::from(parse("{}")).gameId.isEmpty());

    const SnakeBoot b = SnakeBoot::from(parse(R"({"qid":"g2","bv":"15","s":[0,"x",2,9]})"));
    ASSERT_TRUE(b.gameId);
    EXPECT_EQ(*b.gameId, "g2");
    EXPECT_DOUBLE_EQ(b.boot, 15);
    // The text "x" and seat 9 are skipped and the others keep their order: [0,"x",2,9] gives {0,
    // 2}.
    EXPECT_EQ(b.seats, (std::vector<int>{0, 2}));
    const SnakeBoot none = SnakeBoot::from(parse(R"({"bv":-3})"));
    EXPECT_FALSE(none.gameId);  // the game id of "RTS" stays
    EXPECT_DOUBLE_EQ(none.boot, 0);
    EXPECT_TRUE(none.seats.empty());

    struct Timeout {
        const char* data;
        // Lives are five less the timeouts so far: a TCount of 1 leaves 4.
        int seat, lives;
    } timeouts[]{
        {R"({"si":1,"TCount":1})", 1, 4},
        {"{}", kNoSeat, 5},
        {R"({"si":"2","TCount":9})", 2, 0},
        {R"({"si":6,"TCount":"x"})", kNoSeat, 5},
    };
    for (const auto& c : timeouts) {
        SCOPED_TRACE(c.data);
        const SnakeTimeout e = SnakeTimeout::from(parse(c.data));
        EXPECT_EQ(e.seat, c.seat);
        // Never below zero: a TCount of 9 gives 0, not -4. An unreadable count is taken as no
        // timeouts, so all 5 lives remain.
        EXPECT_EQ(e.lives(), c.lives);
    }

    const SnakeLeave l = SnakeLeave::from(parse(R"({"uid":"u","si":3,"auto":true})"));
    EXPECT_EQ(l.seat, 3);
    EXPECT_EQ(l.leave.userId, "u");
    EXPECT_TRUE(l.leave.seatTaken);
    // Without "si" the seat is kNoSeat and not 0, so a leave that names no seat is not laid on the
    // player in seat 0.
    EXPECT_EQ(SnakeLeave::from(parse(R"({"uid":"u"})")).seat, kNoSeat);
}
