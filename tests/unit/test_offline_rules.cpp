// Offline Ludo rules engine and board data, played headless on the engine clock.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "ludo_offline/GameBoardSetup.h"
#include "ludo_offline/GameLogic.h"
#include "ludo_offline/HeadlessPlayer.h"
#include "ludo_offline/OfflineTypes.h"
#include "platform/Rng.h"

namespace {
using Phase = GameLogic::Phase;

// Stores the engine's callbacks in arrival order so a test can compare whole sequences. Nothing
// here resets itself: start() empties only turns, so a test that compares sounds or game-over
// reports across several starts has to clear those lists first.
struct Recorder : GameLogicOutput {
    std::vector<OfflineSound> sounds;
    std::vector<int> turns;
    std::vector<std::vector<int>> overs;
    std::vector<std::pair<int, int>> badges;
    int vibrations = 0;
    void vibrate() override { ++vibrations; }
    void sound(OfflineSound s) override { sounds.push_back(s); }
    void turnChanged(int seat) override { turns.push_back(seat); }
    void gameOver(const std::vector<int>& w) override { overs.push_back(w); }
    void winBadge(int corner, int rank) override { badges.push_back({corner, rank}); }
};

// Fixture that drives the engine by hand. A test scripts dice values, taps through
// GenerateDiceCount and MovePiece, and moves time on with Engine::advance. Table tests call
// start() once per row on the same logic and setup objects, so each row also checks that a new
// setup replaces the old game.
class OfflineGame : public ::testing::Test {
protected:
    // Members are destroyed in reverse order of declaration, so rec has to stay above logic.
    Recorder rec;  // outlives the engine, which reports while the board is torn down
    GameLogic logic;
    GameBoardSetup setup{&logic};
    // Scripted dice values, drawn from the front. A value left over from an earlier step would be
    // drawn before a newly pushed one, so each test has to queue exactly as many rolls as the
    // engine draws.
    std::deque<int> rolls;

    // The ASSERT inside returns from this helper only. If setup fails, the failure is recorded but
    // the calling test carries on with its next line.
    void start(int count, GameType kind = GameType::Local, PlayerColor color = PlayerColor::Red) {
        logic.setOutput(&rec);
        logic.setRollSource([this] {
            if (rolls.empty()) {
                // An unexpected draw is a test failure, which is how tests notice a roll that
                // should not have happened. The 1 returned afterwards lets the engine go on with a
                // valid dice value.
                ADD_FAILURE() << "a roll nobody scripted";
                return 1;
            }
            const int r = rolls.front();
            rolls.pop_front();
            return r;
        });
        ASSERT_TRUE(setup.SetupGameBoard(color, kind, static_cast<PlayerCount>(count)));
        // Drops any turn report made during setup, so turns lists just the changes that happen
        // after the start.
        rec.turns.clear();
    }
    GamePiece* pawn(int seat, int k) { return logic.piece(seat, k); }
    // Puts a pawn somewhere without walking it. The path index, the board cell and the position
    // describe the same place and must change together. Index -1 means base and 56 is the end of
    // the path; index 17 of the seat starting at cell 13 is cell 30. Pawns sharing a cell are not
    // rearranged here, so a test that checks their spread calls the arrangement itself.
    void place(int seat, int k, int index) {
        auto* p = pawn(seat, k);
        p->currentIndex = index;
        p->currentGlobalIndex = index < 0 ? -1 : logic.playerPath[seat].movablePositionIndex[index];
        p->position = index < 0 ? p->homePosition
                                : logic.playerMovablePosition.movablePositions[p->currentGlobalIndex].Position();
    }
    // Put a pawn of `seat` on board cell `cell` (a ring or home cell of its path).
    void placeOnCell(int seat, int k, int cell) {
        const auto& path = logic.playerPath[seat].movablePositionIndex;
        const auto it = std::find(path.begin(), path.end(), cell);
        // A cell that is not on this seat's path, such as another seat's home cell, fails here and
        // leaves the pawn where it was.
        ASSERT_NE(it, path.end());
        place(seat, k, static_cast<int>(it - path.begin()));
    }
    // The seat on turn rolls `value`; picks `choose` if a choice is offered; waits the turn out.
    void play(int value, int choose = -1, double settle = 6.0) {
        rolls.push_back(value);
        logic.GenerateDiceCount(logic.TURN_INDEX);
        // The dice takes 0.5 s, so after one second the phase is Choosing if several pawns can
        // move. A single movable pawn is already walking by then without a pick.
        Engine::get().advance(1.0, 0.05);
        // With the default of -1 an offered choice stays open, so callers that expect a choice
        // must name a pawn.
        if (logic.phase() == Phase::Choosing && choose >= 0) logic.MovePiece(logic.TURN_INDEX, choose);
        // Steps take 0.28 s, so a walk of six needs 1.68 s. The default of six seconds leaves room
        // for a captured pawn to go back at 0.05 s a cell and for the turn to pass.
        Engine::get().advance(settle, 0.05);
    }
};

// ---------------------------------------------------------------- board data
TEST(OfflineBoardData, PathsFollowTheRingAndAreSteppedCellByCell) {
    auto cells = readMovablePositions(parseJson(ss(GameBoardSetup::ReadJson("MovableBoardPositions"))));
    ASSERT_TRUE(cells);
    // 52 ring cells plus four home columns of six cells make 76.
    ASSERT_EQ(cells->movablePositions.size(), 76u);
    std::set<std::pair<int, int>> distinct;
    // Coordinates are rounded to thousandths so that tiny floating-point differences cannot make
    // two equal places look distinct. Neighbouring cells 0.3 apart still differ by 300.
    for (const auto& c : cells->movablePositions) distinct.insert({qRound(c.x * 1000), qRound(c.y * 1000)});
    EXPECT_EQ(distinct.size(), 76u) << "two cells at one place";
    for (int corner = 0; corner < 4; ++corner) {
        SCOPED_TRACE(corner);
        // Asset names count corners from 1: corner 0 reads its path from "1" and its base spots
        // from "01".
        auto path = readPlayerPath(parseJson(ss(GameBoardSetup::ReadJson(QString::number(corner + 1)))));
        ASSERT_TRUE(path);
        EXPECT_EQ(path->movablePositionIndex, offline::expectedPath(corner));
        // Every step but the last one into the home triangle moves one cell (0.3) up, down or sideways.
        for (int i = 0; i + 1 < 56; ++i) {
            const QPointF a = cells->movablePositions[path->movablePositionIndex[i]].Position();
            const QPointF b = cells->movablePositions[path->movablePositionIndex[i + 1]].Position();
            const double d = std::hypot(a.x() - b.x(), a.y() - b.y());
            // Two lengths pass: 0.3 for a straight step and 0.3 * sqrt(2), about 0.424, for a
            // diagonal one where the path turns. The loop ends with the step from index 54 to 55,
            // so the last step into index 56 is not measured.
            EXPECT_TRUE(std::abs(d - 0.3) < 1e-3 || std::abs(d - 0.3 * std::sqrt(2.0)) < 1e-3)
                << "step " << i << " spans " << d;
        }
        auto home = readHomePositions(parseJson(ss(GameBoardSetup::ReadJson(QStringLiteral("0%1").arg(corner + 1)))));
        ASSERT_TRUE(home);
        ASSERT_EQ(home->homePositions.size(), 4u);
        // Base spots lie in the corner's quadrant: 0 top-left, then clockwise.
        const double sx = (corner == 1 || corner == 2) ? 1 : -1, sy = corner < 2 ? 1 : -1;
        for (const auto& h : home->homePositions) {
            // Multiplying by the quadrant's sign lets one comparison serve all four corners. In
            // corner 0, sx is -1, so x = -1.2 becomes 1.2 and passes, while a spot on the wrong
            // side turns negative and fails.
            EXPECT_GT(h.x * sx, 0.9);
            EXPECT_GT(h.y * sy, 0.9);
        }
        // The start cell touches the base's own arm.
        const QPointF start = cells->movablePositions[path->movablePositionIndex[0]].Position();
        // Catches a path paired with the base of another corner, whose spots lie much further from
        // this start cell.
        EXPECT_LT(std::hypot(start.x() - home->homePositions[0].x, start.y() - home->homePositions[0].y), 1.6);
    }
}

// One bad element refuses the whole asset: a string among the indexes or a cell without y is
// neither skipped nor replaced by a default. Text that is not JSON must pass through parseJson and
// be refused by the reader, and an unknown asset name gives empty text.
TEST(OfflineBoardData, BrokenAssetsAreRefused) {
    EXPECT_FALSE(readPlayerPath(parseJson(R"({"movablePositionIndex":[1,"2"]})")));
    EXPECT_FALSE(readMovablePositions(parseJson(R"({"movablePositions":[{"x":1}]})")));
    EXPECT_FALSE(readHomePositions(parseJson("not json")));
    EXPECT_TRUE(GameBoardSetup::ReadJson("missing").isEmpty());
}

TEST(OfflineBoardData, SeatsCornersColoursAndAssetsByColourAndCount) {
    using C = PlayerColor;
    // cornerColours is indexed by corner, while seats and corners are indexed by seat. With two
    // players the seats take the opposite corners 0 and 2; with three or four, seat and corner
    // numbers are equal. The chosen colour sits at seat 0 in corner 0, and the board angle turns
    // the picture to match.
    struct Row {
        C chosen;
        int count;
        double angle;
        std::array<int, 4> cornerColours;
        std::vector<C> seats;
        std::vector<int> corners;
    };
    const Row rows[] = {
        {C::Blue, 4, 270, {1, 0, 2, 3}, {C::Blue, C::Red, C::Green, C::Yellow}, {0, 1, 2, 3}},
        {C::Red, 2, 0, {0, 2, 3, 1}, {C::Red, C::Yellow}, {0, 2}},
        {C::Green, 3, 90, {2, 3, 1, 0}, {C::Green, C::Yellow, C::Blue}, {0, 1, 2}},
        {C::Yellow, 4, 180, {3, 1, 0, 2}, {C::Yellow, C::Blue, C::Red, C::Green}, {0, 1, 2, 3}},
        {C::Blue, 2, 270, {1, 0, 2, 3}, {C::Blue, C::Green}, {0, 2}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(offline::colorName(r.chosen).toStdString() + " x" + std::to_string(r.count));
        GameLogic logic;
        GameBoardSetup setup(&logic);
        ASSERT_TRUE(setup.SetupGameBoard(r.chosen, GameType::Local, static_cast<PlayerCount>(r.count)));
        EXPECT_EQ(setup.boardAngle, r.angle);
        EXPECT_EQ(setup.pieceColorSpritesIndex, r.cornerColours);
        ASSERT_EQ(logic.CURRENT_PLAYER_COUNT, r.count);
        for (int s = 0; s < r.count; ++s) {
            const int c = r.corners[s];
            EXPECT_EQ(offline::colorOfIndex(setup.seatColorIndex[s]), r.seats[s]);
            // Ties the two tables together. For Red with two players, seat 1 is in corner 2, where
            // cornerColours holds 3, the value of Yellow.
            EXPECT_EQ(setup.pieceColorSpritesIndex[c], static_cast<int>(r.seats[s])) << "picture colour under seat";
            // Compares addresses: the engine's seat list has to point at the setup's own dice for
            // that corner, not at a copy.
            EXPECT_EQ(logic.currentGameDice[s], &setup.gameDice[c]);
            EXPECT_EQ(setup.gameDice[c].diceID, s);
            // The path follows the corner, not the seat number, so seat 1 of a two-player game
            // walks the path of corner 2.
            EXPECT_EQ(logic.playerPath[s].movablePositionIndex, offline::expectedPath(c));
            auto home = readHomePositions(parseJson(ss(GameBoardSetup::ReadJson(QStringLiteral("0%1").arg(c + 1)))));
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(logic.piece(s, k)->name, QStringLiteral("Piece%1%2").arg(s).arg(k));
                EXPECT_EQ(logic.piece(s, k)->homePosition, home->homePositions[k].Position());
            }
        }
        for (int c = 0; c < 4; ++c)
            if (std::find(r.corners.begin(), r.corners.end(), c) == r.corners.end()) {
                EXPECT_EQ(setup.gameDice[c].diceID, -1) << "corner " << c << " stays empty";
            }
        // Only seat 0's dice is out, waiting for a tap.
        for (int s = 0; s < r.count; ++s) EXPECT_EQ(logic.currentGameDice[s]->shown, s == 0);
        EXPECT_TRUE(logic.currentGameDice[0]->colliderOn);
    }
}

// ---------------------------------------------------------------- movability
TEST(OfflineRules, SafeCellsAreEachStartCellAndTheEighthAfterIt) {
    // The start cells 0, 13, 26 and 39 are 13 apart; adding 8 to each gives 8, 21, 34 and 47.
    const std::set<int> safe{0, 8, 13, 21, 26, 34, 39, 47};
    for (int cell = 0; cell < offline::kRingCells; ++cell)
        EXPECT_EQ(offline::isSafeCell(cell), safe.count(cell) == 1) << cell;
}

// Two rules cover the table. A pawn in base (-1) needs a six, and any other pawn may not pass
// index 56: 52 + 4 = 56 moves, 52 + 5 = 57 does not. The end has to be hit exactly, so a pawn at
// 55 needs a 1 and a pawn at 56 is finished.
TEST(OfflineRules, MovabilityTable) {
    struct Row {
        int index, roll;
        bool moves;
    } rows[] = {{-1, 6, true}, {-1, 5, false}, {-1, 1, false}, {52, 4, true}, {52, 5, false}, {52, 6, false},
                {55, 1, true}, {55, 2, false}, {56, 1, false}, {50, 6, true}, {0, 6, true},   {0, 3, true}};
    for (const auto& r : rows) EXPECT_EQ(GameLogic::canMove(r.index, r.roll), r.moves) << r.index << " + " << r.roll;
}

TEST_F(OfflineGame, AllInBaseSixOffersAllFourAnythingElsePasses) {
    start(4);
    rolls.push_back(6);
    logic.GenerateDiceCount(0);
    Engine::get().advance(0.6, 0.05);
    ASSERT_EQ(logic.phase(), Phase::Choosing);
    EXPECT_EQ(logic.offeredPieces().size(), 4u);
    // Leaving base uses up the whole six: the pawn lands on index 0, not on 5 or 6.
    logic.MovePiece(0, 2);
    Engine::get().advance(2, 0.05);
    EXPECT_EQ(pawn(0, 2)->currentIndex, 0);
    EXPECT_EQ(logic.TURN_INDEX, 0) << "a six rolls again";
    // Pawn 2 is now the single one that can use a 3, so it walks without being picked.
    play(3);
    EXPECT_EQ(pawn(0, 2)->currentIndex, 3);
    EXPECT_EQ(logic.TURN_INDEX, 1);
    play(5);
    EXPECT_EQ(logic.TURN_INDEX, 2) << "nothing movable passes the turn";
}

// A six keeps the turn even when no pawn can use it, as with pawns at 55, 54, 56 and 56. Bringing
// a pawn home also keeps it, unless it was the seat's last one: a finished seat has nothing left
// to move, so the turn passes on.
TEST_F(OfflineGame, ExtraRollsAndTheirEnd) {
    struct Row {
        const char* name;
        std::vector<int> indexes;  // seat 0's pawns
        int roll;
        int nextTurn;
    } rows[] = {
        {"six out of base", {-1, -1, -1, -1}, 6, 0},
        {"six that nothing can use", {55, 54, 56, 56}, 6, 0},
        {"plain roll", {10, -1, -1, -1}, 3, 1},
        {"pawn reaches home", {52, -1, -1, -1}, 4, 0},
        {"last pawn reaches home", {56, 56, 56, 55}, 1, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        start(4);
        for (int k = 0; k < 4; ++k) place(0, k, r.indexes[k]);
        // This is the one row with several movable pawns, so it alone has to pick one; in the
        // others at most one pawn can use the roll.
        if (r.roll == 6 && r.indexes[0] < 0) {
            play(6, 0);
        } else {
            play(r.roll);
        }
        EXPECT_EQ(logic.TURN_INDEX, r.nextTurn);
        EXPECT_EQ(logic.phase(), Phase::WaitingRoll);
        EXPECT_TRUE(logic.currentGameDice[r.nextTurn]->colliderOn);
    }
}

TEST_F(OfflineGame, HomeLandingSoundsAndFinishOrder) {
    start(4);
    place(0, 0, 52);
    play(4);
    EXPECT_EQ(pawn(0, 0)->currentIndex, 56);
    // Must be an ASSERT, because the next line subtracts 2 from an unsigned size and would wrap
    // round on a shorter list.
    ASSERT_GE(rec.sounds.size(), 2u);
    EXPECT_EQ(rec.sounds[rec.sounds.size() - 2], OfflineSound::HomeLanding);
    EXPECT_EQ(rec.sounds.back(), OfflineSound::PieceAtFinalHome);
    // One pawn at 56 does not finish the seat; the other three are still in base.
    EXPECT_TRUE(logic.winnerIndexList.empty());
}

// The safe-cell sound takes the place of the last step sound instead of following it, so a roll of
// 3 gives three sounds after the dice. The second half moves seat 1 from 6 to 10, where crossing
// index 8 makes an ordinary step sound.
TEST_F(OfflineGame, SafeLandingSoundOnlyOnTheLastStep) {
    start(4);
    place(0, 0, 5);
    rec.sounds.clear();
    play(3);  // lands on path index 8
    std::vector<OfflineSound> want{OfflineSound::DiceRoll, OfflineSound::Step, OfflineSound::Step,
                                   OfflineSound::SafeLanding};
    EXPECT_EQ(rec.sounds, want);
    place(1, 0, 6);
    rec.sounds.clear();
    play(4);  // passes over index 8
    want = {OfflineSound::DiceRoll, OfflineSound::Step, OfflineSound::Step, OfflineSound::Step, OfflineSound::Step};
    EXPECT_EQ(rec.sounds, want);
}

// All pawns are in base, so each 5 passes the turn. start() does not reset the counter, so the
// zero after two turns also covers setup: giving seat 0 the first turn must not vibrate.
TEST_F(OfflineGame, OnlySeatZeroGettingTheTurnVibrates) {
    start(3);
    play(5);  // 0 -> 1
    play(5);  // 1 -> 2
    EXPECT_EQ(rec.vibrations, 0);
    play(5);  // 2 -> 0
    EXPECT_EQ(rec.turns, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(rec.vibrations, 1);
}

// ---------------------------------------------------------------- captures
TEST_F(OfflineGame, CaptureTable) {
    struct Enemy {
        int seat, pawn;
    };
    // Seat 0's pawn captures when exactly one enemy pawn of a seat still in the game is on a
    // landing cell that is not safe. A second enemy blocks the capture whichever seat it belongs
    // to, an own pawn does not, and pawns of a removed seat neither block nor get captured.
    struct Row {
        const char* name;
        int from, roll;  // seat 0 pawn 0
        std::vector<Enemy> enemies;  // placed on the target cell
        bool ownPawnThere;
        bool removeSeat3;
        bool captured;
    } rows[] = {
        {"lone enemy on a plain cell", 2, 3, {{1, 0}}, false, false, true},
        {"lone enemy beside one of my own", 2, 3, {{1, 0}}, true, false, true},
        {"two enemies of one seat", 2, 3, {{1, 0}, {1, 1}}, false, false, false},
        {"two enemies of two seats", 2, 3, {{1, 0}, {2, 0}}, false, false, false},
        {"lone enemy on a safe cell", 5, 3, {{1, 0}}, false, false, false},
        {"lone pawn of a removed seat", 2, 3, {{3, 0}}, false, true, false},
        {"a removed pawn beside a lone enemy", 2, 3, {{3, 0}, {1, 0}}, false, true, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        start(4);
        if (r.removeSeat3) logic.LeftPlayer(3);
        place(0, 0, r.from);
        // Seat 0's index 5 is cell 5, a plain cell, while 5 + 3 = 8 is a safe one. Enemies are
        // placed by cell because each seat counts the same cell under a different path index.
        const int target = logic.playerPath[0].movablePositionIndex[r.from + r.roll];
        for (const auto& e : r.enemies) placeOnCell(e.seat, e.pawn, target);
        if (r.ownPawnThere) place(0, 1, r.from + r.roll);
        // The pick matters in the row with an own pawn on the target, where two pawns can use the
        // 3. Elsewhere pawn 0 walks without being asked.
        play(r.roll, 0);
        ASSERT_EQ(pawn(0, 0)->currentGlobalIndex, target);
        int inBase = 0;
        for (const auto& e : r.enemies) inBase += pawn(e.seat, e.pawn)->currentIndex == -1;
        EXPECT_EQ(inBase, r.captured ? 1 : 0);
        if (r.captured) {
            // Rows that expect a capture list the capturable enemy last, after any removed seat's
            // pawn.
            const auto& e = r.enemies.back();
            EXPECT_EQ(pawn(e.seat, e.pawn)->position, pawn(e.seat, e.pawn)->homePosition);
        }
        EXPECT_EQ(logic.TURN_INDEX, r.captured ? 0 : 1) << "a capture rolls again";
    }
}

// Cell 0 is a safe cell, so the enemy stays and both pawns are shrunk to share it.
TEST_F(OfflineGame, LeavingBaseNeverCaptures) {
    start(4);
    placeOnCell(1, 0, 0);  // an enemy on seat 0's start cell
    play(6, 0);
    EXPECT_EQ(pawn(0, 0)->currentGlobalIndex, 0);
    EXPECT_EQ(pawn(1, 0)->currentGlobalIndex, 0);
    EXPECT_TRUE(pawn(0, 0)->isScaleDown && pawn(1, 0)->isScaleDown) << "they share the cell";
}

// Follows one capture through its timings: 0.5 s for the dice, 0.28 s per step forward and 0.05 s
// per cell back. The turn must not reopen while the captured pawn is still on the board.
TEST_F(OfflineGame, CapturedPawnWalksBackInStepsOfTheClock) {
    start(4);
    placeOnCell(1, 0, 30);  // path index 17 of seat 1
    place(0, 0, 27);
    rolls.push_back(3);
    logic.GenerateDiceCount(0);
    Engine::get().advance(0.5 + 3 * 0.28 + 0.01, 0.01);
    EXPECT_EQ(logic.phase(), Phase::WalkingBack);
    // Walking back 17 cells takes 0.85 s. The total time is now 1.35 + 0.83 = 2.18 s, just short
    // of the 1.34 + 0.85 = 2.19 s at which the pawn arrives.
    Engine::get().advance(17 * 0.05 - 0.02, 0.01);
    EXPECT_GT(pawn(1, 0)->currentIndex, -1) << "still on its way";
    EXPECT_EQ(logic.phase(), Phase::WalkingBack);
    Engine::get().advance(0.2, 0.01);
    EXPECT_EQ(pawn(1, 0)->currentIndex, -1);
    Engine::get().advance(0.3, 0.01);
    EXPECT_EQ(logic.phase(), Phase::WaitingRoll);
    EXPECT_EQ(logic.TURN_INDEX, 0);
}

// ---------------------------------------------------------------- taps
TEST_F(OfflineGame, TapsOutsideTheirPhaseAreIgnored) {
    start(4);
    // No roll is queued yet, so if this tap drew one, the roll source would fail the test as well.
    logic.GenerateDiceCount(1);  // not on turn
    EXPECT_EQ(logic.phase(), Phase::WaitingRoll);
    place(0, 0, 3);
    place(0, 1, 9);
    rolls.push_back(2);
    logic.GenerateDiceCount(0);
    logic.GenerateDiceCount(0);  // a second tap while rolling draws nothing
    // The value is drawn at the tap and not when the dice comes to rest, so the queue is empty
    // while the phase is still Rolling.
    EXPECT_EQ(rolls.size(), 0u);
    logic.MovePiece(0, 0);  // not offered yet
    EXPECT_EQ(logic.phase(), Phase::Rolling);
    Engine::get().advance(0.6, 0.05);
    ASSERT_EQ(logic.phase(), Phase::Choosing);
    logic.MovePiece(0, 2);  // in base: not offered
    logic.MovePiece(1, 0);  // another seat's pawn
    EXPECT_EQ(logic.phase(), Phase::Choosing);
    logic.MovePiece(0, 1);
    // Had this pick been accepted, pawn 0 would have gone from 3 to 5 as well.
    logic.MovePiece(0, 0);  // the walk has begun: a second pick does nothing
    Engine::get().advance(2, 0.05);
    EXPECT_EQ(pawn(0, 0)->currentIndex, 3);
    EXPECT_EQ(pawn(0, 1)->currentIndex, 11);
}

// ---------------------------------------------------------------- end and removal
TEST_F(OfflineGame, GameEndsWhenOneSeatIsStillPlaying) {
    // The game ends when all but one of the remaining seats have finished. Removed seats do not
    // count: four seats with two removed need a single finisher. The winner list holds finishers
    // in order, without the seat left over.
    struct Row {
        const char* name;
        int count;
        std::vector<int> removeFirst;
        std::vector<int> finishers;  // seats that finish, in turn
        std::vector<int> winners;
    } rows[] = {
        {"two seats", 2, {}, {0}, {0}},
        {"three seats", 3, {}, {0, 1}, {0, 1}},
        {"four seats", 4, {}, {0, 1, 2}, {0, 1, 2}},
        {"four seats, one removed", 4, {2}, {0, 1}, {0, 1}},
        {"four seats, two removed", 4, {1, 2}, {0}, {0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // start() keeps earlier reports, so without this the check for exactly one report would
        // fail from the second row on.
        rec.overs.clear();
        start(r.count);
        for (int s : r.removeFirst) logic.LeftPlayer(s);
        for (std::size_t i = 0; i < r.finishers.size(); ++i) {
            const int s = r.finishers[i];
            ASSERT_EQ(logic.TURN_INDEX, s);
            for (int k = 0; k < 3; ++k) place(s, k, 56);
            // The seat is one step short of finishing, so a roll of 1 completes it. Its turn then
            // passes to the next seat still playing, which the ASSERT on TURN_INDEX relies on in
            // the next round.
            place(s, 3, 55);
            play(1);
            if (i + 1 < r.finishers.size()) {
                EXPECT_FALSE(logic.isOver());
            }
        }
        EXPECT_TRUE(logic.isOver());
        EXPECT_EQ(logic.winnerIndexList, r.winners);
        ASSERT_EQ(rec.overs.size(), 1u);
        EXPECT_EQ(rec.overs[0], r.winners);
    }
}

TEST_F(OfflineGame, GameOverIsReportedAfterOneSecondAndTakesNoMoreInput) {
    start(2);
    for (int k = 0; k < 3; ++k) place(0, k, 56);
    place(0, 3, 55);
    rolls.push_back(1);
    logic.GenerateDiceCount(0);
    // The walk ends at 0.5 + 0.28 = 0.78 s and the report is due one second later, at 1.78 s. The
    // checks fall at 0.83 s, 1.73 s and 1.88 s, on either side of that moment.
    Engine::get().advance(0.5 + 0.28 + 0.05, 0.01);
    EXPECT_TRUE(logic.isOver());
    EXPECT_TRUE(rec.overs.empty());
    Engine::get().advance(0.9, 0.01);
    EXPECT_TRUE(rec.overs.empty());
    Engine::get().advance(0.15, 0.01);
    ASSERT_EQ(rec.overs.size(), 1u);
    for (auto* d : logic.currentGameDice) {
        EXPECT_FALSE(d->colliderOn);
        EXPECT_FALSE(d->shown);  // no dice left on the board once the game is over
    }
    // After the end, a tap and a removal change nothing. No roll is queued, so a draw here would
    // fail the test, and a second game-over report would show in the count below.
    logic.GenerateDiceCount(1);
    logic.LeftPlayer(1);
    Engine::get().advance(3, 0.05);
    EXPECT_EQ(rec.overs.size(), 1u);
    // Ranks count from 0, so the first finisher in corner 0 gives the pair 0, 0.
    EXPECT_EQ(rec.badges, (std::vector<std::pair<int, int>>{{0, 0}}));
}

// Seat 0 is both a winner and a removed seat. Subtracting it from the three seats twice would
// leave one and end the game, although seats 1 and 2 are still playing.
TEST_F(OfflineGame, RemovingAFinishedSeatCountsItOnce) {
    start(3);
    for (int k = 0; k < 3; ++k) place(0, k, 56);
    place(0, 3, 55);
    play(1);
    ASSERT_EQ(logic.winnerIndexList, std::vector<int>{0});
    ASSERT_EQ(logic.TURN_INDEX, 1);
    logic.LeftPlayer(0);
    // Longer than the one-second delay before a game-over report, so a wrongly started ending
    // would have run its course.
    Engine::get().advance(1.5, 0.05);
    EXPECT_FALSE(logic.isOver()) << "seats 1 and 2 still play";
    EXPECT_EQ(logic.playingSeats(), 2);
    play(3);
    EXPECT_EQ(logic.TURN_INDEX, 2);
    play(3);
    EXPECT_EQ(logic.TURN_INDEX, 1) << "the turn skips the finished seat";
}

// Removal can interrupt the turn in each of its stages. In each one, the seat's own pawn must stop
// where it is, the turn must pass exactly once, and a capture already made must still be
// completed.
TEST_F(OfflineGame, RemovingTheSeatOnTurnEndsItsTurnOnce) {
    // Removed while rolling, while choosing, while walking, and while its capture walks back.
    struct Row {
        const char* name;
        // The dice rests at 0.5 s and a walk of three ends at 1.34 s, so 0.2 is mid-roll, 0.7 is
        // in the choice and 0.9 is in the walk. The last row, at 1.64 s, is 0.3 s into the walk
        // back.
        double after;  // seconds after the tap
        bool twoMovable;
        bool capture;
    } rows[] = {
        {"mid-roll", 0.2, false, false},
        {"choosing", 0.7, true, false},
        {"walking", 0.9, false, false},
        {"walking back", 0.5 + 3 * 0.28 + 0.3, false, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        start(3);
        place(0, 0, 10);
        if (r.twoMovable) place(0, 1, 20);
        if (r.capture) placeOnCell(1, 0, 13 + 30);  // seat 1 pawn at its path index 30, cell 43
        // Replaces the index 10 set above: 40 + 3 = 43 is the cell where seat 1's pawn stands.
        if (r.capture) place(0, 0, 40);
        rolls.push_back(3);
        logic.GenerateDiceCount(0);
        Engine::get().advance(r.after, 0.01);
        // Read just before the removal, since a walking pawn may already have moved on from where
        // it was placed.
        const int index0 = pawn(0, 0)->currentIndex;
        logic.LeftPlayer(0);
        Engine::get().advance(1.0, 0.05);
        EXPECT_EQ(pawn(0, 0)->currentIndex, index0) << "the removed seat's routine stopped";
        EXPECT_EQ(logic.TURN_INDEX, 1);
        EXPECT_EQ(logic.phase(), Phase::WaitingRoll);
        EXPECT_EQ(rec.turns, std::vector<int>{1}) << "the turn passed exactly once";
        EXPECT_FALSE(logic.currentGameDice[0]->shown);
        if (r.capture) {
            // Walking back 30 cells would take 1.5 s, but only 0.3 + 1.0 = 1.3 s have passed since
            // it began. The pawn therefore cannot have got home at its ordinary pace; the removal
            // has to bring it there sooner.
            EXPECT_EQ(pawn(1, 0)->currentIndex, -1) << "the captured pawn is back in base";
        }
        // The turn never comes back to the removed seat.
        play(3);
        EXPECT_EQ(logic.TURN_INDEX, 2);
        play(3);
        EXPECT_EQ(logic.TURN_INDEX, 1);
    }
}

TEST_F(OfflineGame, RemovingDownToOneSeatEndsTheGame) {
    start(3);
    logic.LeftPlayer(1);
    EXPECT_FALSE(logic.isOver());
    rolls.push_back(3);
    logic.GenerateDiceCount(0);
    // The game is over at once, without waiting for the dice. With no finisher, the seat left
    // alone becomes the winner.
    logic.LeftPlayer(2);  // seat 0 is mid-roll and stays alone
    EXPECT_TRUE(logic.isOver());
    Engine::get().advance(2, 0.05);
    EXPECT_EQ(logic.winnerIndexList, std::vector<int>{0});
    ASSERT_EQ(rec.overs.size(), 1u);
    logic.LeftPlayer(0);
    // Leaving after the end is not recorded, so the list keeps the two earlier removals in their
    // order.
    EXPECT_EQ(logic.leftUsers, (std::vector<int>{1, 2}));
}

// ---------------------------------------------------------------- whole games
TEST(OfflineWholeGames, SeededGamesRunToTheResults) {
    for (GameType kind : {GameType::Local, GameType::WithBot}) {
        for (int count : {2, 3, 4}) {
            for (std::uint64_t seed : {1u, 7u, 42u}) {
                SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " seats " << count << " seed " << seed);
                // The engine clock and the random generator are shared by all tests in the
                // process. Both are put into a known state before the game is built, so that a
                // seed gives the same game whatever ran earlier.
                Engine::get().reset();
                Rng::global().seed(seed);
                GameLogic logic;
                GameBoardSetup setup(&logic);
                HeadlessPlayer player(logic);
                ASSERT_TRUE(setup.SetupGameBoard(PlayerColor::Blue, kind, static_cast<PlayerCount>(count)));
                const auto r = player.playToEnd();
                ASSERT_TRUE(r.over);
                ASSERT_EQ(static_cast<int>(r.winners.size()), count - 1);
                EXPECT_EQ(std::set<int>(r.winners.begin(), r.winners.end()).size(), r.winners.size());
                for (int s : r.winners)
                    for (int k = 0; k < 4; ++k) EXPECT_EQ(logic.piece(s, k)->currentIndex, 56);
                // A loose lower bound: each winner brings four pawns home, and each pawn needs one
                // move to leave base and more to reach index 56.
                EXPECT_GT(r.moves, 4 * (count - 1));
            }
        }
    }
}

// ---------------------------------------------------------------- computer player
TEST_F(OfflineGame, ComputerPlayerChoice) {
    // Seat 1 (corner 1, start cell 13) is the computer; seat 0 passes with a 5 first.
    struct Row {
        const char* name;
        std::vector<int> indexes;  // seat 1 pawns
        int roll;
        std::vector<std::pair<int, int>> enemyIndexes;  // seat 0 pawn -> path index
        int chosen;
        bool capture;
    } rows[] = {
        {"base pawn comes first", {-1, 2, 30, 40}, 6, {}, 0, false},  // pawn 1 would land on safe index 8
        {"safe target before a base pawn", {2, -1, 30, 40}, 6, {}, 0, false},
        {"two enemies on the target, nothing captured", {20, 31, 3, 45}, 4, {{0, 20}, {1, 20}}, 2, false},
        {"nothing qualifies: furthest pawn", {3, 23, 40, 31}, 4, {}, 2, false},
        {"lone enemy on the target is hit", {15, 23, 40, 31}, 3, {{0, 31}}, 0, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        start(4, GameType::WithBot);
        for (int k = 0; k < 4; ++k) place(1, k, r.indexes[k]);
        const auto& path = logic.playerPath[1].movablePositionIndex;
        // A base pawn goes from -1 to index 0 whatever the roll; any other pawn adds the roll to
        // its index.
        const int target = path[std::max(0, r.indexes[r.chosen] + (r.indexes[r.chosen] < 0 ? 1 : r.roll))];
        // Seat 0 has all its pawns in base and passes with the 5; the second value is for the
        // computer.
        rolls = {5, r.roll};
        logic.GenerateDiceCount(0);
        // Small steps stop the clock as soon as seat 1 is on turn, before its roll is played out.
        for (int i = 0; i < 200 && logic.TURN_INDEX != 1; ++i) Engine::get().advance(0.01, 0.01);
        ASSERT_EQ(logic.TURN_INDEX, 1);
        EXPECT_FALSE(logic.currentGameDice[1]->colliderOn) << "the computer's dice takes no taps";
        // Enemies go on the board only now. Placed earlier, they would have given seat 0 a move
        // for its 5 and left their cells.
        for (const auto& [k, idx] : r.enemyIndexes) place(0, k, idx);
        const long before = logic.moveCount;
        for (int i = 0; i < 1000; ++i) {
            Engine::get().advance(0.01, 0.01);
            // Stops once the move and any walk back are done. A six or a capture earns another
            // roll, and running on would make the computer draw from an empty queue.
            if (logic.moveCount > before && logic.phase() != Phase::Walking && logic.phase() != Phase::WalkingBack)
                break;
        }
        EXPECT_EQ(pawn(1, r.chosen)->currentGlobalIndex, target);
        for (int k = 0; k < 4; ++k) {
            if (k != r.chosen) {
                EXPECT_EQ(pawn(1, k)->currentIndex, r.indexes[k]);
            }
        }
        int hit = 0;
        for (const auto& e : r.enemyIndexes) hit += pawn(0, e.first)->currentIndex == -1;
        EXPECT_EQ(hit, r.capture ? 1 : 0);
        // Ends the row's game while the computer may still have a roll to come and no value is
        // queued for it.
        logic.ClearGameData();
    }
}

// ---------------------------------------------------------------- shared cells
TEST(OfflineStacking, OffsetTable) {
    // xs holds the sideways offset of each of n pawns on one cell of a horizontal arm. From the
    // eighth row's pattern, pawns beyond the third stay at 0.1 instead of spreading further.
    struct Row {
        int n;
        std::vector<double> xs;
    } rows[] = {{1, {0}},
                {2, {-0.09, 0.09}},
                {3, {-0.1, 0, 0.1}},
                {4, {-0.1, -0.03, 0.03, 0.1}},
                {5, {-0.1, -0.03, 0, 0.03, 0.1}},
                {6, {-0.13, -0.09, -0.06, 0.06, 0.09, 0.13}},
                {8, {-0.1, 0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}}};
    for (const auto& r : rows)
        for (int k = 0; k < r.n; ++k) {
            EXPECT_NEAR(GameLogic::stackOffset(r.n, k, true, false).x(), r.xs[k], 1e-9) << r.n << "/" << k;
            // On a vertical arm the same offsets run from top to bottom, so y is the negated x.
            // Pairs are the exception, with 0.06 instead of 0.09, and are checked separately
            // below.
            if (r.n != 2) {
                EXPECT_NEAR(GameLogic::stackOffset(r.n, k, false, false).y(), -r.xs[k], 1e-9);
            }
        }
    EXPECT_EQ(GameLogic::stackOffset(2, 0, false, false), QPointF(0, 0.06));
    EXPECT_EQ(GameLogic::stackOffset(2, 1, false, true), QPointF(0, -0.06));
    // A pair offered for a choice moves closer together, from 0.09 to 0.06, on a horizontal arm as
    // well.
    EXPECT_NEAR(GameLogic::stackOffset(2, 0, true, true).x(), -0.06, 1e-9);
}

TEST_F(OfflineGame, SharedCellsShrinkSpreadAndEnlargeForChoosing) {
    start(4);
    place(0, 0, 1);  // cell 1: horizontal arm
    place(0, 1, 1);
    place(0, 2, 20);
    // place() only sets indexes and positions, so the arrangement has to be run by hand before
    // scale and offset mean anything.
    logic.PieceArrangmentPatternTHREE();
    // Which pawn goes left is left open: the two offsets must cancel out and each must measure
    // 0.09.
    EXPECT_NEAR(pawn(0, 0)->innerOffset.x() + pawn(0, 1)->innerOffset.x(), 0, 1e-9);
    EXPECT_NEAR(std::abs(pawn(0, 0)->innerOffset.x()), 0.09, 1e-9);
    EXPECT_EQ(pawn(0, 0)->innerScale, 0.5);
    EXPECT_TRUE(pawn(0, 1)->isScaleDown);
    EXPECT_FALSE(pawn(0, 2)->isScaleDown);
    // Offered for a move: full size, spread at 0.06.
    rolls.push_back(2);
    logic.GenerateDiceCount(0);
    Engine::get().advance(0.6, 0.05);
    ASSERT_EQ(logic.phase(), Phase::Choosing);
    EXPECT_EQ(pawn(0, 0)->innerScale, 1.0);
    EXPECT_NEAR(std::abs(pawn(0, 0)->innerOffset.x()), 0.06, 1e-9);
    // Walking off the cell leaves the other pawn alone, back at full size in the centre.
    logic.MovePiece(0, 0);
    // Just over one step of 0.28 s, so pawn 0 has left the cell but not finished its walk of two.
    // The pawn left behind must be rearranged during the walk, not at its end.
    Engine::get().advance(0.3, 0.05);
    EXPECT_EQ(pawn(0, 1)->innerScale, 1.0);
    EXPECT_TRUE(pawn(0, 1)->innerOffset.isNull());
    EXPECT_FALSE(pawn(0, 1)->isScaleDown);
    // Vertical arm: two pawns at y 0.06 and -0.06.
    place(1, 0, 3);
    place(1, 1, 3);
    logic.PieceArrangmentPatternTHREE();
    EXPECT_EQ(pawn(1, 0)->innerOffset.x(), 0);
    EXPECT_NEAR(std::abs(pawn(1, 0)->innerOffset.y()), 0.06, 1e-9);
}

// Both pawns meet on cell 5 before the enemy is sent back, so any shrinking or shift caused by
// sharing must be undone once the mover is alone there.
TEST_F(OfflineGame, CaptureLeavesTheMoverAloneAtFullSize) {
    start(4);
    place(0, 0, 2);
    placeOnCell(1, 0, 5);
    play(3);
    EXPECT_EQ(pawn(0, 0)->innerScale, 1.0);
    EXPECT_TRUE(pawn(0, 0)->innerOffset.isNull());
    EXPECT_FALSE(pawn(0, 0)->isScaleDown);
}
}  // namespace
