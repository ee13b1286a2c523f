#pragma once
// The online Ludo board model: the 96 cells of the artwork (loaded once from
// the board data), the arms of the four screen slots, seat-to-slot and colour
// mapping, colour paths and the stacking layout of pawns sharing a cell.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <array>
#include <vector>

#include "core/Enums.h"

struct BoardCell {
    enum class Kind { Ring, HomeColumn, Home, Extra, Base };
    int id = 0;  // 0..95, unique per cell object
    int spot = 0;  // cells drawn on the same place share a spot
    int slot = 0;  // the arm (screen slot) the cell belongs to
    Kind kind = Kind::Ring;
    QRectF rect;  // board units, Qt orientation (y down)
    QPointF center() const { return rect.center(); }
};

struct BoardArm {
    std::array<const BoardCell*, 13> outerPath{};  // ring cells in the direction of travel
    std::array<const BoardCell*, 6> innerPath{};  // home column (5), then home
    const BoardCell* _57Numberpath = nullptr;  // joins ring cell 6 to ring cell 8 while home is locked
    std::array<const BoardCell*, 4> homePositions{};

    std::vector<const BoardCell*> initPositions() const;  // ring cells 8..12
    std::vector<const BoardCell*> fullPositions() const;  // ring cells 0..12
    std::vector<const BoardCell*> lastPositions() const;  // ring cells 0..6
    bool contains(const BoardCell* c) const;  // outer or inner path
};

class LudoBoard {
public:
    static const LudoBoard& get();
    QSizeF size() const { return size_; }
    double cellSize() const { return cell_; }
    const BoardArm& arm(int slot) const { return arms_[size_t(slot & 3)]; }
    const std::vector<BoardCell>& cells() const { return cells_; }
    bool valid() const { return cells_.size() == 96; }

    // The 57-cell path (index = path index 0..56) and the 52-cell ring
    // (index = ring index 0..51) of the colour drawn in `slot`.
    std::vector<const BoardCell*> movePositions(int slot) const;
    std::vector<const BoardCell*> homeLockMovePositions(int slot) const;

    // Stacks on the arms of slots 0 and 2 spread sideways.
    bool isHorizonalSet(const BoardCell* c) const;

private:
    LudoBoard();
    bool spreadsSideways(const BoardCell* c) const;
    QSizeF size_;
    double cell_ = 40;
    std::vector<BoardCell> cells_;
    std::vector<bool> sideways_;  // isHorizonalSet by cell id, worked out once
    std::array<BoardArm, 4> arms_;
};

namespace LudoGeometry {
// Screen slot of seat `si` seen from seat `mySi` at a table of `ms` seats.
int slotOfSeat(int si, int mySi, int ms);
// Colour drawn in `slot` when the local colour index is `c`.
UserType slotColour(int c, int slot);
// Local offset (engine orientation, y up) of the pawn in position k of a stack of n.
QPointF stackOffset(int n, int k, bool horizontal);
// Two cells are one place on the board (the extra ring cell is drawn on a ring cell).
bool samePlace(const BoardCell* a, const BoardCell* b);
}  // namespace LudoGeometry
