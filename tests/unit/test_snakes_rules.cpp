#include <gtest/gtest.h>

#include "snakes_ladders/SnakeLadderRecords.h"
#include "snakes_ladders/SnakeLadderRules.h"

using SnakeRules::kCells;

TEST(SnakeRules, WhereARollTakesAPawn) {
    const struct {
        int start, roll, end;
        std::vector<int> path;
    } cases[] = {
        {0, 3, 0, {}},  // off the board, only a 1 enters
        {0, 6, 0, {}},
        {0, 1, 1, {1}},
        {1, 2, 21, {2, 3, 21}},  // the ladder at 3
        {20, 3, 5, {21, 22, 23, 5}},  // the snake at 23
        {22, 2, 24, {23, 24}},  // passing a snake's head counts for nothing
        {88, 1, 91, {89, 91}},  // the short ladder
        {76, 4, 99, {77, 78, 79, 80, 99}},  // only the end cell counts, not 77 on the way
        {kCells - 3, 4, kCells - 3, {}},  // past the last cell: no move
        {kCells - 3, 3, kCells, {98, 99, 100}},
        {kCells, 1, kCells, {}},
        {5, 0, 5, {}},  // not a dice value
        {5, 7, 5, {}},
        {-1, 1, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.roll));
        const SnakeRules::Move m = SnakeRules::move(c.start, c.roll);
        EXPECT_EQ(m.end, c.end);
        EXPECT_EQ(m.path, c.path);
    }
    EXPECT_EQ(SnakeRules::move(1, 2).slide, SnakeRules::Slide::Ladder);
    EXPECT_EQ(SnakeRules::move(20, 3).slide, SnakeRules::Slide::Snake);
}

TEST(SnakeRules, NoDestinationLeadsOnAndEveryJumpGoesItsWay) {
    for (const auto& j : SnakeRules::kLadders) {
        EXPECT_GT(j.to, j.from);
        EXPECT_EQ(SnakeRules::slideAt(j.to), SnakeRules::Slide::None) << j.to;
    }
    for (const auto& j : SnakeRules::kSnakes) {
        EXPECT_LT(j.to, j.from);
        EXPECT_EQ(SnakeRules::slideAt(j.to), SnakeRules::Slide::None) << j.to;
    }
}

TEST(SnakeRules, CellsRunUpTheBoardLikeASnake) {
    // Cell 1 bottom left, 10 bottom right, 11 straight above 10, 100 top left.
    EXPECT_EQ(SnakeRules::cellCentre(1), QPointF(0.05, 0.95));
    EXPECT_EQ(SnakeRules::cellCentre(10), QPointF(0.95, 0.95));
    EXPECT_EQ(SnakeRules::cellCentre(11), QPointF(0.95, 0.85));
    EXPECT_EQ(SnakeRules::cellCentre(100), QPointF(0.05, 0.05));
    for (int c = 1; c < kCells; ++c) {
        const QPointF a = SnakeRules::cellCentre(c), b = SnakeRules::cellCentre(c + 1);
        EXPECT_NEAR(std::abs(a.x() - b.x()) + std::abs(a.y() - b.y()), 0.1, 1e-9) << c;  // neighbours touch
    }
}

TEST(SnakeRecords, TableRecordReadsTheSnapshotWithItsDefaults) {
    const TableInfo d(Json::object());
    EXPECT_EQ(d.maxSeat, 4);
    EXPECT_EQ(d.minSeat, 2);
    EXPECT_DOUBLE_EQ(d.boot_amount, 10);
    EXPECT_EQ(d._minPoint, -100);
    EXPECT_FALSE(d.isPractice);
    const TableInfo t(Json::parse(R"({"_id":"t9","ms":"2","bv":"250","_ip":1,"isPractice":true})"));
    EXPECT_EQ(t._id, "t9");
    EXPECT_EQ(t.maxSeat, 2);
    EXPECT_DOUBLE_EQ(t.boot_amount, 250);
    EXPECT_TRUE(t.isPrivate);
    EXPECT_TRUE(t.isPractice);
    // Only two- and four-seat layouts exist.
    EXPECT_EQ(TableInfo(Json::parse(R"({"ms":7})")).maxSeat, 4);
}
