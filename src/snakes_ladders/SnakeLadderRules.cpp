/*
 * Finds what a cell does by scanning the two jump tables, and builds a roll's path from that;
 * nothing here keeps state between calls.
 */
#include "snakes_ladders/SnakeLadderRules.h"

namespace SnakeRules {
Slide slideAt(int cell) {
    for (const Jump& j : kLadders)
        if (j.from == cell) return Slide::Ladder;
    for (const Jump& j : kSnakes)
        if (j.from == cell) return Slide::Snake;
    return Slide::None;
}

int destinationOf(int cell) {
    for (const Jump& j : kLadders)
        if (j.from == cell) return j.to;
    for (const Jump& j : kSnakes)
        if (j.from == cell) return j.to;
    return cell;
}

Move move(int start, int roll) {
    Move m;
    m.end = start;
    if (start < 0 || start > kCells || roll < 1 || roll > 6) return m;
    if (start == 0 && roll != 1) return m;
    if (start + roll > kCells) return m;
    for (int c = start + 1; c <= start + roll; ++c) m.path.push_back(c);
    m.end = start + roll;
    m.slide = slideAt(m.end);
    // From 2 a roll of 1 ends on 3, a ladder's foot, so the path is 3, 21 and the end 21.
    if (m.slide != Slide::None) {
        m.end = destinationOf(m.end);
        m.path.push_back(m.end);
    }
    return m;
}

int rowOf(int cell) { return (cell - 1) / 10; }

int columnOf(int cell) {
    const int r = rowOf(cell), k = (cell - 1) % 10;
    // Odd rows run backwards: 10 is in column 9 of row 0, and 11 is right above it in column 9 of
    // row 1.
    return r % 2 == 0 ? k : 9 - k;
}

QPointF cellCentre(int cell) {
    if (cell < 1) cell = 1;
    if (cell > kCells) cell = kCells;
    return {(columnOf(cell) + 0.5) / 10.0, (9 - rowOf(cell) + 0.5) / 10.0};
}
}  // namespace SnakeRules
