/*
 * Decides, without touching widgets or stored state, where a pawn walks, whether it captures, what
 * the dice shows and which pawns may move. planMove() is the base that afterResult() asks pawn by
 * pawn. The draw builds on stackingValues(): candidatesOf() turns it into a list in which repeated
 * entries carry more weight, and drawDice() picks one entry.
 */
#include "ludo_online/LudoRules.h"

#include <algorithm>

#include "ludo_online/LudoRecords.h"
#include "platform/Rng.h"

namespace LudoRules {

MovePlan planMove(int p, int s, bool homeLocked, bool quickMode) {
    MovePlan m;
    if (s < 1 || s > 6 || p < -1 || p > 57) return m;
    if (p == -1) {
        // Leaving base takes a 6 and is a single step to index 0, not six.
        if (s != 6) return m;
        m.valid = true;
        m.walk = {-1, 0};
        m.endIndex = 0;
        return m;
    }
    // While the home lane is locked the pawn stays on the ring: from 48 with a 5 it walks 48, 49,
    // 50, 51, 0, 1 and ends on 1. This test must come before the limit of 56 below, which would
    // refuse such a move.
    if (homeLocked && quickMode && p + s >= 51) {
        m.valid = m.ring = true;
        int r = p == 57 ? 51 : p;
        m.walk.push_back(r);
        for (int i = 0; i < s; ++i) {
            r = r == 51 ? 0 : r + 1;
            m.walk.push_back(r);
        }
        m.endIndex = r;
        return m;
    }
    // Home, 56, needs the exact number: from 52 a 4 arrives, while a 5 is no move.
    if (p + s > 56) return m;
    m.valid = true;
    for (int i = p; i <= p + s; ++i) m.walk.push_back(i);
    m.endIndex = p + s;
    m.home = m.endIndex == 56;
    return m;
}

bool isCapture(const std::vector<int>& others) { return others.size() == 1 && !PIN::isSafeIndex(others[0]); }

namespace {
bool inSkp(int i) {
    static const int skp[]{0, 8, 13, 21, 26, 34, 39, 47, 51, 52, 53, 54, 55};
    return std::find(std::begin(skp), std::end(skp), i) != std::end(skp);
}
}  // namespace

std::vector<int> stackingValues(const std::vector<int>& own) {
    std::vector<int> ring;
    for (int i : own)
        if (i >= 0 && i <= 50) ring.push_back(i);
    std::vector<int> out;
    if (ring.size() < 2) return out;
    for (size_t a = 0; a < ring.size(); ++a)
        for (size_t b = 0; b < ring.size(); ++b) {
            if (a == b || inSkp(ring[a])) continue;
            // The roll that brings pawn b onto pawn a. Pawns on 10 and 14 give 4; on 9 and 13 they
            // give nothing, as 13 is a safe cell.
            const int d = ring[a] - ring[b];
            if (d >= 1 && d <= 6 && std::find(out.begin(), out.end(), d) == out.end()) out.push_back(d);
        }
    return out;
}

namespace {
struct Candidates {
    std::vector<int> list;
    bool mayDropSix = false;  // right after a 6, a 6 stays in 5 of 99 draws
};
Candidates candidatesOf(const std::vector<int>& own, int ldv) {
    const auto stack = stackingValues(own);
    Candidates c;
    for (int v = 1; v <= 6; ++v)
        if (std::find(stack.begin(), stack.end(), v) == stack.end()) c.list.push_back(v);
    // Four pawns can rule out all six values, for example on 1, 2, 5 and 7. The draw still needs a
    // non-empty list, so stacking is then allowed.
    if (c.list.empty()) {
        c.list = {1, 2, 3, 4, 5};
        if (ldv != 6) c.list.push_back(6);
    } else if (std::count(own.begin(), own.end(), -1) >= 4) {
        if (ldv == 6) c.list = {2, 4, 5, 1, 2, 3, 4, 5};
        else c.list = {6, 2, 6, 4, 5, 6, 1, 2, 3, 4, 6, 5};
    } else {
        c.mayDropSix = ldv == 6;
    }
    return c;
}
}  // namespace

std::vector<int> diceCandidates(const std::vector<int>& own, int ldv) { return candidatesOf(own, ldv).list; }

int drawDice(const std::vector<int>& own, int ldv, Rng& rng) {
    auto c = candidatesOf(own, ldv);
    if (c.mayDropSix && rng.range(1, 100) >= 6) {
        std::vector<int> without;
        for (int v : c.list)
            if (v != 6) without.push_back(v);
        if (!without.empty()) c.list = without;
    }
    return c.list[size_t(rng.range(0, int(c.list.size())))];
}

AfterResult afterResult(const std::vector<int>& own, int value, bool classicMode, bool homeLocked, bool quickMode) {
    AfterResult r;
    std::vector<int> movable;
    int outCount = 0, baseCount = 0;
    for (size_t i = 0; i < own.size(); ++i) {
        const int p = own[i];
        // A pawn at base can always leave on a 6; otherwise it counts as waiting.
        if (p == -1 || planMove(p, value, homeLocked, quickMode).valid) {
            movable.push_back(int(i));
            (p == -1 ? baseCount : outCount)++;
        }
    }
    // With a 6 a pawn at base is a second choice, so the lone pawn outside moves by itself only if
    // none waits there. With a 3 the waiting pawns do not matter.
    r.autoMove = classicMode && outCount == 1 && (value != 6 || baseCount == 0);
    for (int i : movable)
        if (value == 6 || own[size_t(i)] != -1) r.marked.push_back(i);
    return r;
}

}  // namespace LudoRules
