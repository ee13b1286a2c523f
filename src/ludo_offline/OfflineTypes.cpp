/*
 * Turns layout JSON into plain records and does the arithmetic that ties seats, corners, colours
 * and cells together. The readers check form and number types only, and give nullopt rather than a
 * partial record. The colour functions share one cyclic order, reached through colorIndexOf and
 * colorOfIndex. It differs from the numbering of PlayerColor, so a colour index and a cast enum
 * value must not be mixed.
 */
#include "ludo_offline/OfflineTypes.h"

#include <algorithm>

namespace {
std::optional<CustomVector> readVector(const Json& v) {
    if (!v.is_object()) return std::nullopt;
    auto x = v.find("x");
    auto y = v.find("y");
    if (x == v.end() || y == v.end() || !x->is_number() || !y->is_number()) return std::nullopt;
    return CustomVector{x->get<float>(), y->get<float>()};
}
std::optional<std::vector<CustomVector>> readVectors(const Json& j, const char* key) {
    if (!j.is_object()) return std::nullopt;
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return std::nullopt;
    std::vector<CustomVector> out;
    // One malformed entry rejects the whole list, since dropping it would shift the index of the
    // entries after it. An empty array is accepted and gives an empty list.
    for (const auto& v : *it) {
        auto cv = readVector(v);
        if (!cv) return std::nullopt;
        out.push_back(*cv);
    }
    return out;
}
}  // namespace

std::optional<MovablePositionsOnBoard> readMovablePositions(const Json& j) {
    auto v = readVectors(j, "movablePositions");
    if (!v) return std::nullopt;
    return MovablePositionsOnBoard{std::move(*v)};
}

std::optional<HomePositionsOnBoard> readHomePositions(const Json& j) {
    auto v = readVectors(j, "homePositions");
    if (!v) return std::nullopt;
    return HomePositionsOnBoard{std::move(*v)};
}

std::optional<PlayerPath> readPlayerPath(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    auto it = j.find("movablePositionIndex");
    if (it == j.end() || !it->is_array()) return std::nullopt;
    PlayerPath p;
    for (const auto& v : *it) {
        if (!v.is_number_integer()) return std::nullopt;
        p.movablePositionIndex.push_back(v.get<int>());
    }
    return p;
}

namespace offline {
bool isSafeCell(int cell) { return std::find(kSafeCells.begin(), kSafeCells.end(), cell) != kSafeCells.end(); }

bool isHorizontalCell(int cell) {
    if (cell < 0) return false;
    if ((cell >= 0 && cell <= 4) || (cell >= 44 && cell <= 51) || (cell >= 52 && cell <= 57)) return true;
    if ((cell >= 18 && cell <= 30) || (cell >= 64 && cell <= 69)) return true;
    return false;
}

int colorIndexOf(PlayerColor c) {
    switch (c) {
        case PlayerColor::Blue:
            return 0;
        case PlayerColor::Red:
            return 1;
        case PlayerColor::Green:
            return 2;
        case PlayerColor::Yellow:
            return 3;
    }
    return 0;
}

PlayerColor colorOfIndex(int index) {
    static constexpr PlayerColor order[4] = {PlayerColor::Blue, PlayerColor::Red, PlayerColor::Green,
                                             PlayerColor::Yellow};
    // Wraps in both directions: C++ keeps the sign of a remainder, so -1 becomes (-1 + 4) % 4 = 3,
    // Yellow.
    return order[((index % 4) + 4) % 4];
}

int cornerOfSeat(int playerCount, int seat) { return playerCount == 2 ? seat * 2 : seat; }

// Green has index 2: with two seats, seat 1 gets (2 + 2) % 4 = 0, Blue; with three seats it gets
// 3, Yellow.
int seatColorIndex(PlayerColor chosen, int playerCount, int seat) {
    return (colorIndexOf(chosen) + seat * (playerCount == 2 ? 2 : 1)) % 4;
}

// The angle grows by 90 per step in colour index order, counted from Red at 0; Blue, one step
// before Red, therefore gets 270.
double boardAngleFor(PlayerColor chosen) {
    switch (chosen) {
        case PlayerColor::Red:
            return 0;
        case PlayerColor::Green:
            return 90;
        case PlayerColor::Yellow:
            return 180;
        case PlayerColor::Blue:
            return 270;
    }
    return 0;
}

std::array<int, 4> cornerColors(PlayerColor chosen) {
    std::array<int, 4> out{};
    // The cast gives the enum's numbering: with Blue chosen the result is {1, 0, 2, 3}.
    for (int c = 0; c < 4; ++c) out[c] = static_cast<int>(colorOfIndex(colorIndexOf(chosen) + c));
    return out;
}

// Corner 2 starts at 26, runs to 51, wraps through 0 to 24 and leaves the ring for 64 to 69. That
// is 51 + 6 = 57 entries, matching kPathLength; ring cell 25, just behind the start, is not on
// this path.
std::vector<int> expectedPath(int corner) {
    std::vector<int> p;
    const int start = 13 * corner;
    for (int i = 0; i < 51; ++i) p.push_back((start + i) % kRingCells);
    for (int j = 0; j < 6; ++j) p.push_back(kRingCells + 6 * corner + j);
    return p;
}

const std::array<QColor, 4>& gameColors() {
    static const std::array<QColor, 4> c{QColor(0x1f, 0x6f, 0xd6), QColor(0xd7, 0x26, 0x1e), QColor(0x1e, 0x9e, 0x3f),
                                         QColor(0xf2, 0xb6, 0x0c)};
    return c;
}

QString colorName(PlayerColor c) {
    switch (c) {
        case PlayerColor::Red:
            return QStringLiteral("Red");
        case PlayerColor::Blue:
            return QStringLiteral("Blue");
        case PlayerColor::Green:
            return QStringLiteral("Green");
        case PlayerColor::Yellow:
            return QStringLiteral("Yellow");
    }
    return {};
}
}  // namespace offline
