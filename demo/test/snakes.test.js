'use strict';
// Snake & Ladder friends tables on the server's own accounts: the stake the
// table announces is taken and paid out, the hint for a die that cannot start
// the pawn, the history and the buddy requests.
const test = require('node:test');
const assert = require('node:assert/strict');
const { freshDir, startServer, stopServer, Link, signIn } = require('./harness');
const { resultStat } = require('../lib/ludo');

test('a Snake & Ladder table takes the stake it announces and pays the winner from the pot', async () => {
    const server = await startServer(freshDir());
    const a = new Link(server.port);
    const b = new Link(server.port);
    try {
        const { login: la } = await signIn(a, '9100000061', 'Asha');
        const { login: lb } = await signIn(b, '9100000062', 'Farah');
        a.req('createPrivateTable', { bv: 200, ms: 2, modeType: 1, _ip: 1, gameType: 'privateTable', game: 'SnakesAndLadders' });
        const created = await a.next('GT');
        b.req('joinPrivateTable', { code: created.data.privateTableCode, game: 'SnakesAndLadders' });
        await b.next('GT');
        b.req('startLudoPrivateGame', { tbid: created.data._id });
        assert.equal((await b.next('startLudoPrivateGame')).status, 'error', 'only the creator starts');
        a.req('startLudoPrivateGame', { tbid: created.data._id });
        const cbv = await a.next('CBV', () => true, 15);
        assert.equal(cbv.data.bv, 200);
        assert.equal((await a.next('UC')).data.chips, la.data.chips - 200);
        assert.equal((await b.next('UC')).data.chips, lb.data.chips - 200);

        // A roll that cannot start the pawn brings the hint, once a match.
        const expected = new Map([[a, 0], [b, 0]]);
        const cell = new Map([[a, 0], [b, 0]]);
        for (let i = 0; i < 8; i++) {
            const turn = await a.next('UTS', () => true, 20);
            const mover = turn.data.nt === 0 ? a : b;
            mover.req('rotateDice', {});
            const rolled = await mover.next('rotateDice', (e) => e.data.si === turn.data.nt);
            if (cell.get(mover) === 0 && rolled.data.dice !== 1) {
                assert.equal(rolled.data.movePos, 0, 'only a 1 starts the pawn');
                expected.set(mover, 1);
            }
            cell.set(mover, rolled.data.movePos);
            // The report names a cell far away: the pawn goes where the server's roll puts it.
            mover.req('saveMove', { movePos: 99 });
        }
        await new Promise((r) => setTimeout(r, 200));
        for (const link of [a, b]) {
            const hints = link.got.filter((e) => e.en === 'HP' && /Roll a 1/.test(e.message)).length;
            assert.equal(hints, expected.get(link), 'hints');
        }
        b.req('leaveTable', {});
        const result = await a.next('userWinner', () => true, 10);
        assert.equal(result.data.pi[0]._id, la.data._id);
        assert.equal(result.data.pi[0].userWinnerChips, 360);
        assert.equal((await a.next('UC')).data.chips, la.data.chips - 200 + 360);

        // The game is in both histories; the buddy requests get an answer.
        for (const link of [a, b]) {
            link.req('playWithFriendsGameHistory', { all: false });
            const rows = (await link.next('playWithFriendsGameHistory')).data.History;
            assert.deepEqual(rows.map((r) => r.game), ['SnakesAndLadders']);
            link.req('buddyNotification', {});
            assert.deepEqual((await link.next('buddyNotification')).data, []);
        }
        a.req('userProfile', {});
        const profile = await a.next('userProfile');
        assert.equal(profile.data.SnakeStatastics.gamePlayed, 1);
        assert.equal(profile.data.SnakeStatastics.gameWon, 1);
    } finally {
        a.close();
        b.close();
        await stopServer(server);
    }
});

test('the results count captures made and suffered, this match included, never below zero', () => {
    const cases = [
        [{}, { kills: 0, killed: 0 }, { gamePlayed: 0, gameWon: 0, killOpp: 0, killedByOpp: 0 }],
        [{ gamePlayed: 4, gameWon: 1, killOpp: 2, killedByOpp: 3 }, { kills: 1, killed: 2 },
         { gamePlayed: 4, gameWon: 1, killOpp: 3, killedByOpp: 5 }],
        [{ gamePlayed: -2, gameWon: 'x', killOpp: -7, killedByOpp: 1.5 }, { kills: 2, killed: 0 },
         { gamePlayed: 0, gameWon: 0, killOpp: 2, killedByOpp: 0 }],
    ];
    for (const [before, seat, shown] of cases) assert.deepEqual(resultStat(before, seat), shown, JSON.stringify(before));
});
