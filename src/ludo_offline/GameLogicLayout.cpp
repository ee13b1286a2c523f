// Where the pawns stand on a cell: a lone pawn in the middle, several side by
// side or in a pattern, the ones offered for a move spread out, the stacking order.
#include <algorithm>

#include "ludo_offline/GameLogic.h"

namespace {
const QString kNormal = QStringLiteral("PlayerNormal");
}  // namespace

// Offsets run along x on a horizontal cell and along y on a vertical one. A lone pawn matches no
// branch and gets zero, which puts it back in the middle.
QPointF GameLogic::stackOffset(int n, int k, bool horizontal, bool offering) {
    double x = 0;
    if (n == 2) {
        // A vertical pair ignores `offering`; the horizontal pair below stands closer, 0.06
        // instead of 0.09, while pawns are offered.
        if (!horizontal) return {0, k == 0 ? 0.06 : -0.06};
        const double d = offering ? 0.06 : 0.09;
        x = k == 0 ? -d : d;
    } else if (n >= 3 && n <= 6) {
        static const std::vector<std::vector<double>> table{{-0.1, 0, 0.1},
                                                            {-0.1, -0.03, 0.03, 0.1},
                                                            {-0.1, -0.03, 0, 0.03, 0.1},
                                                            {-0.13, -0.09, -0.06, 0.06, 0.09, 0.13}};
        // Row 0 is for three pawns, so n = 4 reads row 1, where k = 3 gives 0.1. The clamp keeps k
        // inside the row.
        x = table[n - 3][std::clamp(k, 0, n - 1)];
    } else if (n >= 7) {
        // From seven pawns on there are three spots, and pawns with k of 2 or more share the last.
        x = k == 0 ? -0.1 : k == 1 ? 0 : 0.1;
    }
    // The sign flips on a vertical cell: n = 3, k = 0 gives x = -0.1 and so (0, 0.1), the same
    // side as k = 0 of a vertical pair.
    return horizontal ? QPointF(x, 0) : QPointF(0, -x);
}

bool GameLogic::isHorizonalSet(const GamePiece& p) const {
    // Home pawns follow their corner's arm: the cell lists already say which.
    return offline::isHorizontalCell(p.currentGlobalIndex);
}

void GameLogic::PieceArrangmentPatternTHREE() {
    // This reorders the shared list itself, so later passes over globalPieces see the new order.
    // Within a group the smallest y gets k = 0, and equal y keeps the earlier order.
    std::stable_sort(globalPieces.begin(), globalPieces.end(),
                     [](GamePiece* a, GamePiece* b) { return a->position.y() < b->position.y(); });
    std::vector<GamePiece*> placed;
    for (auto* p : globalPieces) {
        if (isRemoved(p->playerID) || p->currentGlobalIndex < 0) continue;
        // The pawn was already laid out together with an earlier one from its cell.
        if (std::find(placed.begin(), placed.end(), p) != placed.end()) continue;
        std::vector<GamePiece*> group;
        for (auto* q : globalPieces)
            if (!isRemoved(q->playerID) && q->currentGlobalIndex == p->currentGlobalIndex) group.push_back(q);
        const int n = static_cast<int>(group.size());
        for (int k = 0; k < n; ++k) {
            auto* q = group[k];
            placed.push_back(q);
            q->innerOffset = stackOffset(n, k, isHorizonalSet(*q), false);
            q->innerScale = n >= 2 ? 0.5 : 1.0;
            q->isScaleDown = n > 1;
            if (out_) out_->pieceInner(*q, SPEED_FOR_SCALEUPDOWN);
        }
    }
    RearrangeSortingOrder();
}

void GameLogic::PieceArrangmentPatternONE(GamePiece& p) {
    p.innerOffset = {};
    p.innerScale = 1.0;
    // Set here as well, because RearrangeSortingOrder skips a pawn whose cell index is negative.
    p.sortingLayer = kNormal;
    p.isScaleDown = false;
    if (out_) out_->pieceInner(p, SPEED_FOR_SCALEUPDOWN);
    RearrangeSortingOrder();
}

void GameLogic::RearrangeSortingOrder() {
    std::vector<GamePiece*> horiz, vert;
    for (auto* p : globalPieces) {
        if (p->currentGlobalIndex < 0 || isRemoved(p->playerID)) continue;
        (isHorizonalSet(*p) ? horiz : vert).push_back(p);
    }
    std::stable_sort(horiz.begin(), horiz.end(),
                     [](GamePiece* a, GamePiece* b) { return a->position.y() > b->position.y(); });
    std::stable_sort(vert.begin(), vert.end(),
                     [](GamePiece* a, GamePiece* b) { return a->position.y() < b->position.y(); });
    for (auto* list : {&horiz, &vert}) {
        // Each list counts from 2 on its own, so a horizontal and a vertical pawn can hold the
        // same order.
        int order = 2;
        for (auto* p : *list) {
            p->sortingLayer = kNormal;
            p->sortingOrder = order++;
        }
    }
    if (out_) out_->sortingChanged();
}

void GameLogic::PieceArrangmentOnGrid(int cell) {
    // Pawns in base carry a negative index too and would otherwise match.
    if (cell < 0) return;
    // `cell` only decides whether to act: one pawn found there lays out all cells again.
    for (auto* p : globalPieces)
        if (!isRemoved(p->playerID) && p->currentGlobalIndex == cell) return PieceArrangmentPatternTHREE();
}

void GameLogic::PieceArrangmentOfHighlightedPieces(int cell) {
    auto& l = highlightedPieceGlobalIndexList;
    auto it = std::find(l.begin(), l.end(), cell);
    if (it != l.end()) l.erase(it);
    // The first listed cell that holds a pawn is enough, since that one pass covers the other
    // cells too.
    for (int c : l)
        for (auto* p : globalPieces)
            if (!isRemoved(p->playerID) && p->currentGlobalIndex == c) return PieceArrangmentPatternTHREE();
}

void GameLogic::RepositionEnablePawnCells(const std::vector<GamePiece*>& offered) {
    std::vector<int> handled;
    auto isOffered = [&](GamePiece* q) { return std::find(offered.begin(), offered.end(), q) != offered.end(); };
    for (auto* p : offered) {
        const int cell = p->currentGlobalIndex;
        // Two offered pawns can share a cell, which must be spread only once.
        if (cell < 0 || std::find(handled.begin(), handled.end(), cell) != handled.end()) continue;
        handled.push_back(cell);
        std::vector<GamePiece*> rest, mine;
        for (auto* q : globalPieces) {
            if (isRemoved(q->playerID) || q->currentGlobalIndex != cell) continue;
            (isOffered(q) ? mine : rest).push_back(q);
        }
        std::vector<GamePiece*> group = rest;
        // Offered pawns keep their offered order at the end of the group.
        for (auto* q : offered)
            if (std::find(mine.begin(), mine.end(), q) != mine.end()) group.push_back(q);
        // The cell's own order values are dealt out again, so pawns on other cells keep their
        // place in the drawing order.
        std::vector<int> orders;
        for (auto* q : group) orders.push_back(q->sortingOrder);
        std::sort(orders.begin(), orders.end());
        // With A resting, B and C offered and orders 2, 3, 4, the group becomes C, B, A: C gets k
        // = 0 and order 2, A gets order 4.
        std::reverse(group.begin(), group.end());
        const int n = static_cast<int>(group.size());
        for (int k = 0; k < n; ++k) {
            auto* q = group[k];
            q->innerOffset = stackOffset(n, k, isHorizonalSet(*q), true);
            q->sortingOrder = orders[k];
            // Offered pawns keep the scale they already have; only their offset and order change
            // here.
            if (!isOffered(q)) {
                q->innerScale = n >= 2 ? 0.5 : 1.0;
                q->isScaleDown = n > 1;
            }
            if (out_) out_->pieceInner(*q, SPEED_FOR_SCALEUPDOWN);
        }
    }
    if (out_) out_->sortingChanged();
}
