// The online Ludo table events read at the edge: defaults for what is missing,
// bounds for what is out of range, caps on lists.
#include <gtest/gtest.h>

#include <string>

#include "ludo_online/LudoEvents.h"

using LudoEvent::kNoSeat;

namespace {
// Fixtures stay JSON text so that a case can tell the number 3 from the string "3", a difference
// the readers are tested on.
Json parse(const std::string& text) { return Json::parse(text); }

// A list of `n` copies of `item`, as JSON text.
std::string many(const std::string& item, int n) {
    std::string s = "[";
    // The conditional gives a plain C string, and adding the std::string item turns it into a
    // std::string, so many("1", 3) yields [1,1,1] with no leading comma.
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + item;
    return s + "]";
}
}  // namespace

// A seat must be a whole number below both the table's seat count and the board's four. A missing
// "si" and a non-numeric one part ways here: the first gives kNoSeat, the second seat 0, which is
// a valid seat.
TEST(LudoEvents, TableSeatIsWithinTheTable) {
    struct Case {
        const char* data;
        int seats;
        int seat;
    } cases[]{
        {R"({"_id":"a","si":2})", 4, 2},
        {R"({"_id":"a","si":"3"})", 4, 3},
        {R"({"_id":"a","si":3})", 2, kNoSeat},  // past a two-seat table
        {R"({"_id":"a","si":4})", 4, kNoSeat},
        {R"({"_id":"a","si":-1})", 4, kNoSeat},
        {R"({"_id":"a","si":1.5})", 4, kNoSeat},
        {R"({"_id":"a","si":"x"})", 4, 0},  // not a number: the readers' 0
        {R"({"_id":"a","si":99999999999})", 4, kNoSeat},
        {R"({"_id":"a"})", 4, kNoSeat},  // no seat: no seated player
        {R"({"_id":"a","si":1})", 9, 1},  // a count past the board is the board's
        {R"([1,2])", 4, kNoSeat},
    };
    for (const auto& c : cases) {
        // The rows share the same EXPECT lines, so the traced JSON is what identifies a failing
        // row.
        SCOPED_TRACE(c.data);
        const TableSeat s = TableSeat::from(parse(c.data), c.seats);
        EXPECT_EQ(s.seat, c.seat);
        EXPECT_EQ(s.valid(), c.seat != kNoSeat);
        // The id is compared for valid seats alone, since a row such as the array has no "_id" to
        // read.
        if (s.valid()) {
            EXPECT_EQ(s.userId, "a");
        }
    }
}

TEST(LudoEvents, SnapshotReadsItsFieldsOnceWithDefaults) {
    // "ms" is 2 here, which is what puts the entry with "si" 2 past the table. The fixture also
    // holds three separate clocks, "gameTimer", "Timer" and "gTimer", with different values so
    // that a mix-up between them would show.
    const TableSnapshot t = TableSnapshot::from(parse(
        R"({"_id":"t","ms":2,"bv":5,"privateTableCode":"AB12","_ip":1,"gameTimer":"300","creatore":{"_id":"c",
            "userName":"Ravi"},"pi":[{"_id":"a","si":0},{"_id":"b","si":1},{"_id":"x","si":2},{"name":"no seat"},7],
            "tst":"RoundStarted","Timer":4.5,"qId":"q9","tos":1,"gTimer":120})"));
    EXPECT_EQ(t.table._id, "t");
    EXPECT_EQ(t.privateCode, "AB12");
    EXPECT_TRUE(t.isPrivate);
    EXPECT_EQ(t.gameSeconds, 300);
    // ASSERT rather than EXPECT, because the lines below dereference the optional and must not run
    // when it is empty.
    ASSERT_TRUE(t.creator);
    EXPECT_EQ(t.creator->id, "c");
    EXPECT_EQ(t.creator->name, "Ravi");
    ASSERT_EQ(t.seats.size(), 2u);  // seat 2 is past the table, the rest no seats at all
    EXPECT_EQ(t.seats[1].userId, "b");
    EXPECT_TRUE(t.hasPhase);
    EXPECT_EQ(t.phase, TableState::RoundStarted);
    EXPECT_DOUBLE_EQ(t.timer, 4.5);
    EXPECT_EQ(t.gameId, "q9");
    // The turn seat and the resend seat both come from "tos". They differ when it is missing: the
    // turn seat falls back to 0 while the resend seat becomes kNoSeat, as the "{}" row below
    // shows.
    EXPECT_EQ(t.turnSeat, 1);
    EXPECT_EQ(t.resendSeat, 1);
    EXPECT_DOUBLE_EQ(t.gameClock, 120);

    // Values of the wrong shape count as absent: an object for "pi" gives no seats and a string
    // for "creatore" gives no creator. Times out of range, such as 1e9 or 1e300, become 0 instead
    // of being clamped to the largest allowed value.
    struct Case {
        const char* data;
        std::size_t seats;
        bool hasPhase, hasCreator;
        int turnSeat, resendSeat, gameSeconds;
        double timer;
    } cases[]{
        {"{}", 0, false, false, 0, kNoSeat, 0, 0},
        {"[]", 0, false, false, 0, kNoSeat, 0, 0},
        {R"({"pi":{"si":0},"creatore":"me","tst":""})", 0, true, false, 0, kNoSeat, 0, 0},
        {R"({"tos":9,"gameTimer":-5,"Timer":-1})", 0, false, false, kNoSeat, kNoSeat, 0, 0},
        {R"({"tos":"2","gameTimer":1e9,"Timer":1e300})", 0, false, false, 2, 2, 0, 0},
        {R"({"Timer":"7"})", 0, false, false, 0, kNoSeat, 0, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const TableSnapshot s = TableSnapshot::from(parse(c.data));
        EXPECT_EQ(s.seats.size(), c.seats);
        EXPECT_EQ(s.hasPhase, c.hasPhase);
        EXPECT_EQ(s.creator.has_value(), c.hasCreator);
        EXPECT_EQ(s.turnSeat, c.turnSeat);
        EXPECT_EQ(s.resendSeat, c.resendSeat);
        EXPECT_EQ(s.gameSeconds, c.gameSeconds);
        EXPECT_DOUBLE_EQ(s.timer, c.timer);
    }
    // A huge seat list keeps the board's four.
    const TableSnapshot flood = TableSnapshot::from(parse(R"({"ms":4,"pi":)" + many(R"({"si":1})", 100000) + "}"));
    // The 100000 entries all name seat 1, so this also shows that the cap counts entries and that
    // repeated seats are not merged.
    EXPECT_EQ(flood.seats.size(), 4u);
}

TEST(LudoEvents, TurnEventBoundsSeatsDiceAndPawns) {
    // Unlike the snapshot, which drops bad seat entries, a turn keeps one entry per row of
    // "PiValue", filled with defaults where needed. Results therefore line up with the input, and
    // "junk" still takes index 3.
    const TurnEvent e = TurnEvent::from(parse(R"({"nt":2,"turnTime":"28.5","PiValue":[
        {"si":0,"dvp":[0,5,-1,57],"homeLock":true,"Ldv":6},
        {"si":8,"dvp":[1,2,3],"Ldv":9},
        {"dvp":[58,0,0,0],"homeLock":"true"},
        "junk"]})"));
    EXPECT_EQ(e.seat, 2);
    EXPECT_DOUBLE_EQ(e.turnSeconds, 28.5);
    EXPECT_TRUE(e.hasSeats);
    ASSERT_EQ(e.seats.size(), 4u);
    EXPECT_EQ(e.seats[0].seat, 0);
    EXPECT_TRUE(e.seats[0].homeLock);
    EXPECT_EQ(e.seats[0].lastDice, 6);
    ASSERT_TRUE(e.seats[0].pawns);
    // Positions -1 and 57 are accepted. The 58 in the third row discards that seat's whole set,
    // not just the one pawn.
    EXPECT_EQ(*e.seats[0].pawns, (PawnPositions{0, 5, -1, 57}));
    EXPECT_EQ(e.seats[1].seat, kNoSeat);  // past the board
    EXPECT_EQ(e.seats[1].lastDice, 0);  // no die shows nine
    EXPECT_FALSE(e.seats[1].pawns);  // three positions are no seat's pawns
    EXPECT_EQ(e.seats[2].seat, 0);  // a missing seat is seat 0
    EXPECT_FALSE(e.seats[2].homeLock);  // only the literal true locks
    EXPECT_FALSE(e.seats[2].pawns);  // past the path's end
    EXPECT_EQ(e.seats[3].seat, 0);  // not an object: every default

    struct Case {
        const char* data;
        int seat;
        double seconds;
        // Tells whether a "PiValue" list arrived, not whether it has rows: an empty list gives
        // true, while an object or a missing key gives false.
        bool hasSeats;
    } cases[]{
        {"{}", 0, 0, false},
        {R"({"nt":-1,"turnTime":-3})", kNoSeat, 0, false},
        {R"({"nt":"1","turnTime":1e12,"PiValue":{}})", 1, 0, false},
        {R"({"nt":4,"turnTime":"x","PiValue":[]})", kNoSeat, 0, true},
        {"null", 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const TurnEvent t = TurnEvent::from(parse(c.data));
        EXPECT_EQ(t.seat, c.seat);
        EXPECT_DOUBLE_EQ(t.turnSeconds, c.seconds);
        EXPECT_EQ(t.hasSeats, c.hasSeats);
        EXPECT_TRUE(t.seats.empty());
    }
    EXPECT_EQ(TurnEvent::from(parse(R"({"PiValue":)" + many(R"({"si":1})", 50000) + "}")).seats.size(), 4u);
}

TEST(LudoEvents, MoveEventBoundsSeatPawnAndDie) {
    struct Case {
        const char* data;
        // Fractions are cut toward zero before the range check, so 2.9 is seat 2 and -0.5 is seat
        // 0, whereas TableSeat refuses 1.5. A pawn out of range becomes -1 but a missing one is
        // pawn 0, and a die of 7 or a score of -4 falls back to 0.
        int seat, pawn, dice, score;
        // autoMove needs a literal true, so 1 does not count, and "dvp" must be a real array, not
        // a string holding one.
        bool autoMove, pawns;
    } cases[]{
        {R"({"si":1,"kukari":3,"dv":5,"score":12,"autoMove":true,"dvp":[1,2,3,4]})", 1, 3, 5, 12, true, true},
        {"{}", 0, 0, 0, 0, false, false},
        {R"({"si":2.9,"kukari":"1"})", 2, 1, 0, 0, false, false},  // a seat number is truncated
        {R"({"si":4,"kukari":4})", kNoSeat, -1, 0, 0, false, false},
        {R"({"si":-0.5,"kukari":-1})", 0, -1, 0, 0, false, false},
        {R"({"si":"x","kukari":1e300,"dv":7,"score":-4})", 0, -1, 0, 0, false, false},
        {R"({"si":1e300,"dv":"6","score":"9","autoMove":1,"dvp":"[1,2,3,4]"})", kNoSeat, 0, 6, 9, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const MoveEvent e = MoveEvent::from(parse(c.data));
        EXPECT_EQ(e.seat, c.seat);
        EXPECT_EQ(e.pawn, c.pawn);
        EXPECT_EQ(e.dice, c.dice);
        EXPECT_EQ(e.score, c.score);
        EXPECT_EQ(e.autoMove, c.autoMove);
        EXPECT_EQ(e.pawns.has_value(), c.pawns);
    }
}

TEST(LudoEvents, SmallSeatEvents) {
    struct Roll {
        const char* data;
        // The value is read from "diceValue" or from "dv". A value no die can show, such as 7 or
        // -1, becomes 0.
        int seat, value;
        bool blank, expired, reRoll;
    } rolls[]{
        {R"({"si":3,"diceValue":6,"blankData":true,"onTurnExpire":true,"reRotation":true})", 3, 6, true, true, true},
        {R"({"si":1,"dv":"4","blankData":true})", 1, 4, true, false, false},  // "RD" carries "dv"
        {R"({"si":5,"diceValue":7})", kNoSeat, 0, false, false, false},
        {R"({"diceValue":-1,"blankData":"true"})", 0, 0, false, false, false},
    };
    for (const auto& c : rolls) {
        SCOPED_TRACE(c.data);
        const RollEvent e = RollEvent::from(parse(c.data));
        EXPECT_EQ(e.seat, c.seat);
        EXPECT_EQ(e.value, c.value);
        EXPECT_EQ(e.blank, c.blank);
        EXPECT_EQ(e.expired, c.expired);
        EXPECT_EQ(e.reRoll, c.reRoll);
    }

    struct Seat {
        const char* data;
        // Lives are five minus the missed turns in "TCount": 2 missed leaves 3, and none missed
        // leaves 5. A count outside the range gives 0 on either side, so -1 yields no lives
        // instead of six.
        int seat, score, lives;
    } seats[]{
        {R"({"si":2,"score":40,"TCount":2})", 2, 40, 3},
        {"{}", 0, 0, 5},
        {R"({"si":-3,"score":"x","TCount":6})", kNoSeat, 0, 0},  // past five missed turns: no lives
        {R"({"si":"1","TCount":-1})", 1, 0, 0},
    };
    for (const auto& c : seats) {
        SCOPED_TRACE(c.data);
        const SeatEvent e = SeatEvent::from(parse(c.data));
        EXPECT_EQ(e.seat, c.seat);
        EXPECT_EQ(e.score, c.score);
        EXPECT_EQ(e.lives(), c.lives);
    }

    struct Finish {
        const char* data;
        int seat;
        // Set by the presence of "isWin", whatever its value: the first three rows carry false and
        // still count as reported.
        bool reported;
        // A true "win" gives place 1 even when "winPosition" is 0. Otherwise "winPosition" is
        // used, with 99 and -2 turned into 0. "isWin" being true does not make a first place by
        // itself.
        int place;
    } finishes[]{
        {R"({"si":1,"isWin":false,"win":true,"winPosition":0})", 1, true, 1},
        {R"({"si":2,"isWin":false,"win":false,"winPosition":2})", 2, true, 2},
        {R"({"si":0,"isWin":false,"win":false,"winPosition":0})", 0, true, 0},
        {R"({"si":0,"win":true})", 0, false, 1},  // no "isWin": no finishing report
        {R"({"si":7,"isWin":true,"winPosition":99})", kNoSeat, true, 0},
        {R"({"isWin":true,"winPosition":-2})", 0, true, 0},
    };
    for (const auto& c : finishes) {
        SCOPED_TRACE(c.data);
        const FinishEvent e = FinishEvent::from(parse(c.data));
        EXPECT_EQ(e.seat, c.seat);
        EXPECT_EQ(e.reported, c.reported);
        EXPECT_EQ(e.place, c.place);
    }

    const LeaveEvent gone = LeaveEvent::from(parse(R"({"uid":"u7","auto":true})"));
    EXPECT_EQ(gone.userId, "u7");
    EXPECT_TRUE(gone.seatTaken);
    const LeaveEvent odd = LeaveEvent::from(parse(R"({"uid":null,"auto":"true"})"));
    EXPECT_EQ(odd.userId, "null");  // the readers' text of a null
    EXPECT_FALSE(odd.seatTaken);
    // A missing id reads as empty, but the null above reads as text, so an isEmpty() check catches
    // the first and not the second.
    EXPECT_TRUE(LeaveEvent::from(parse("{}")).userId.isEmpty());
}

TEST(LudoEvents, RoundTimerAndBootCollection) {
    struct Timer {
        const char* data;
        // Numeric strings are accepted. A negative time and the huge 1e20 both end up as 0.
        double seconds;
        const char* gameId;
    } timers[]{
        {R"({"rts":10,"qId":"q1"})", 10, "q1"},
        {R"({"rts":"7.5"})", 7.5, ""},
        {R"({"rts":-1,"qId":5})", 0, "5"},
        {R"({"rts":1e20})", 0, ""},
    };
    for (const auto& c : timers) {
        SCOPED_TRACE(c.data);
        const RoundTimerEvent e = RoundTimerEvent::from(parse(c.data));
        EXPECT_DOUBLE_EQ(e.seconds, c.seconds);
        EXPECT_EQ(e.gameId, c.gameId);
    }

    struct Boot {
        // Owns its text, unlike the const char* of the other tables, because the last row is built
        // at run time and a pointer into that temporary would dangle.
        std::string data;
        // Entries that are not seats are dropped, not defaulted to 0, which would name a real
        // seat. The 2 in the second row is the seventh entry and is still found, so the cap of
        // four counts seats kept, not entries read.
        std::vector<int> seats;
    } boots[]{
        {R"({"s":[0,"1"," 3 "]})", {0, 1, 3}},
        {R"({"s":[null,"x",4,-1,2.5,{"si":1},2]})", {2}},  // only seat indices
        {R"({"s":"0,1"})", {}},
        {"{}", {}},
        {R"({"s":)" + many("1", 100000) + "}", {1, 1, 1, 1}},
    };
    for (const auto& c : boots) {
        // Shortened because the flood row is about 200,000 characters long and would swamp a
        // failure message.
        SCOPED_TRACE(c.data.substr(0, 60));
        EXPECT_EQ(BootEvent::from(parse(c.data)).seats, c.seats);
    }
}

TEST(LudoEvents, WinnerBalances) {
    const WinnerEvent e = WinnerEvent::from(parse(R"({"pi":[{"_id":"a","chips":90},{"_id":"b","chips":"120.5"},
        {"_id":"c"},{"_id":"d","chips":"x"},{"_id":"e","chips":null},{"chips":5},"row",{"_id":"f","chips":0}]})"));
    // Five of the eight rows drop out: no chips, "x", null, no id, and a bare string. The row for
    // "f" comes last and is still read, so skipped rows do not use up the cap of four.
    ASSERT_EQ(e.balances.size(), 3u);  // rows without a number or an id keep the stored balance
    EXPECT_EQ(e.balances[0].userId, "a");
    EXPECT_DOUBLE_EQ(e.balances[0].chips, 90);
    EXPECT_DOUBLE_EQ(e.balances[1].chips, 120.5);
    EXPECT_EQ(e.balances[2].userId, "f");
    // A balance of 0 is a real value and must be kept apart from a missing one.
    EXPECT_DOUBLE_EQ(e.balances[2].chips, 0);
    EXPECT_TRUE(WinnerEvent::from(parse(R"({"pi":{"_id":"a","chips":1}})")).balances.empty());
    // All 10000 rows carry the same id, so repeated players are cut off at four, not merged into
    // one.
    EXPECT_EQ(WinnerEvent::from(parse(R"({"pi":)" + many(R"({"_id":"a","chips":1})", 10000) + "}")).balances.size(),
              4u);
}
