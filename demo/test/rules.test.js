'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const rules = require('../lib/rules');

test('moves: leaving base only on a 6, never past home', () => {
    const cases = [
        // [position, roll, target]
        [-1, 6, 0], [-1, 5, null], [0, 6, 6], [50, 6, 56], [52, 4, 56], [52, 5, null], [56, 1, null],
    ];
    for (const [p, v, to] of cases) assert.equal(rules.target(p, v), to, `${p} + ${v}`);
    assert.deepEqual(rules.movable([-1, 10, 53, 56], 3), [1, 2]);
    assert.deepEqual(rules.movable([-1, 10, 53, 56], 6), [0, 1]);
});

test('one ring numbering for every colour', () => {
    // Two seats face each other: seat 1 starts 26 cells round from seat 0.
    assert.equal(rules.ringCell(0, 2, 26), rules.ringCell(1, 2, 0));
    // Four seats: each starts 13 cells after the one before.
    assert.equal(rules.ringCell(0, 4, 13), rules.ringCell(1, 4, 0));
    assert.equal(rules.ringCell(3, 4, 13), rules.ringCell(0, 4, 0));
});

test('captures: a lone pawn on an unsafe cell only', () => {
    const seat = (si, dvp) => ({ si, dvp, active: true });
    // Seat 1's index 4 is seat 0's index 30 at two seats.
    assert.deepEqual(rules.captureAt([seat(0, [24, -1, -1, -1]), seat(1, [4, -1, -1, -1])], 2, 0, 30), { si: 1, pawn: 0 });
    // Its own start cell is safe.
    assert.equal(rules.captureAt([seat(0, [-1, -1, -1, -1]), seat(1, [0, -1, -1, -1])], 2, 0, 26), null);
    // Two pawns on one cell block.
    assert.equal(rules.captureAt([seat(0, [24, -1, -1, -1]), seat(1, [4, 4, -1, -1])], 2, 0, 30), null);
    // A seat that left is not on the board.
    assert.equal(rules.captureAt([seat(0, [24, -1, -1, -1]), { si: 1, dvp: [4, -1, -1, -1], active: false }], 2, 0, 30), null);
    // Nobody is taken in a home column.
    assert.equal(rules.captureAt([seat(0, [50, -1, -1, -1]), seat(1, [24, -1, -1, -1])], 2, 0, 52), null);
});

test('the computer prefers leaving base, safe cells and other colours, then the pawn furthest along', () => {
    const seat = (si, dvp) => ({ si, dvp, active: true });
    const choose = (mine, theirs, v) => rules.computerChoice([seat(0, mine), seat(1, theirs)], 2, 0, v);
    assert.equal(choose([10, -1, -1, -1], [-1, -1, -1, -1], 3), 0);          // the only pawn that can move
    assert.equal(choose([18, -1, 5, -1], [-1, -1, -1, -1], 6), 1);           // leaving base comes before going on
    assert.equal(choose([10, 4, 30, -1], [-1, -1, -1, -1], 4), 1);           // 4 + 4 = 8 is safe
    assert.equal(choose([11, 6, 30, -1], [7, -1, -1, -1], 3), 2);            // 30 + 3 = 33 = seat 1's 7
    assert.equal(choose([11, 6, 30, -1], [-1, -1, -1, -1], 1), 2);           // nothing preferred: furthest along
    assert.equal(choose([-1, -1, -1, -1], [-1, -1, -1, -1], 3), null);
});

test('server rolls stay within 1-6 and favour a 6 when every pawn is in base', () => {
    let sixes = 0;
    let seq = 0;
    const random = () => ((seq = (seq * 16807 + 7) % 2147483647) / 2147483647);
    for (let i = 0; i < 3000; i++) {
        const v = rules.serverRoll([-1, -1, -1, -1], 0, random);
        assert.ok(v >= 1 && v <= 6);
        if (v === 6) sixes++;
    }
    assert.ok(sixes > 3000 * 0.36 && sixes < 3000 * 0.5, `sixes ${sixes}`);
});
