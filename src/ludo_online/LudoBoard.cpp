/*
 * Turns the board's JSON resource into 96 cells and answers questions about paths, stacking and
 * seats from them. The constructor runs in a fixed order: cells are filled, spots assigned, arms
 * pointed into the cell vector, and the sideways answers worked out last from spots and arms.
 * Later calls only read this state. The geometry functions at the end hold no state.
 */
#include "ludo_online/LudoBoard.h"

#include <QDebug>
#include <QFile>
#include <map>

#include "platform/Json.h"

std::vector<const BoardCell*> BoardArm::initPositions() const { return {outerPath.begin() + 8, outerPath.end()}; }
std::vector<const BoardCell*> BoardArm::fullPositions() const { return {outerPath.begin(), outerPath.end()}; }
std::vector<const BoardCell*> BoardArm::lastPositions() const { return {outerPath.begin(), outerPath.begin() + 7}; }
bool BoardArm::contains(const BoardCell* c) const {
    return std::find(outerPath.begin(), outerPath.end(), c) != outerPath.end() ||
           std::find(innerPath.begin(), innerPath.end(), c) != innerPath.end();
}

const LudoBoard& LudoBoard::get() {
    // Built on the first call and kept, so a failed load is not retried and leaves valid() false.
    static const LudoBoard board;
    return board;
}

LudoBoard::LudoBoard() {
    QFile f(":/ludo_online/board_cells.json");
    Json doc;
    if (f.open(QIODevice::ReadOnly)) doc = parseJson(f.readAll().toStdString());
    // On this exit size_ keeps its invalid default, so LudoBoardView::unit() falls back to 1.
    if (!doc.is_object() || !doc.contains("arms") || doc["arms"].size() != 4) {
        qCritical() << "Ludo board data missing or malformed";
        return;
    }
    size_ = QSizeF(doc["board"][0].get<double>(), doc["board"][1].get<double>());
    cell_ = doc.value("cell", 40.0);
    cells_.reserve(96);
    auto add = [&](const Json& r, int slot, BoardCell::Kind kind) {
        BoardCell c;
        // The id equals the cell's index in cells_, which the lookup in isHorizonalSet relies on.
        c.id = int(cells_.size());
        c.slot = slot;
        c.kind = kind;
        c.rect = QRectF(r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>());
        cells_.push_back(c);
    };
    for (int s = 0; s < 4; ++s) {
        const Json& a = doc["arms"][size_t(s)];
        for (const auto& r : a["outer"]) add(r, s, BoardCell::Kind::Ring);
        for (size_t i = 0; i < a["inner"].size(); ++i)
            add(a["inner"][i], s, i + 1 == a["inner"].size() ? BoardCell::Kind::Home : BoardCell::Kind::HomeColumn);
        add(a["extra"], s, BoardCell::Kind::Extra);
        for (const auto& r : a["base"]) add(r, s, BoardCell::Kind::Base);
    }
    // The slicing below needs 13 outer, 6 inner, 1 extra and 4 base cells per arm, in that order:
    // 24 x 4 = 96.
    if (cells_.size() != 96) {
        qCritical() << "Ludo board data has" << cells_.size() << "cells";
        cells_.clear();
        return;
    }
    // Cells drawn at the same place are one spot for stacking and captures.
    std::map<std::pair<int, int>, int> spots;
    for (auto& c : cells_) {
        // Rounding to quarter units lets nearly equal centres match: 100.0 and 100.1 both give
        // 400. The first cell at a place lends its id as the spot.
        const auto key = std::make_pair(qRound(c.rect.center().x() * 4), qRound(c.rect.center().y() * 4));
        auto it = spots.find(key);
        c.spot = it == spots.end() ? (spots[key] = c.id) : it->second;
    }
    for (int s = 0; s < 4; ++s) {
        // The arms point into the storage of cells_, so it must not grow or be replaced after
        // this.
        const BoardCell* base = &cells_[size_t(s * 24)];
        BoardArm& arm = arms_[size_t(s)];
        for (int i = 0; i < 13; ++i) arm.outerPath[size_t(i)] = base + i;
        for (int i = 0; i < 6; ++i) arm.innerPath[size_t(i)] = base + 13 + i;
        arm._57Numberpath = base + 19;
        for (int i = 0; i < 4; ++i) arm.homePositions[size_t(i)] = base + 20 + i;
    }
    sideways_.reserve(cells_.size());
    for (const auto& c : cells_) sideways_.push_back(spreadsSideways(&c));
}

// 5 own cells, 3 x 13 from the other arms, 7 own and 6 inner make 57. Indices 0..50 are ring
// cells, 51..56 lead home.
std::vector<const BoardCell*> LudoBoard::movePositions(int slot) const {
    const BoardArm& own = arm(slot);
    std::vector<const BoardCell*> out = own.initPositions();
    for (int k = 1; k <= 3; ++k) {
        const auto full = arm(slot + k).fullPositions();
        out.insert(out.end(), full.begin(), full.end());
    }
    const auto last = own.lastPositions();
    out.insert(out.end(), last.begin(), last.end());
    out.insert(out.end(), own.innerPath.begin(), own.innerPath.end());
    return out;
}

std::vector<const BoardCell*> LudoBoard::homeLockMovePositions(int slot) const {
    std::vector<const BoardCell*> out = movePositions(slot);
    // Drops the six inner cells, so the extra cell lands at index 51.
    out.resize(51);
    out.push_back(arm(slot)._57Numberpath);
    return out;
}

bool LudoBoard::isHorizonalSet(const BoardCell* c) const {
    // The address check keeps a copied cell from passing as the board's own by its id.
    if (!c) return false;
    // Each turn asks for every pawn's cell: the board's own cells are looked up.
    if (const auto id = std::size_t(c->id); id < sideways_.size() && &cells_[id] == c) return sideways_[id];
    return spreadsSideways(c);
}

bool LudoBoard::spreadsSideways(const BoardCell* c) const {
    // By place, so the extra ring cell spreads like the ring cell it is drawn on.
    for (int s : {0, 2})
        for (const auto* o : arm(s).fullPositions())
            if (o->spot == c->spot) return true;
    // Adds the inner cells, which fullPositions() leaves out.
    return arm(0).contains(c) || arm(2).contains(c);
}

namespace LudoGeometry {
int slotOfSeat(int si, int mySi, int ms) {
    // With two seats the opponent sits opposite, not in slot 1.
    if (ms == 2) return si == mySi ? 0 : 2;
    if (ms < 1 || ms > 4) ms = 4;
    // The second modulo keeps negative differences in range: seat 0 seen from seat 3 of 4 gives
    // -3, then slot 1.
    return ((si - mySi) % ms + ms) % ms;
}

UserType slotColour(int c, int slot) { return UserType(((c + slot) % 4 + 4) % 4); }

QPointF stackOffset(int n, int k, bool horizontal) {
    // Positions by stack size; from seven pawns on, every pawn after the third
    // stands on the last position.
    static const double ys[7][6]{
        {}, {4}, {-4, 6}, {-6, 2, 10}, {-8, -2.5, 2.5, 10}, {-8, -4, 0, 4, 10}, {-8, -4, -2, 2, 4, 10}};
    static const double xs[7][6]{
        {}, {0}, {-8, 8}, {-8, 0, 8}, {-10, -3.5, 3.5, 10}, {-10, -5, 0, 5, 10}, {-10, -6, -2, 2, 6, 10}};
    static const double y7[4]{-8, -2.5, 2.5, 8}, x7[4]{-10, -3.5, 3.5, 10};
    // Must precede the clamp, whose upper bound would be -1 for an empty stack.
    if (n <= 1) return {0, 4};
    const int i = std::clamp(k, 0, n - 1);
    const double(*table)[6] = horizontal ? xs : ys;
    const double* tail = horizontal ? x7 : y7;
    // For n = 8 and k = 5 the index is capped at 3, giving 8 vertically or 10 sideways.
    const double v = n <= 6 ? table[n][i] : tail[std::min(i, 3)];
    return horizontal ? QPointF(v, 0) : QPointF(0, v);
}

// Null matches nothing, not even another null.
bool samePlace(const BoardCell* a, const BoardCell* b) { return a && b && a->spot == b->spot; }
}  // namespace LudoGeometry
