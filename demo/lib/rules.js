'use strict';
// Ludo rules as the demo server applies them. A pawn's position is its path
// index along its own colour's path: -1 in base, 0 its start cell, 0-50 the
// ring, 51-55 the home column and 56 home. Seats sit on board arms: seat s on
// arm s at four seats, on arm 2s at two (opposite corners), and the ring cell
// of path index p on arm a is (13a + p) mod 52, so the same cell has one
// number for every colour.

const HOME = 56;
const SAFE = new Set([0, 8, 13, 21, 26, 34, 39, 47]);

const isSafe = (p) => SAFE.has(p) || p > 50;
const onRing = (p) => p >= 0 && p <= 50;
const arm = (seat, ms) => (ms === 2 ? seat * 2 : seat) % 4;
const ringCell = (seat, ms, p) => (arm(seat, ms) * 13 + p) % 52;

function startPositions(gameMode) {
    return gameMode === 'quick' ? [0, 0, -1, -1] : [-1, -1, -1, -1];
}

// Where pawn position p ends with a roll of v, or null when it cannot move.
function target(p, v) {
    if (p === -1) return v === 6 ? 0 : null;
    if (p < 0 || p + v > HOME) return null;
    return p + v;
}

// Pawn numbers that can move with roll v.
function movable(dvp, v) {
    const out = [];
    dvp.forEach((p, i) => {
        if (target(p, v) !== null) out.push(i);
    });
    return out;
}

// seats: [{si, dvp, active}]; returns {si, pawn} of the pawn taken when seat
// `si` puts a pawn on path index `to`, or null. A lone pawn of another colour
// on an unsafe cell is taken; two or more on one cell block nobody.
function captureAt(seats, ms, si, to) {
    if (!onRing(to)) return null;
    const cell = ringCell(si, ms, to);
    const there = [];
    for (const s of seats) {
        if (s.si === si || !s.active) continue;
        s.dvp.forEach((p, pawn) => {
            if (onRing(p) && ringCell(s.si, ms, p) === cell) there.push({ si: s.si, pawn, p });
        });
    }
    return there.length === 1 && !isSafe(there[0].p) ? { si: there[0].si, pawn: there[0].pawn } : null;
}

// The computer's pawn for roll v, in the offline computer player's order of
// preference: the first movable pawn that leaves base, lands on a safe cell or
// lands where another colour stands; failing those, the one furthest along.
function computerChoice(seats, ms, si, v) {
    const me = seats.find((s) => s.si === si);
    const options = movable(me.dvp, v);
    if (options.length === 0) return null;
    for (const pawn of options) {
        const p = me.dvp[pawn];
        if (p === -1) return pawn;
        const to = target(p, v);
        if (isSafe(to)) return pawn;
        const cell = ringCell(si, ms, to);
        const occupied = seats.some(
            (s) => s.si !== si && s.active && s.dvp.some((q) => onRing(q) && ringCell(s.si, ms, q) === cell));
        if (occupied) return pawn;
    }
    return options.reduce((best, pawn) => (me.dvp[pawn] > me.dvp[best] ? pawn : best), options[0]);
}

// The server's roll for a seat: uniform, but a seat with every pawn in base
// sees a 6 a third of the time and a 6 right after a 6 is rare, as the
// client's own draw has it.
function serverRoll(dvp, lastValue, random = Math.random) {
    if (dvp.every((p) => p === -1) && lastValue !== 6 && random() < 1 / 3) return 6;
    let v = 1 + Math.floor(random() * 6);
    if (v === 6 && lastValue === 6 && random() < 94 / 99) v = 1 + Math.floor(random() * 5);
    return v;
}

// Seconds the client spends showing a move: 0.37 s a cell, and a taken pawn's
// walk back to base.
function walkSeconds(from, to, taken) {
    const cells = from === -1 ? 1 : to - from;
    let t = cells * 0.37;
    if (taken) t += (taken.p + 2) * 0.05 + 0.4;
    return t;
}

module.exports = {
    HOME, isSafe, onRing, arm, ringCell, startPositions, target, movable, captureAt, computerChoice, serverRoll,
    walkSeconds,
};
