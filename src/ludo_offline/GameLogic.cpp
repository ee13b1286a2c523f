/*
 * Runs the turns of one offline game as a state machine kept in phase_. A roll enters through
 * GenerateDiceCount and passes through RollDice to a player's or bot's choice, then Move,
 * sometimes BackwardMove, then FinishPlayerTurn, which leads to ChangeTurn or EndGame. The timed
 * steps are coroutines started on Engine under a name, so a turn can be cut short by stopping
 * those names. Game state changes before each wait while out_ is told what to show, so the waits
 * only set the pace. Pawns and dice are borrowed pointers owned by the caller of SetupGameData.
 */
#include "ludo_offline/GameLogic.h"

#include <algorithm>

#include "platform/Rng.h"

namespace {
const QString kMoving = QStringLiteral("Moving");
const QString kNormal = QStringLiteral("PlayerNormal");
// The routines of one turn; removing the seat on turn stops them all.
const QStringList kTurnRoutines{"RollDice", "Move", "BackwardMove", "ChangeTurn"};
}  // namespace

GameLogic::GameLogic(QObject* parent) : QObject(parent) {}

GameLogic::~GameLogic() = default;

// A pawn in base has a negative index and leaves only on a six. Home needs an exact roll: three
// steps short of kHomeIndex, a 3 is allowed and a 4 is not. A pawn already home can never move
// again.
bool GameLogic::canMove(int currentIndex, int roll) {
    if (roll < 1 || roll > 6) return false;
    if (currentIndex < 0) return roll == 6;
    return currentIndex + roll <= offline::kHomeIndex;
}

bool GameLogic::isRemoved(int seat) const {
    return std::find(leftUsers.begin(), leftUsers.end(), seat) != leftUsers.end();
}

// Reads the list of places, not the pawns, so a seat whose four pawns are home counts as finished
// only once FinishPlayerTurn has booked it.
bool GameLogic::bookedAsFinished(int seat) const {
    return std::find(winnerIndexList.begin(), winnerIndexList.end(), seat) != winnerIndexList.end();
}

bool GameLogic::hasFinished(int seat) const { return bookedAsFinished(seat); }

int GameLogic::playingSeats() const {
    int n = 0;
    for (int s = 0; s < CURRENT_PLAYER_COUNT; ++s)
        if (!isRemoved(s) && !hasFinished(s)) ++n;
    return n;
}

GamePiece* GameLogic::piece(int seat, int pawn) const {
    if (seat < 0 || seat >= static_cast<int>(currentPlayerPieces.size()) || pawn < 0 || pawn > 3) return nullptr;
    return currentPlayerPieces[seat][pawn];
}

std::vector<GamePiece*> GameLogic::offeredPieces() const {
    std::vector<GamePiece*> out;
    for (auto* p : globalPieces)
        if (p->colliderOn) out.push_back(p);
    return out;
}

std::vector<GamePiece*> GameLogic::movablePieces(int seat, int roll) const {
    std::vector<GamePiece*> out;
    for (auto* p : globalPieces)
        if (p->playerID == seat && canMove(p->currentIndex, roll)) out.push_back(p);
    return out;
}

// An index outside the table, including the -1 that pathCell returns for a bad seat or step, gives
// the point (0, 0).
QPointF GameLogic::cellPosition(int cell) const {
    const auto& c = playerMovablePosition.movablePositions;
    if (cell < 0 || cell >= static_cast<int>(c.size())) return {};
    return c[cell].Position();
}

int GameLogic::pathCell(int seat, int index) const {
    if (seat < 0 || seat >= static_cast<int>(playerPath.size())) return -1;
    const auto& p = playerPath[seat].movablePositionIndex;
    if (index < 0 || index >= static_cast<int>(p.size())) return -1;
    return p[index];
}

void GameLogic::notifyDice(GameDice* d) {
    if (out_ && d) out_->diceChanged(*d);
}

void GameLogic::liftForMove(GamePiece& p) {
    // Full size and off its cell's stack, above the pawns it passes.
    p.innerOffset = {};
    p.innerScale = 1.0;
    p.isScaleDown = false;
    p.sortingLayer = kMoving;
    if (out_) {
        out_->pieceInner(p, SPEED_FOR_SCALEUPDOWN);
        out_->pieceChanged(p);
    }
}

// Both indices become -1: the first marks the pawn as in base for canMove, the second stops it
// from matching a real cell when pawns are compared by cell.
void GameLogic::sendHome(GamePiece& p) {
    p.currentIndex = -1;
    p.currentGlobalIndex = -1;
    p.position = p.homePosition;
    p.sortingLayer = kNormal;
    if (out_) {
        out_->pieceSlide(p, SPEED_FOR_PIECEMOVE_BACKWARD, Ease::Linear, false);
        out_->pieceChanged(p);
    }
}

void GameLogic::notifyPiece(GamePiece& p) {
    if (out_) out_->pieceChanged(p);
}

// ---------------------------------------------------------------- game start
void GameLogic::SetupGameData(std::vector<std::array<GamePiece*, 4>> pieces, PlayerColor color, GameType kind,
                              PlayerCount count, MovablePositionsOnBoard cells, std::vector<PlayerPath> paths,
                              std::vector<GameDice*> dice) {
    // Runs before the new dice are stored, so it stops the old game's routines and switches off
    // the old game's dice. It leaves leftUsers and moveCount alone, hence the resets below.
    ClearGameData();
    currentUserColor = color;
    currentGameType = kind;
    currentPlayerCount = count;
    CURRENT_PLAYER_COUNT = static_cast<int>(count);
    currentPlayerPieces = std::move(pieces);
    playerMovablePosition = std::move(cells);
    playerPath = std::move(paths);
    currentGameDice = std::move(dice);
    leftUsers.clear();
    moveCount = 0;
    isApplicableForSequentialTurn = false;
    CURRENT_DICE_COUNT = 0;
    globalPieces.clear();
    for (auto& seat : currentPlayerPieces)
        for (auto* p : seat) globalPieces.push_back(p);
    for (auto* d : currentGameDice) {
        d->colliderOn = false;
        notifyDice(d);
    }
    if (out_) out_->hideWinBadges();
    TURN_INDEX = 0;
    EnableClickOfDice(0);
    // Must be set before the bot's roll below, because GenerateDiceCount ignores calls in any
    // other phase.
    phase_ = Phase::WaitingRoll;
    if (isBotSeat(0)) {
        GenerateDiceCount(0);
        return;
    }
    currentGameDice[0]->pulsing = true;
    notifyDice(currentGameDice[0]);
    if (out_) out_->turnChanged(0);
}

void GameLogic::ClearGameData() {
    // Routines stop first, so none can resume on a pawn whose pointer is about to be dropped.
    Engine::get().stopAll(this);
    globalPieces.clear();
    currentPlayerPieces.clear();
    winnerIndexList.clear();
    highlightedPieceGlobalIndexList.clear();
    for (auto* d : currentGameDice) {
        d->colliderOn = false;
        d->pulsing = false;
        notifyDice(d);
    }
    TURN_INDEX = 0;
    walkingBack_ = nullptr;
    // Idle makes GenerateDiceCount, MovePiece and LeftPlayer ignore calls until the next set-up.
    phase_ = Phase::Idle;
}

// Leaves one dice on the board, that of the given seat; a seat out of range hides them all. A
// bot's dice is shown but cannot be tapped.
void GameLogic::EnableClickOfDice(int seat) {
    for (int s = 0; s < static_cast<int>(currentGameDice.size()); ++s) {
        auto* d = currentGameDice[s];
        if (s == seat) continue;
        d->shown = false;
        d->colliderOn = false;
        d->pulsing = false;
        notifyDice(d);
    }
    if (seat < 0 || seat >= static_cast<int>(currentGameDice.size())) return;
    auto* d = currentGameDice[seat];
    d->shown = true;
    d->colliderOn = !isBotSeat(seat);
    notifyDice(d);
}

// ---------------------------------------------------------------- the roll
void GameLogic::GenerateDiceCount(int seat) {
    // Drops a second tap on the same dice, since the first has already moved the phase on to
    // Rolling, as well as rolls for a seat that is not on turn.
    if (phase_ != Phase::WaitingRoll || seat != TURN_INDEX || isRemoved(seat)) return;
    if (out_) out_->completeAnimations();
    for (auto* d : currentGameDice) {
        d->colliderOn = false;
        d->pulsing = false;
        notifyDice(d);
    }
    // An injected source is clamped, so 0 becomes 1 and 9 becomes 6. Without one, the value is an
    // entry of diceValueArray, so the table's contents set the odds.
    CURRENT_DICE_COUNT = rollSource_ ? std::clamp(rollSource_(), 1, 6)
                                     : diceValueArray[Rng::global().range(0, static_cast<int>(diceValueArray.size()))];
    // Overwrites whatever the flag held. After this, a pawn reaching home or a capture can still
    // turn it on.
    isApplicableForSequentialTurn = CURRENT_DICE_COUNT == 6;
    phase_ = Phase::Rolling;
    Engine::get().start(this, RollDice(seat), "RollDice");
}

// The value was fixed in GenerateDiceCount; this routine only shows it, waits for the dice to
// settle and then passes it on. Every dice takes the new face, but only the roller's is animated.
Routine GameLogic::RollDice(int seat) {
    if (isBotSeat(seat)) co_await WaitSeconds{WAITTIME_FOR_BOTROLLDICE};
    const int roll = CURRENT_DICE_COUNT;
    for (int s = 0; s < static_cast<int>(currentGameDice.size()); ++s) {
        auto* d = currentGameDice[s];
        d->face = roll;
        if (s == seat) {
            if (out_) {
                out_->sound(OfflineSound::DiceRoll);
                out_->diceRoll(*d, roll);
            }
        } else {
            notifyDice(d);
        }
    }
    co_await WaitSeconds{WAITTIME_FOR_ROLLDICE};
    if (isBotSeat(seat)) FindAndMoveBotPiece(seat, roll);
    else FindMovablePiece(seat, roll);
}

// ---------------------------------------------------------------- choosing
// No choice to make: no pawn can move (the turn passes) or only one can.
bool GameLogic::forcedMove(const std::vector<GamePiece*>& movable) {
    if (movable.empty()) {
        // The turn flag is left as it is, so a six that no pawn can use still lets the same seat
        // roll again.
        startChangeTurn();
        return true;
    }
    if (movable.size() == 1) {
        startMove(movable.front());
        return true;
    }
    return false;
}

void GameLogic::FindMovablePiece(int seat, int roll) {
    const auto movable = movablePieces(seat, roll);
    if (forcedMove(movable)) return;
    offer(movable);
}

// Opens the offered pawns for tapping and leaves the engine in Choosing until MovePiece is called.
// Pawns shrunk on a shared cell grow back to full size first, and the cell is noted once for each
// such pawn.
void GameLogic::offer(const std::vector<GamePiece*>& offered) {
    phase_ = Phase::Choosing;
    for (auto* p : offered) {
        p->indicated = true;
        p->colliderOn = true;
        if (p->isScaleDown) {
            p->innerScale = 1.0;
            p->isScaleDown = false;
            if (out_) out_->pieceInner(*p, SPEED_FOR_SCALEUPDOWN);
            highlightedPieceGlobalIndexList.push_back(p->currentGlobalIndex);
        }
        notifyPiece(*p);
    }
    RepositionEnablePawnCells(offered);
}

// Takes the first pawn, in pawn order, that leaves base, lands on a safe cell or lands on a rival.
// The three reasons are not ranked: if pawn 0 can capture and pawn 1 can leave base, pawn 0 moves.
// With no such pawn, the one furthest along goes.
void GameLogic::FindAndMoveBotPiece(int seat, int roll) {
    const auto movable = movablePieces(seat, roll);
    if (forcedMove(movable)) return;
    for (auto* p : movable) {
        if (p->currentIndex < 0) return startMove(p);
        const int target = pathCell(seat, p->currentIndex + roll);
        if (offline::isSafeCell(target)) return startMove(p);
        // A removed seat's pawns stay in globalPieces with their last cell, so they must be
        // skipped or the bot would chase hidden pawns.
        for (auto* q : globalPieces)
            if (q->playerID != seat && !isRemoved(q->playerID) && q->currentGlobalIndex == target) return startMove(p);
    }
    GamePiece* best = movable.front();
    // The strict comparison keeps the lower-numbered pawn on a tie.
    for (auto* p : movable)
        if (p->currentIndex > best->currentIndex) best = p;
    startMove(best);
}

void GameLogic::MovePiece(int seat, int pawn) {
    if (phase_ != Phase::Choosing || seat != TURN_INDEX) return;
    auto* p = piece(seat, pawn);
    // colliderOn is set only on pawns that offer() found movable, so the roll need not be checked
    // again here.
    if (!p || !p->colliderOn) return;
    startMove(p);
}

void GameLogic::disableAllPieceTaps() {
    for (auto* p : globalPieces) {
        if (!p->colliderOn && !p->indicated) continue;
        p->colliderOn = false;
        p->indicated = false;
        notifyPiece(*p);
    }
}

// Single way into a walk, for taps, forced moves and bots alike. Taps are closed and the phase
// changed before the routine starts, so a second choice cannot start another walk.
void GameLogic::startMove(GamePiece* p) {
    disableAllPieceTaps();
    ++moveCount;
    phase_ = Phase::Walking;
    Engine::get().start(this, Move(p->playerID, p->pieceID, CURRENT_DICE_COUNT), "Move");
}

// ---------------------------------------------------------------- the walk
void GameLogic::PlayPieceMove(const GamePiece& p, bool isLast) {
    if (!out_) return;
    if (isLast && offline::isSafeCell(p.currentIndex)) out_->sound(OfflineSound::SafeLanding);
    else if (isLast && p.currentIndex == offline::kHomeIndex) out_->sound(OfflineSound::HomeLanding);
    else out_->sound(OfflineSound::Step);
}

Routine GameLogic::Move(int seat, int pawn, int roll) {
    GamePiece* p = piece(seat, pawn);
    if (isBotSeat(seat)) co_await WaitSeconds{WAITTIME_FOR_BOTPIECEMOVE};
    // Leaving base uses up the whole six: the pawn goes to index 0, not 5. This branch ends the
    // turn without passing through DiscoverKillPossibilities.
    if (p->currentIndex < 0) {
        p->currentIndex = 0;
        p->currentGlobalIndex = pathCell(seat, 0);
        p->position = cellPosition(p->currentGlobalIndex);
        if (out_) out_->pieceSlide(*p, SPEED_FOR_PIECEMOVE, Ease::OutQuad, true);
        PlayPieceMove(*p, true);
        co_await WaitSeconds{WAITTIME_FOR_PIECEMOVE};
        PieceArrangmentOnGrid(p->currentGlobalIndex);
        FinishPlayerTurn(seat);
        co_return;
    }
    // Index 10 with a roll of 4 walks 11, 12, 13 and 14.
    const int first = p->currentIndex + 1, last = p->currentIndex + roll;
    // Kept because the first step overwrites currentGlobalIndex, while the pawns left behind are
    // rearranged after it.
    const int leftCell = p->currentGlobalIndex;
    PieceArrangmentOfHighlightedPieces(leftCell);
    // Read before liftForMove, which clears the flag. Only a pawn that was shrunk has to wait for
    // its growth.
    const bool wasShrunk = p->isScaleDown;
    liftForMove(*p);
    if (wasShrunk) co_await WaitSeconds{WAITTIME_FOR_SCALEUPDOWN};
    for (int s = first; s <= last; ++s) {
        const QPointF from = p->position;
        ++p->currentIndex;
        p->currentGlobalIndex = pathCell(seat, s);
        p->position = cellPosition(p->currentGlobalIndex);
        if (out_) {
            out_->pieceSlide(*p, SPEED_FOR_PIECEMOVE, Ease::Linear, true);
            // Each mark is put where the pawn stood before the step, and the first step leaves
            // none, so the starting cell stays unmarked: a roll of 4 leaves three marks.
            if (s > first) out_->trailMark(from, p->tokenColor);
        }
        // Done once the mover's indices have left the cell, so it no longer counts among the pawns
        // there.
        if (s == first) PieceArrangmentOnGrid(leftCell);
        PlayPieceMove(*p, s == last);
        co_await WaitSeconds{WAITTIME_FOR_PIECEMOVE};
    }
    if (p->currentIndex == offline::kHomeIndex) {
        if (out_) out_->sound(OfflineSound::PieceAtFinalHome);
        // Reaching home earns another roll, though ChangeTurn refuses it if this was the seat's
        // last pawn.
        isApplicableForSequentialTurn = true;
    }
    DiscoverKillPossibilities(seat, p);
}

// Ends the walk with at most one capture. Exactly one rival pawn on the cell is sent back; two or
// more, even from different seats, protect each other and the turn just ends.
void GameLogic::DiscoverKillPossibilities(int seat, GamePiece* mover) {
    const int cell = mover->currentGlobalIndex;
    if (offline::isSafeCell(cell) || cell >= offline::kRingCells) {
        // Safe cells, home columns and home are shared; nobody is captured there.
        PieceArrangmentOnGrid(cell);
        FinishPlayerTurn(seat);
        return;
    }
    PieceArrangmentPatternTHREE();
    std::vector<GamePiece*> here, others;
    for (auto* q : globalPieces) {
        if (isRemoved(q->playerID) || q->currentGlobalIndex != cell) continue;
        here.push_back(q);
        if (q->playerID != seat) others.push_back(q);
    }
    const auto own = std::count_if(here.begin(), here.end(), [seat](GamePiece* q) { return q->playerID == seat; });
    // The mover itself is in here, so this means it stands alone or with a single rival.
    if (here.size() <= 2 && own == 1) PieceArrangmentPatternONE(*mover);
    if (others.size() != 1) {
        FinishPlayerTurn(seat);
        return;
    }
    GamePiece* victim = others.front();
    liftForMove(*victim);
    phase_ = Phase::WalkingBack;
    // Remembered so that stopTurnRoutines can put the pawn in base if the routine is stopped
    // midway.
    walkingBack_ = victim;
    Engine::get().start(this, BackwardMove(seat, victim->playerID, victim->pieceID), "BackwardMove");
}

// Steps the victim back along its own path, then into base: from index 3 it visits 2, 1 and 0
// before sendHome sets -1. The capturer is passed along because the turn that ends is theirs, not
// the victim's.
Routine GameLogic::BackwardMove(int capturer, int seat, int pawn) {
    GamePiece* p = piece(seat, pawn);
    // Saved before the walk changes it, for the rearranging at the end.
    const int cell = p->currentGlobalIndex;
    if (out_) out_->sound(OfflineSound::Kill);
    for (int i = p->currentIndex - 1; i >= 0; --i) {
        --p->currentIndex;
        p->currentGlobalIndex = pathCell(seat, i);
        p->position = cellPosition(p->currentGlobalIndex);
        if (out_) out_->pieceSlide(*p, SPEED_FOR_PIECEMOVE_BACKWARD, Ease::Linear, false);
        co_await WaitSeconds{WAITTIME_FOR_PIECEMOVE_BACKWARD};
    }
    sendHome(*p);
    // The pawn is in base now, so a stop during the next wait must not send it home a second time.
    walkingBack_ = nullptr;
    co_await WaitSeconds{WAITTIME_FOR_PIECEMOVE_BACKWARD};
    // Pawns the victim shared its cell with close ranks.
    PieceArrangmentOnGrid(cell);
    // Set before FinishPlayerTurn, so ChangeTurn gives the capturer another roll.
    isApplicableForSequentialTurn = true;
    FinishPlayerTurn(capturer);
}

// ---------------------------------------------------------------- turn end
int GameLogic::GetNextNonWinnerIndex(int after) const {
    // The count is inclusive, so the seat itself is tried last: after seat 2 of four come 3, 0, 1
    // and then 2.
    for (int i = 1; i <= CURRENT_PLAYER_COUNT; ++i) {
        const int s = (after + i) % CURRENT_PLAYER_COUNT;
        if (!isRemoved(s) && !hasFinished(s)) return s;
    }
    return after;
}

void GameLogic::EnableWinElementOf(int seat, int rank) {
    if (!out_) return;
    // Badges are addressed by board corner, not by seat, and rank 0 is first place.
    out_->winBadge(offline::cornerOfSeat(CURRENT_PLAYER_COUNT, seat), rank);
}

// Books places and then either ends the game or passes the turn on. Seats enter winnerIndexList in
// finishing order, so a list that grows to two entries gives the new one rank 1.
void GameLogic::FinishPlayerTurn(int seat) {
    int notRemoved = 0;
    for (int s = 0; s < CURRENT_PLAYER_COUNT; ++s)
        if (!isRemoved(s)) ++notRemoved;
    if (notRemoved == 1) {
        // Everybody else left: the last seat still at the table takes the next place.
        int last = -1;
        // The search begins after the given seat and wraps round to it last, so it finds the
        // remaining seat whether or not that seat was on turn.
        for (int i = 1; i <= CURRENT_PLAYER_COUNT && last < 0; ++i) {
            const int s = (seat + i) % CURRENT_PLAYER_COUNT;
            if (!isRemoved(s)) last = s;
        }
        if (last >= 0 && !bookedAsFinished(last)) {
            winnerIndexList.push_back(last);
            EnableWinElementOf(last, static_cast<int>(winnerIndexList.size()) - 1);
        }
    } else if (!isRemoved(seat) && !bookedAsFinished(seat)) {
        const auto& pawns = currentPlayerPieces[seat];
        const bool allHome = std::all_of(pawns.begin(), pawns.end(),
                                         [](GamePiece* p) { return p->currentIndex == offline::kHomeIndex; });
        if (allHome) {
            winnerIndexList.push_back(seat);
            EnableWinElementOf(seat, static_cast<int>(winnerIndexList.size()) - 1);
        }
    }
    // A seat that finished and was then removed counts once.
    if (notRemoved <= 1 || playingSeats() <= 1) {
        // From here LeftPlayer and GenerateDiceCount do nothing, so the result cannot change
        // during the pause before it is announced.
        phase_ = Phase::Over;
        // The game is over: no seat is on turn, so no dice stays on the board.
        for (auto* d : currentGameDice) {
            d->shown = d->colliderOn = d->pulsing = false;
            notifyDice(d);
        }
        // EndGame is not among kTurnRoutines, so only ClearGameData's stopAll cancels it.
        Engine::get().start(this, EndGame(), "EndGame");
        return;
    }
    startChangeTurn();
}

Routine GameLogic::EndGame() {
    co_await WaitSeconds{1.0};
    if (out_) out_->gameOver(winnerIndexList);
}

void GameLogic::startChangeTurn() {
    phase_ = Phase::TurnChange;
    Engine::get().start(this, ChangeTurn(), "ChangeTurn");
}

// Moves TURN_INDEX on, or keeps it for an earned extra roll, and then opens that seat's dice.
Routine GameLogic::ChangeTurn() {
    co_await WaitSeconds{WAITTIME_FOR_TURNCHANGE};
    const int was = TURN_INDEX;
    // A seat that has just finished or left loses its extra roll; otherwise bringing the last pawn
    // home would keep the turn with a seat that has nothing to move.
    const bool again = isApplicableForSequentialTurn && !hasFinished(was) && !isRemoved(was);
    if (!again) TURN_INDEX = GetNextNonWinnerIndex(was);
    isApplicableForSequentialTurn = false;
    EnableClickOfDice(TURN_INDEX);
    // Set before the bot's call below, which is ignored in any phase but WaitingRoll.
    phase_ = Phase::WaitingRoll;
    if (out_) out_->turnChanged(TURN_INDEX);
    if (TURN_INDEX == 0 && out_) out_->vibrate();
    if (isBotSeat(TURN_INDEX)) {
        GenerateDiceCount(TURN_INDEX);
    } else {
        currentGameDice[TURN_INDEX]->pulsing = true;
        notifyDice(currentGameDice[TURN_INDEX]);
    }
}

// ---------------------------------------------------------------- removal
void GameLogic::stopTurnRoutines() {
    // A routine stopped at a wait never reaches its last lines, so the caller has to end the turn
    // itself, as LeftPlayer does through FinishPlayerTurn.
    for (const auto& n : kTurnRoutines) Engine::get().stop(this, n);
    if (walkingBack_) {
        // A captured pawn cut short on its way back still belongs in base.
        auto* p = walkingBack_;
        walkingBack_ = nullptr;
        sendHome(*p);
    }
}

void GameLogic::LeftPlayer(int seat) {
    // With no game running or the result already settled, a departure changes nothing.
    if (phase_ == Phase::Over || phase_ == Phase::Idle) return;
    if (seat < 0 || seat >= CURRENT_PLAYER_COUNT || isRemoved(seat)) return;
    // Recorded first, because playingSeats and FinishPlayerTurn below must already count the seat
    // as gone.
    leftUsers.push_back(seat);
    for (auto* p : currentPlayerPieces[seat]) {
        p->hidden = true;
        p->colliderOn = false;
        p->indicated = false;
        notifyPiece(*p);
    }
    if (seat < static_cast<int>(currentGameDice.size())) {
        auto* d = currentGameDice[seat];
        d->shown = d->colliderOn = d->pulsing = false;
        notifyDice(d);
    }
    // Leaving off turn normally lets the current turn run on. It is cut short only if the
    // departure leaves at most one seat playing, as in a two-player game.
    const bool onTurn = seat == TURN_INDEX;
    if (onTurn || playingSeats() <= 1) {
        // The turn ends here, once: nothing of the removed turn may run on.
        stopTurnRoutines();
        disableAllPieceTaps();
        highlightedPieceGlobalIndexList.clear();
        PieceArrangmentPatternTHREE();
        // A six or a capture earned before leaving must not carry over to the next seat.
        if (onTurn) isApplicableForSequentialTurn = false;
        FinishPlayerTurn(onTurn ? seat : TURN_INDEX);
        return;
    }
    PieceArrangmentPatternTHREE();
    // Another seat is still choosing, so its offered pawns are laid out again; colliderOn is the
    // record of which ones they are.
    if (phase_ == Phase::Choosing) RepositionEnablePawnCells(offeredPieces());
}
