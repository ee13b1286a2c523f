// The results screens' rows read at the edge: seats on the board, prizes and
// places within range, balances only from numbers.
#include <gtest/gtest.h>

#include <string>

#include "ludo_online/ResultsParts.h"

namespace {
ResultRow row(const std::string& text) { return ResultRow::from(Json::parse(text)); }
}  // namespace

TEST(ResultRows, SeatIsOnTheBoard) {
    // hasSeat tells whether the row is an object with an si key; seat is its value if that is a
    // whole number from 0 to 3. Text is read as well, so a quoted 3 gives 3, while unreadable text
    // and null give 0.
    struct Case {
        const char* data;
        bool hasSeat;
        int seat;
    } cases[]{
        {R"({"si":0})", true, 0},
        {R"({"si":"3"})", true, 3},
        {R"({"si":4})", true, ResultRow::kNoSeat},  // past the board: another seat's slot
        {R"({"si":6})", true, ResultRow::kNoSeat},
        {R"({"si":-1})", true, ResultRow::kNoSeat},
        {R"({"si":1.5})", true, ResultRow::kNoSeat},
        {R"({"si":"x"})", true, 0},  // the readers' 0
        {R"({"si":null})", true, 0},
        {R"({"_id":"a"})", false, ResultRow::kNoSeat},  // skipped everywhere
        {R"([1])", false, ResultRow::kNoSeat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const ResultRow r = row(c.data);
        EXPECT_EQ(r.hasSeat, c.hasSeat);
        // Validity follows the key and not its range: a row with si 4 has no usable seat, yet it
        // is still valid.
        EXPECT_EQ(r.valid(), c.hasSeat);
        EXPECT_EQ(r.seat, c.seat);
    }
}

TEST(ResultRows, OutcomeFieldsAreBounded) {
    const ResultRow r = row(R"({"_id":"me","si":1,"name":"Asha","referralCode":"AS1","pp":"7","isRobot":1,
        "userWinnerChips":"40.5","isWin":true,"winPosition":2,"color":"green","dvp":[56,3,-1,0],"chips":"950",
        "stat":{"gamePlayed":10,"gameWon":"4","killOpp":7,"killedByOpp":3,"climbLadder":2,"killedBySnake":1}})");
    EXPECT_EQ(r.id, "me");
    EXPECT_EQ(r.name, "Asha");
    EXPECT_EQ(r.referralCode, "AS1");
    EXPECT_EQ(r.picture, "7");
    EXPECT_TRUE(r.robot);
    EXPECT_TRUE(r.hasPrize);
    // Numbers may come as JSON numbers or as text: the prize of 40.5 and the chips of 950 arrive
    // in quotes.
    EXPECT_DOUBLE_EQ(r.prize, 40.5);
    EXPECT_TRUE(r.won());
    EXPECT_EQ(r.winPosition, 2);
    EXPECT_EQ(r.finish, 2);
    EXPECT_EQ(r.color, "green");
    ASSERT_TRUE(r.pawns);
    EXPECT_EQ(*r.pawns, (PawnPositions{56, 3, -1, 0}));
    ASSERT_TRUE(r.chips);
    EXPECT_DOUBLE_EQ(*r.chips, 950);
    ASSERT_TRUE(r.stats);
    EXPECT_DOUBLE_EQ(r.stats->played, 10);
    EXPECT_DOUBLE_EQ(r.stats->won, 4);
    EXPECT_DOUBLE_EQ(r.stats->captured, 7);
    EXPECT_DOUBLE_EQ(r.stats->capturedBy, 3);
    EXPECT_DOUBLE_EQ(r.stats->ladders, 2);
    EXPECT_DOUBLE_EQ(r.stats->bites, 1);
    EXPECT_EQ(r.player.userID, "me");
    EXPECT_EQ(r.player.seatIndex, 1);

    // A prize key counts as present even if its value cannot be used: null, 1e300 and the text
    // 1e400, which overflows a double, give hasPrize with a prize of 0. Chips differ, since null,
    // a word and true give no balance at all, while a real 0 is kept.
    struct Case {
        const char* data;
        bool hasPrize;
        double prize;
        int winPosition, finish, cell;
        bool hasChips, hasStats;
    } cases[]{
        {"{}", false, 0, 0, 0, -1, false, false},
        {R"({"userWinnerChips":null,"chips":null,"stat":[]})", true, 0, 0, 0, -1, false, false},
        {R"({"userWinnerChips":1e300,"chips":"lots"})", true, 0, 0, 0, -1, false, false},  // past any prize
        {R"({"userWinnerChips":"1e400","chips":true})", true, 0, 0, 0, -1, false, false},
        {R"({"winPosition":9,"isWin":true})", false, 0, 0, 0, -1, false, false},  // no such place
        {R"({"winPosition":-2,"isWin":true})", false, 0, 0, 0, -1, false, false},
        {R"({"win":true})", false, 0, 0, 1, -1, false, false},  // won without a finish: first
        {R"({"movePos":100,"chips":0})", false, 0, 0, 0, 100, true, false},
        {R"({"movePos":101})", false, 0, 0, 0, -1, false, false},  // past the board's cells
        {R"({"movePos":0,"stat":{}})", false, 0, 0, 0, -1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const ResultRow x = row(c.data);
        EXPECT_EQ(x.hasPrize, c.hasPrize);
        EXPECT_DOUBLE_EQ(x.prize, c.prize);
        EXPECT_EQ(x.winPosition, c.winPosition);
        // A winPosition of 9 or -2 is read as 0 and gives no finish, even with isWin set. A win
        // that names no place counts as first, so finish is 1 while winPosition stays 0.
        EXPECT_EQ(x.finish, c.finish);
        // The cell 100 is the last one accepted, and -1 stands for none, so a movePos of 0 or 101
        // becomes -1.
        EXPECT_EQ(x.cell, c.cell);
        EXPECT_EQ(x.chips.has_value(), c.hasChips);
        // An empty stat object still counts as statistics, but an array does not.
        EXPECT_EQ(x.stats.has_value(), c.hasStats);
    }
}

TEST(ResultRows, RowsOfThePlayersThenThoseWhoLeft) {
    const std::vector<ResultRow> rows = ResultsParts::rows(Json::parse(R"({"pi":[
        {"_id":"a","si":0},{"_id":"no seat"},"junk",{"_id":"b","si":1,"left":1}],
        "leaveUser":[{"_id":"c","si":2,"autoLeave":true},7,{"_id":"d"}]})"));
    // Seven entries go in and three come out: the two without si, the text junk and the number 7
    // are skipped. The rows of pi come first, followed by those of leaveUser.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "a");
    EXPECT_FALSE(rows[0].left);
    EXPECT_EQ(rows[1].id, "b");
    EXPECT_TRUE(rows[1].left);  // marked so
    EXPECT_EQ(rows[2].id, "c");
    EXPECT_TRUE(rows[2].left);  // listed among those who left
    EXPECT_TRUE(rows[2].autoLeave);
    // Wrong shapes give an empty list instead of an exception, such as an object where pi should
    // be an array, or text for leaveUser.
    for (const char* data : {"{}", "[]", R"({"pi":{"si":0}})", R"({"leaveUser":"x"})"}) {
        SCOPED_TRACE(data);
        EXPECT_TRUE(ResultsParts::rows(Json::parse(data)).empty());
    }
    Json flood = Json::object();
    flood["pi"] = Json::array();
    for (int i = 0; i < 10000; ++i) flood["pi"].push_back(Json{{"si", i % 4}});
    // All 10000 rows have a seat from 0 to 3, so none is skipped for its content and the limit
    // alone decides the size.
    EXPECT_EQ(ResultsParts::rows(flood).size(), ResultsParts::kMaxRows);
}

TEST(ResultRows, MatchResultsReadTheHeaderOfAPastGame) {
    const MatchResults m = MatchResults::from(Json::parse(
        R"({"gameMode":"quick","modeType":"1","ms":2,"privateTableCode":"739104","pi":[{"si":0},{"si":1}]})"));
    EXPECT_EQ(m.gameMode, "quick");
    EXPECT_EQ(m.pawns, 1);
    EXPECT_EQ(m.seats, 2);
    EXPECT_EQ(m.code, "739104");
    EXPECT_EQ(m.rows.size(), 2u);
    // modeType gives the pawns and ms the seats; 4 is accepted for both, while 5, 6 and -1 are
    // read as 0. The value 1e12 does not fit a 32-bit int, so its range matters before it is
    // converted.
    struct Case {
        const char* data;
        int pawns, seats;
    } cases[]{
        {"{}", 0, 0},
        {"[]", 0, 0},
        {R"({"modeType":4,"ms":4})", 4, 4},
        {R"({"modeType":5,"ms":6})", 0, 0},
        {R"({"modeType":-1,"ms":1e12})", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const MatchResults r = MatchResults::from(Json::parse(c.data));
        EXPECT_EQ(r.pawns, c.pawns);
        EXPECT_EQ(r.seats, c.seats);
    }
}
