'use strict';
// Snake & Ladder as the client plays it, shared by the demo server and the
// test peer so that the two cannot disagree on a board: the ladders and
// snakes (foot or head -> where the pawn lands), and the move rule.

const CELLS = 100;
const JUMPS = {
    3: 21, 8: 55, 16: 26, 32: 48, 37: 76, 50: 70, 64: 83, 77: 95, 80: 99, 89: 91,
    23: 5, 43: 38, 56: 25, 61: 59, 69: 12, 86: 54, 90: 72, 94: 73, 96: 84, 98: 58,
};
const LADDER_FEET = new Set([3, 8, 16, 32, 37, 50, 64, 77, 80, 89]);

// Enter on a 1, exact roll to finish, only the end cell counts.
function move(start, roll) {
    if (start === 0 && roll !== 1) return { end: 0, steps: 0, jump: 0 };
    if (start + roll > CELLS) return { end: start, steps: 0, jump: 0 };
    const walked = start + roll;
    const end = JUMPS[walked] || walked;
    return { end, steps: roll, jump: end === walked ? 0 : (LADDER_FEET.has(walked) ? 1 : -1) };
}

module.exports = { CELLS, move };
