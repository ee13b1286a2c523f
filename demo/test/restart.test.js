'use strict';
// Stops the server cannot plan for: a kill mid-match, a damaged players'
// file; and a long run of matches in which no chip appears or goes missing.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { freshDir, startServer, stopServer, Link, signIn, sleep, publicTable, friendsTable } = require('./harness');

async function relogin(port, mobile, token) {
    const link = new Link(port);
    link.token = token;
    link.req('GAME_LOGIN', { un: 'Guest', ult: 'guest', mobile });
    const login = await link.next('GAME_LOGIN');
    assert.equal(login.status, 'success');
    return { link, login };
}

test('a kill in the middle of a match gives the stakes back at the next start, not stakes forfeit by leaving', async () => {
    const cases = [
        { name: 'seated when killed', leave: false, refunded: true },
        { name: 'left the match before the kill', leave: true, refunded: false },
    ];
    for (const [i, c] of cases.entries()) {
        const dir = freshDir();
        const mobile = '910000004' + i;
        let server = await startServer(dir);
        const link = new Link(server.port);
        const { login } = await signIn(link, mobile, 'Kill');
        link.req('selectTableAndJoin', publicTable(500));
        await link.next('CBV', () => true, 20);
        assert.equal((await link.next('UC')).data.chips, login.data.chips - 500, c.name);
        if (c.leave) {
            link.req('leaveTable', {});
            await link.next('leaveTable');
        }
        await sleep(1500); // the stake is on disk
        link.close();
        await stopServer(server, 'SIGKILL');

        // Given back once: a second start finds nothing open.
        for (let start = 0; start < 2; start++) {
            server = await startServer(dir);
            try {
                const { link: back, login: again } = await relogin(server.port, mobile, link.token);
                assert.equal(again.data.chips, login.data.chips - (c.refunded ? 0 : 500), `${c.name}, start ${start + 1}`);
                assert.equal(again.data.tbid, undefined);
                back.close();
            } finally {
                await stopServer(server);
            }
        }
    }
});

test('a damaged players\' file is kept aside, never written over', async () => {
    const dir = freshDir();
    fs.writeFileSync(path.join(dir, 'accounts.json'), '{"salt": "abc", "accounts": {"x": ');
    const server = await startServer(dir);
    try {
        const aside = fs.readdirSync(dir).filter((f) => f.startsWith('accounts.json.bad-'));
        assert.equal(aside.length, 1);
        assert.equal(fs.readFileSync(path.join(dir, aside[0]), 'utf8'), '{"salt": "abc", "accounts": {"x": ');
        assert.match(server.proc.stderrText, /kept as .*accounts\.json\.bad-/);
        const link = new Link(server.port);
        await signIn(link, '9100000042', 'Fresh');
        link.close();
    } finally {
        await stopServer(server);
    }
    assert.ok(JSON.parse(fs.readFileSync(path.join(dir, 'accounts.json'), 'utf8')).salt);
});

test('odd account records in the players\' file are mended or left out at start', async () => {
    const dir = freshDir();
    const crypto = require('crypto');
    const sha = (t) => crypto.createHash('sha256').update(t).digest('hex');
    const token = 'ab'.repeat(24);
    fs.writeFileSync(path.join(dir, 'accounts.json'), JSON.stringify({
        salt: 's', open: { m1: { stakes: [{ _id: 'u1', bv: 'lots' }, { _id: 'nobody', bv: 100 }] } },
        accounts: {
            [sha('s:9100000044')]: { _id: 'u1', chips: -50, diamond: 1.5, stat: 'x', history: {}, tokens: [sha(token)] },
            other: { chips: 10 },
        },
    }));
    const server = await startServer(dir);
    try {
        const { link, login } = await relogin(server.port, '9100000044', token);
        assert.deepEqual([login.data.chips, login.data.diamond], [0, 0]);
        link.req('userProfile', {});
        assert.deepEqual((await link.next('userProfile')).data.LudoStatastics, { gamePlayed: 0, gameWon: 0, killOpp: 0, killedByOpp: 0 });
        link.req('playWithFriendsGameHistory', { all: false });
        assert.deepEqual((await link.next('playWithFriendsGameHistory')).data.History, []);
        link.close();
        assert.match(server.proc.stderrText, /has no id/);
    } finally {
        await stopServer(server);
    }
});

test('a save that fails is logged and tried again while the server keeps answering', async () => {
    const dir = freshDir();
    // A folder where the temporary file goes makes every save fail.
    fs.mkdirSync(path.join(dir, 'accounts.json.tmp'));
    const server = await startServer(dir);
    const link = new Link(server.port);
    try {
        await signIn(link, '9100000043', 'Disk');
        await sleep(1500);
        assert.match(server.proc.stderrText, /could not save .*trying again/);
        link.req('getLudoKingRules', {});
        await link.next('getLudoKingRules');
        fs.rmdirSync(path.join(dir, 'accounts.json.tmp'));
        await sleep(3000);
        const saved = JSON.parse(fs.readFileSync(path.join(dir, 'accounts.json'), 'utf8'));
        assert.equal(Object.keys(saved.accounts).length, 1);
    } finally {
        link.close();
        await stopServer(server);
    }
});

test('chips are neither made nor lost over many matches: pots are prizes plus the house\'s share', async () => {
    const server = await startServer(freshDir());
    const a = new Link(server.port);
    const b = new Link(server.port);
    try {
        const { login: la } = await signIn(a, '9100000051', 'Ana');
        const { login: lb } = await signIn(b, '9100000052', 'Ben');
        let commission = 0;
        const stakes = [100, 300, 200, 1000, 500];
        for (const [i, bv] of stakes.entries()) {
            a.req('createPrivateTable', friendsTable(bv));
            const waiting = (e) => e.status === 'success' && e.data.tst === '';
            const code = (await a.next('GT', waiting)).data.privateTableCode;
            b.req('joinPrivateTable', { code, game: 'ludo' });
            await b.next('GT', waiting);
            a.req('startLudoPrivateGame', {});
            await a.next('GameStart', () => true, 20);
            // Requests that must change no balance, in the middle of the match.
            a.req('playAgain', {});
            b.req('RC', { diceValue: 6 });
            // One leaves; the other takes the pot less the house's share.
            const leaver = i % 2 ? a : b;
            const stayer = i % 2 ? b : a;
            leaver.req('leaveTable', {});
            const result = await stayer.next('userWinner', () => true, 20);
            assert.equal(result.data.pi[0].userWinnerChips, 2 * bv - Math.round(0.2 * bv));
            commission += Math.round(0.2 * bv);
            stayer.req('leaveTable', {});
            await stayer.next('leaveTable', (e) => e.data.uid === (stayer === a ? la : lb).data._id);
        }
        await sleep(300);
        const chips = (link) => link.got.filter((e) => e.en === 'UC').at(-1).data.chips;
        assert.equal(chips(a) + chips(b) + commission, la.data.chips + lb.data.chips);
    } finally {
        a.close();
        b.close();
        await stopServer(server);
    }
});
