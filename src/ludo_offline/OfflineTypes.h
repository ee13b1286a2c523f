#pragma once
// Shared vocabulary of pass-and-play Ludo: game set-up enumerations, the board
// layout records read from the JSON assets, and the colour orders.
#include <QColor>
#include <QPointF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "platform/Json.h"

enum class GameType { Local = 0, WithBot = 1 };
enum class PlayerCount { Two = 2, Three = 3, Four = 4 };
enum class PlayerColor { Red = 0, Blue = 1, Green = 2, Yellow = 3 };

struct CustomVector {
    float x = 0, y = 0;
    QPointF Position() const { return {x, y}; }
};
struct MovablePositionsOnBoard {
    std::vector<CustomVector> movablePositions;
};
struct PlayerPath {
    std::vector<int> movablePositionIndex;
};
struct HomePositionsOnBoard {
    std::vector<CustomVector> homePositions;
};

// Readers of the layout assets; nullopt when the text does not have the record's form.
std::optional<MovablePositionsOnBoard> readMovablePositions(const Json& j);
std::optional<PlayerPath> readPlayerPath(const Json& j);
std::optional<HomePositionsOnBoard> readHomePositions(const Json& j);

namespace offline {
constexpr int kRingCells = 52;
constexpr int kPathLength = 57;  // path indices 0..56
constexpr int kHomeIndex = 56;
constexpr int kCellCount = 76;
// Ring cells where nobody is captured: each start cell and the eighth after it.
constexpr std::array<int, 8> kSafeCells{0, 8, 13, 21, 26, 34, 39, 47};
bool isSafeCell(int cell);
// Cells spread along the screen's horizontal axis (the left and right arms with
// their home columns and home cells); every other cell spreads vertically.
bool isHorizontalCell(int cell);

// Colour index order: Blue, Red, Green, Yellow (pawn art, turn highlights, seat rows).
int colorIndexOf(PlayerColor c);
PlayerColor colorOfIndex(int index);
// Board corner of a seat: seat s at corner s; with two seats the second sits opposite.
int cornerOfSeat(int playerCount, int seat);
// Colour index of a seat: the chosen colour, then one step on per seat (two with two seats).
int seatColorIndex(PlayerColor chosen, int playerCount, int seat);
inline PlayerColor seatColor(PlayerColor chosen, int playerCount, int seat) {
    return colorOfIndex(seatColorIndex(chosen, playerCount, seat));
}
// Turn of the board picture (degrees, counter-clockwise) that brings the chosen colour to corner 0.
double boardAngleFor(PlayerColor chosen);
// PlayerColor value of the colour shown at each corner.
std::array<int, 4> cornerColors(PlayerColor chosen);
// The path every corner's seat walks: ring from its start cell, then its home column and home.
std::vector<int> expectedPath(int corner);
// Warm, high-contrast seat colours in colour index order.
const std::array<QColor, 4>& gameColors();
QString colorName(PlayerColor c);
}  // namespace offline
