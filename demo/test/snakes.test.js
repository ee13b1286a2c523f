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

        // Rolls until one cannot start the pawn: the hint comes once.
        let hinted = false;
        for (let i = 0; i < 12 && !hinted; i++) {
            const turn = await a.next('UTS', () => true, 20);
            const [mover] = turn.data.nt === 0 ? [a] : [b];
            mover.req('rotateDice', {});
            const rolled = await mover.next('rotateDice', (e) => e.data.si === turn.data.nt);
            if (rolled.data.dice !== 1 && rolled.data.movePos === 0) {
                const hp = await mover.next('HP');
                assert.match(hp.message, /Roll a 1/);
                hinted = true;
            }
            // The report names a cell far away: the pawn goes where the server's roll puts it.
            mover.req('saveMove', { movePos: 99 });
        }
        assert.ok(hinted, 'no roll in twelve failed to start a pawn');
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
