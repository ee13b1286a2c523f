#pragma once
// The client's own Ludo decisions, kept free of widgets: the walk of a move,
// the capture test, the dice draw and which pawns a result lets move.
#include <vector>

class Rng;

namespace LudoRules {

struct MovePlan {
    bool valid = false;
    bool ring = false;  // walks the 52-cell ring (home locked, quick mode)
    std::vector<int> walk;  // path indices (or ring indices on the ring), first = where the pawn stands
    int endIndex = -1;  // the pawn's index once the walk starts
    bool home = false;  // ends on the home cell
};
// p: the pawn's path index, s: the dice value.
MovePlan planMove(int p, int s, bool homeLocked, bool quickMode);

// Path indices of the other colours' pawns on the target place: a capture
// needs exactly one, standing on an unsafe index of its own path.
bool isCapture(const std::vector<int>& otherColourIndices);

// Values that would put one own pawn on another outside a safe cell.
std::vector<int> stackingValues(const std::vector<int>& ownIndices);
// The candidate list the draw picks from (before the 1-in-99 rule for a 6 after a 6).
std::vector<int> diceCandidates(const std::vector<int>& ownIndices, int ldv);
// The client's dice draw on its own turn.
int drawDice(const std::vector<int>& ownIndices, int ldv, Rng& rng);

struct AfterResult {
    std::vector<int> marked;  // positions in ownIndices whose indicator shows
    bool autoMove = false;  // classic mode: the lone movable pawn moves by itself
};
// Only pawns whose move planMove allows are marked: a pawn that cannot move is
// never offered, so a roll without a move is left to the server.
AfterResult afterResult(const std::vector<int>& ownIndices, int value, bool classicMode, bool homeLocked = false,
                        bool quickMode = false);

}  // namespace LudoRules
