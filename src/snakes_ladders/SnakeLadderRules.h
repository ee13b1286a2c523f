#pragma once
// The Snake & Ladder board as data and the move rule as a pure function: the
// hundred cells of the path, the ten ladders and ten snakes, and where a roll
// takes a pawn. No widgets: the board view and the tests both read this.
#include <QPointF>
#include <array>
#include <vector>

namespace SnakeRules {
// Cells are numbered 1..kCells along the path; 0 is "not on the board yet".
inline constexpr int kCells = 100;

struct Jump {
    int from, to;
};
// Ten ladders (up) and ten snakes (down), by cell number.
inline constexpr std::array<Jump, 10> kLadders{
    {{3, 21}, {8, 55}, {16, 26}, {32, 48}, {37, 76}, {50, 70}, {64, 83}, {77, 95}, {80, 99}, {89, 91}}};
inline constexpr std::array<Jump, 10> kSnakes{
    {{23, 5}, {43, 38}, {56, 25}, {61, 59}, {69, 12}, {86, 54}, {90, 72}, {94, 73}, {96, 84}, {98, 58}}};

enum class Slide { None, Ladder, Snake };

struct Move {
    int end = 0;  // the cell after the whole roll
    std::vector<int> path;  // every cell the pawn stands on in turn; a slide's destination last
    Slide slide = Slide::None;
    bool moved() const { return !path.empty(); }
};

// What the cell does to a walk that ends on it, and where it leads (the cell itself when nothing).
Slide slideAt(int cell);
int destinationOf(int cell);

// A roll of `roll` (1..6) from `start` (0..kCells): a pawn off the board
// enters only on a 1; the last cell is reached only by the exact roll; only
// the cell where the walk ends counts (no chains). An impossible input moves nothing.
Move move(int start, int roll);

// The centre of cell c (1..kCells) on a board of side 1 (x right, y down):
// cell 1 bottom left, rows run left-right then right-left upwards.
QPointF cellCentre(int cell);
// The row and column (0-based, row 0 at the bottom) of a cell.
int rowOf(int cell);
int columnOf(int cell);
}  // namespace SnakeRules
