#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/GS.h"
#include "ludo_online/LudoBoard.h"
#include "ludo_online/LudoRecords.h"
#include "ludo_online/LudoRules.h"
#include "platform/Rng.h"

using LudoGeometry::slotColour;
using LudoGeometry::slotOfSeat;

TEST(LudoRecords, TableRecordAndSeatDefaults) {
    const L_TableDetail t(Json::parse(R"({"_id":"t1","ms":"4","userTurnTimer":30,"bv":"12.5","gameMode":"quick",
                                          "timeBased":true,"modeType":2})"));
    EXPECT_EQ(t._id, "t1");
    EXPECT_EQ(t.ms, 4);
    EXPECT_DOUBLE_EQ(t.userTurnTimer, 28.5);
    EXPECT_DOUBLE_EQ(t.bv, 12.5);
    EXPECT_TRUE(t.isQuick());
    EXPECT_TRUE(t.timeBased);
    EXPECT_FALSE(t.scoreBased);
    // No seat count: the board still has four slots to draw in.
    EXPECT_EQ(L_TableDetail(Json::object()).seatCount(), 4);

    LUDOPlayerData d;
    d.SetPlayerData(Json::parse(R"({"_id":"u","si":2,"name":"Asha","isRobot":2,"TCount":1,"chips":"40"})"));
    EXPECT_EQ(d.seatIndex, 2);
    EXPECT_FALSE(d.isRobo);  // only 1 is a robot
    EXPECT_EQ(d.TCount, 1);
    EXPECT_DOUBLE_EQ(d.userchips, 40);
    d.ClearPlayerData();
    EXPECT_TRUE(d.isEmpty());
    EXPECT_EQ(d.userPP, "0");
    EXPECT_EQ(d.countryCode, "IN");
    EXPECT_EQ(ludoColorIndex(""), 0);  // a seat without colour is blue
    EXPECT_EQ(ludoColorIndex("yellow"), 3);
}

TEST(LudoRecords, StartPositionsAndDvpValidation) {
    EXPECT_EQ(startPositions("quick"), (PawnPositions{0, 0, -1, -1}));
    EXPECT_EQ(startPositions("classic"), (PawnPositions{-1, -1, -1, -1}));
    EXPECT_EQ(parseDvp(Json::parse("[-1, 0, \"50\", 57]")), (PawnPositions{-1, 0, 50, 57}));
    // Short arrays, values out of range and non-numbers are refused, never indexed.
    for (const char* bad : {"[1,2,3]", "[-2,0,0,0]", "[0,0,0,58]", "[0,\"x\",0,0]", "{}", "null", "[0,1.5,0,0]",
                            "[4294967297,0,0,0]", "[18446744073709551615,0,0,0]", "[-9223372036854775808,0,0,0]"})
        EXPECT_FALSE(parseDvp(Json::parse(bad))) << bad;
}

TEST(LudoRecords, SafeIndices) {
    for (int i : {-1, 1, 12, 14, 48, 50}) EXPECT_FALSE(PIN::isSafeIndex(i)) << i;
    for (int i : {0, 8, 13, 21, 26, 34, 39, 47, 51, 56, 57}) EXPECT_TRUE(PIN::isSafeIndex(i)) << i;
}

TEST(LudoGeometry, SeatToSlotAndColours) {
    struct Case {
        int ms, mySi, si, slot;
    };
    const Case cases[] = {
        {2, 1, 1, 0}, {2, 1, 0, 2},  // 2 seats from seat 1: opposite corner
        {4, 3, 3, 0}, {4, 3, 0, 1}, {4, 3, 1, 2}, {4, 3, 2, 3},  // 4 seats from seat 3
        {4, 0, 2, 2}, {0, 1, 0, 3},  // seat count missing: four slots, no crash
    };
    for (const auto& c : cases) EXPECT_EQ(slotOfSeat(c.si, c.mySi, c.ms), c.slot) << c.ms << c.mySi << c.si;
    // Local colour green: slots show green, yellow, blue, red.
    const UserType green[] = {UserType::Green, UserType::Yellow, UserType::Blue, UserType::Red};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(slotColour(2, k), green[k]);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(slotColour(c, 0), UserType(c));
    // 2-seat table seen from seat 1: the other player sits in slot 2 with colour c + 2.
    EXPECT_EQ(slotColour(1, slotOfSeat(0, 1, 2)), UserType::Yellow);
}

TEST(LudoGeometry, BoardDataAndPaths) {
    const auto& b = LudoBoard::get();
    ASSERT_TRUE(b.valid());
    std::set<int> ids;
    for (const auto& c : b.cells()) {
        ids.insert(c.id);
        EXPECT_TRUE(QRectF(QPointF(0, 0), b.size()).contains(c.rect)) << c.id;
    }
    EXPECT_EQ(ids.size(), 96u);
    for (int slot = 0; slot < 4; ++slot) {
        const auto path = b.movePositions(slot);
        const auto ring = b.homeLockMovePositions(slot);
        ASSERT_EQ(path.size(), 57u);
        ASSERT_EQ(ring.size(), 52u);
        const BoardArm& own = b.arm(slot);
        EXPECT_EQ(path[0], own.outerPath[8]);  // start cell
        EXPECT_EQ(path[50], own.outerPath[6]);  // last ring cell
        EXPECT_EQ(path[51], own.innerPath[0]);
        EXPECT_EQ(path[56], own.innerPath[5]);  // home
        EXPECT_EQ(path[5], b.arm(slot + 1).outerPath[0]);
        EXPECT_EQ(ring[51], own._57Numberpath);
        // Neighbouring path cells touch (the corner turns are diagonal).
        for (size_t i = 1; i < 51; ++i) {
            const QPointF d = path[i]->center() - path[i - 1]->center();
            EXPECT_LE(std::max(std::abs(d.x()), std::abs(d.y())), b.cellSize() + 0.1) << slot << " " << i;
        }
        // Start cells of the four colours are one ring apart by 13.
        EXPECT_EQ(path[13], b.arm(slot + 1).outerPath[8]);
        // The extra cell is drawn on ring cell 7, so both are one place.
        EXPECT_TRUE(LudoGeometry::samePlace(own._57Numberpath, own.outerPath[7]));
        EXPECT_FALSE(LudoGeometry::samePlace(own.homePositions[0], own.homePositions[1]));
    }
    // The 52 ring cells of all colours are the same 52 places.
    std::set<int> spots;
    for (const auto* c : b.homeLockMovePositions(0)) spots.insert(c->spot);
    EXPECT_EQ(spots.size(), 52u);
    for (const auto* c : b.homeLockMovePositions(3)) EXPECT_TRUE(spots.count(c->spot));
}

TEST(LudoGeometry, StackingOffsets) {
    struct Case {
        int n;
        bool horizontal;
        std::vector<double> v;
    };
    const Case cases[] = {
        {2, false, {-4, 6}},
        {2, true, {-8, 8}},
        {3, false, {-6, 2, 10}},
        {3, true, {-8, 0, 8}},
        {7, false, {-8, -2.5, 2.5, 8, 8, 8, 8}},
        {7, true, {-10, -3.5, 3.5, 10, 10, 10, 10}},
    };
    for (const auto& c : cases)
        for (int k = 0; k < c.n; ++k) {
            const QPointF p = LudoGeometry::stackOffset(c.n, k, c.horizontal);
            EXPECT_DOUBLE_EQ(c.horizontal ? p.x() : p.y(), c.v[size_t(k)]) << c.n << " " << k;
            EXPECT_DOUBLE_EQ(c.horizontal ? p.y() : p.x(), 0);
        }
    EXPECT_EQ(LudoGeometry::stackOffset(1, 0, true), QPointF(0, 4));
    const auto& b = LudoBoard::get();
    EXPECT_TRUE(b.isHorizonalSet(b.arm(0).innerPath[5]));
    EXPECT_TRUE(b.isHorizonalSet(b.arm(2).outerPath[3]));
    EXPECT_FALSE(b.isHorizonalSet(b.arm(1).innerPath[5]));
    EXPECT_FALSE(b.isHorizonalSet(b.arm(3).outerPath[0]));
    // The extra cell spreads the way of the ring cell under it.
    EXPECT_TRUE(b.isHorizonalSet(b.arm(2)._57Numberpath));
    EXPECT_FALSE(b.isHorizonalSet(b.arm(1)._57Numberpath));
}

TEST(LudoRules, MovePlans) {
    using LudoRules::planMove;
    struct Case {
        int p, s;
        bool locked, quick;
        bool valid;
        std::vector<int> walk;
        bool ring, home;
    };
    const Case cases[] = {
        {-1, 6, false, false, true, {-1, 0}, false, false},
        {-1, 5, false, false, false, {}, false, false},  // base needs a 6
        {10, 4, false, false, true, {10, 11, 12, 13, 14}, false, false},
        {50, 6, false, false, true, {50, 51, 52, 53, 54, 55, 56}, false, true},
        {52, 5, false, false, false, {}, false, false},  // would pass home
        {48, 4, true, true, true, {48, 49, 50, 51, 0}, true, false},  // locked: round the ring
        {57, 2, true, true, true, {51, 0, 1}, true, false},
        {46, 4, true, true, true, {46, 47, 48, 49, 50}, false, false},  // short of the lock
        {48, 4, true, false, true, {48, 49, 50, 51, 52}, false, false},  // lock only binds in quick
        {48, 4, false, true, true, {48, 49, 50, 51, 52}, false, false},
        {10, 0, false, false, false, {}, false, false},
        {10, 7, false, false, false, {}, false, false},
    };
    for (const auto& c : cases) {
        const auto m = planMove(c.p, c.s, c.locked, c.quick);
        EXPECT_EQ(m.valid, c.valid) << c.p << "+" << c.s;
        if (!c.valid) continue;
        EXPECT_EQ(m.walk, c.walk) << c.p << "+" << c.s;
        EXPECT_EQ(m.ring, c.ring) << c.p << "+" << c.s;
        EXPECT_EQ(m.home, c.home) << c.p << "+" << c.s;
        EXPECT_EQ(m.endIndex, c.walk.back());
    }
    EXPECT_TRUE(LudoRules::isCapture({12}));
    EXPECT_FALSE(LudoRules::isCapture({13}));  // start cell is safe
    EXPECT_FALSE(LudoRules::isCapture({12, 20}));  // a pair is never captured
    EXPECT_FALSE(LudoRules::isCapture({}));
    EXPECT_FALSE(LudoRules::isCapture({57}));
}

TEST(LudoRules, DiceCandidates) {
    using LudoRules::diceCandidates;
    const std::vector<int> all{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(diceCandidates({10, 13, -1, -1}, 0), all);  // 13 is safe
    EXPECT_EQ(diceCandidates({10, 14, -1, -1}, 0), (std::vector<int>{1, 2, 3, 5, 6}));
    EXPECT_EQ(diceCandidates({10, 12, 16, -1}, 0), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(diceCandidates({48, 52, 57, -1}, 0), all);  // home column and 57 are not the ring
    EXPECT_EQ(diceCandidates({1, 2, 3, 4}, 0), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(diceCandidates({20, 26, 27, 28}, 0), (std::vector<int>{3, 4, 5, 6}));  // 26 is safe: no 6
    EXPECT_EQ(diceCandidates({1, 2, 3, 6}, 6), (std::vector<int>{6}));
    // Every value stacks: the fallback list, without 6 after a 6.
    EXPECT_EQ(diceCandidates({1, 2, 3, 4, 5, 7}, 0), all);
    EXPECT_EQ(diceCandidates({1, 2, 3, 4, 5, 7}, 6), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(LudoRules, DiceDrawOverManySeededDraws) {
    auto& rng = Rng::global();
    rng.seed(7);
    auto histogram = [&](const std::vector<int>& own, int ldv, int n) {
        std::map<int, int> h;
        for (int i = 0; i < n; ++i) h[LudoRules::drawDice(own, ldv, rng)]++;
        return h;
    };
    auto h = histogram({10, 12, 16, -1}, 0, 3000);
    for (int v : {2, 4, 6}) EXPECT_EQ(h.count(v), 0u) << v;

    // All four in base after a 6: never 6; otherwise 6 a third of the time.
    h = histogram({-1, -1, -1, -1}, 6, 3000);
    EXPECT_EQ(h.count(6), 0u);
    EXPECT_NEAR(h[2] / 3000.0, 0.25, 0.03);
    h = histogram({-1, -1, -1, -1}, 3, 6000);
    EXPECT_NEAR(h[6] / 6000.0, 1.0 / 3, 0.03);
    EXPECT_NEAR(h[1] / 6000.0, 1.0 / 12, 0.02);

    // Pawns out after a 6: a 6 survives in 5 of 99 draws only.
    h = histogram({20, -1, -1, -1}, 6, 12000);
    EXPECT_NEAR(h[6] / 12000.0, (5.0 / 99) / 6, 0.006);
    EXPECT_GT(h[6], 0);
    // 6 as the only candidate stays.
    h = histogram({1, 2, 3, 6}, 6, 200);
    EXPECT_EQ(h.size(), 1u);
    EXPECT_EQ(h[6], 200);
}

TEST(LudoRules, PawnsMarkedAfterResult) {
    using LudoRules::afterResult;
    struct Case {
        std::vector<int> own;
        int value;
        bool classic;
        std::vector<int> marked;
        bool autoMove;
        bool homeLocked = false, quick = false;
    };
    const Case cases[] = {
        {{20, -1, -1, -1}, 4, true, {0}, true},  // lone pawn out moves by itself
        {{20, -1, -1, -1}, 6, true, {0, 1, 2, 3}, false},  // a 6 marks the base pawns too
        {{20, -1, -1, -1}, 4, false, {0}, false},  // only classic moves by itself
        {{20, 56, 53, 54}, 6, true, {0}, true},  // 6 with nobody in base
        {{20, 30, -1, -1}, 3, true, {0, 1}, false},
        {{52, 20, -1, -1}, 5, true, {1}, true},  // 52 + 5 passes home
        {{-1, -1, -1, -1}, 3, true, {}, false},
        // The extra ring cell: movable while the home is locked in quick mode,
        // never offered once the lock broke (the pawn has no move left there).
        {{57, 0, -1, -1}, 3, false, {0, 1}, false, true, true},
        {{57, 0, -1, -1}, 3, false, {1}, false, false, true},
        {{57, -1, -1, -1}, 3, false, {}, false, false, true},
        {{48, 10, 0, 0}, 4, false, {0, 1, 2, 3}, false, true, true},  // 48 + 4 circles the ring
    };
    for (const auto& c : cases) {
        const auto r = afterResult(c.own, c.value, c.classic, c.homeLocked, c.quick);
        EXPECT_EQ(r.marked, c.marked) << c.own[0] << " +" << c.value;
        EXPECT_EQ(r.autoMove, c.autoMove) << c.own[0] << " +" << c.value;
    }
}
