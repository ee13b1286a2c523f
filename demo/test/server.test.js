'use strict';
// The server over its own link, as a client speaks to it: sign-in, the daily
// bonus, a public table filled by computer players, a few turns, leaving, and
// a restart that still knows the player.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { PNG } = require('pngjs');
const { freshDir, startServer, Link, signIn } = require('./harness');

// A fresh server over a fresh folder and one signed-in link, for one test.
async function withPlayer(mobile, name, fn) {
    const server = await startServer(freshDir());
    const link = new Link(server.port);
    try {
        const { login } = await signIn(link, mobile, name);
        await fn(link, login);
    } finally {
        link.close();
        server.proc.kill('SIGTERM');
    }
}

test('a new player signs in, collects the bonus, plays computer players and is remembered', async () => {
    const dir = freshDir();
    let server = await startServer(dir);
    const link = new Link(server.port);
    try {
        // A wrong code is refused; the right one names a new player.
        link.req('verifyOtp', { otp: '000000', mobile: '9000000001', cCode: '+91' });
        assert.equal((await link.next('verifyOtp')).status, 'error');
        const { verified, login } = await signIn(link, '9000000001', 'Asha');
        assert.equal(verified.data.new, true);
        assert.equal(login.data.userName, 'Asha');
        assert.match(login.data.referralCode, /^[A-Z0-9]{6}$/);
        assert.equal(login.data.day_bonus_time, 0);
        const bonus = login.data.bonus.total_chips;
        assert.ok(bonus > 0);
        link.req('collectSpinerBonus', { bonus: 999999 });
        assert.equal((await link.next('UC')).data.chips, login.data.chips + bonus);

        link.req('validateReferralCode', { referralCode: 'AB12CD' });
        assert.equal((await link.next('validateReferralCode')).data.isValid, true);
        link.req('validateReferralCode', { referralCode: 'AB12' });
        assert.equal((await link.next('validateReferralCode')).data.isValid, false);

        // A public table: seated alone, a computer player joins, the match starts.
        link.req('selectTableAndJoin', { bv: 100, ms: 2, _ip: 0, gameType: 'normal', modeType: 1, scoreBased: false,
                                         timeBased: false, gameTimer: 300, color: 'red', game: 'ludo', gameMode: 'classic' });
        const gt = await link.next('GT');
        assert.equal(gt.game, 'ludo');
        assert.equal(gt.data.pi.length, 1);
        assert.equal(gt.data.pi[0].color, 'red');
        const jt = await link.next('JT');
        assert.equal(jt.data.isRobot, 1);
        assert.equal(jt.data.si, 1);
        assert.equal(jt.data.color, 'yellow'); // opposite the player's red
        // Profiles: the computer player's says so; the own one has the balances and a new name.
        link.req('userProfile', { userId: jt.data._id });
        const botProfile = await link.next('userProfile');
        assert.equal(botProfile.data.isRobot, true);
        assert.match(botProfile.data.userName, /^Bot /);
        link.req('UMP', { un: 'Asha V' });
        await link.next('UMP');
        link.req('userProfile', { userId: login.data._id });
        const own = await link.next('userProfile');
        assert.equal(own.data.userName, 'Asha V');
        assert.equal(own.data.LudoStatastics.gamePlayed, 0);
        await link.next('RTS');
        const cbv = await link.next('CBV');
        assert.deepEqual(cbv.data.s, [0, 1]);
        assert.equal((await link.next('UC')).data.chips, login.data.chips + bonus - 100);
        await link.next('GameStart');
        let uts = await link.next('UTS');
        assert.equal(uts.data.nt, 0);

        // The server rolls for the player: until it rolls a 6 no pawn leaves base and the turn passes.
        let mine = null;
        for (let turn = 0; turn < 30 && !mine; turn++) {
            uts = turn === 0 ? uts : await link.next('UTS', (e) => e.data.nt === 0, 20);
            link.req('RC', { diceValue: 6, si: 0, reRotation: false });
            const ad = await link.next('AD', (e) => e.data.si === 0 && e.data.blankData === true);
            assert.ok(ad.data.diceValue >= 1 && ad.data.diceValue <= 6);
            if (ad.data.diceValue !== 6) continue;
            // A pawn still in base cannot move out of turn order; pawn 0 comes out.
            link.req('MUK', { kukari: 9, wk: false });
            link.req('MUK', { kukari: 0, wk: false });
            mine = await link.next('MUK', (e) => e.data.si === 0);
        }
        assert.ok(mine, 'the server never rolled a 6 in thirty turns');
        assert.deepEqual(mine.data.dvp, [0, -1, -1, -1]);
        const computer = await link.next('AD', (e) => e.data.si === 1, 30);
        assert.ok(computer.data.diceValue >= 1 && computer.data.diceValue <= 6);

        // The link drops mid-match: the next sign-in names the table and the rejoin rebuilds it.
        link.close();
        // The client asks for the table it shows in the same burst as its
        // sign-in, before the reply: requests are handled in order, so the
        // sign-in is done first and the table comes back right behind its reply.
        const early = new Link(server.port);
        early.token = login.token;
        try {
            early.req('GAME_LOGIN', { un: 'Guest', ue: 'EN', ult: 'guest', mobile: '9000000001' });
            early.req('RJT', { _id: login.data._id, tbid: gt.data._id });
            const snap = await early.next('GT');
            assert.equal(snap.data._id, gt.data._id);
            assert.equal(snap.data.tst, 'RoundStarted');
            const order = early.got.map((e) => e.en).filter((en) => en === 'GAME_LOGIN' || en === 'GT' || en === 'RJT');
            assert.deepEqual(order, ['GAME_LOGIN', 'GT']);
            assert.equal(early.got.find((e) => e.en === 'GAME_LOGIN').data.tbid, gt.data._id);
        } finally {
            early.close();
        }
        const back = new Link(server.port);
        back.token = login.token;
        try {
            back.req('GAME_LOGIN', { un: 'Guest', ue: 'EN', ult: 'guest', mobile: '9000000001' });
            const relogin = await back.next('GAME_LOGIN');
            assert.equal(relogin.data.tbid, gt.data._id);
            back.req('RJT', { _id: relogin.data._id, tbid: relogin.data.tbid });
            const snap = await back.next('GT');
            assert.equal(snap.data.tst, 'RoundStarted');
            assert.equal(snap.data.pi[0].dvp.length, 4);
            assert.ok(snap.data.Timer > 0);
            assert.equal(snap.data.pv, 200);

            // Leaving the running match: the table answers with the player's own id.
            back.req('leaveTable', {});
            assert.equal((await back.next('leaveTable')).data.uid, login.data._id);
            // A good server: none of the pushes that end a session or throw a player out.
            const faults = ['multiLogin', 'userLogout', 'BlockUserByAdmin', 'leaveUserFromTb', 'GOD'];
            for (const e of [...link.got, ...back.got]) assert.ok(!faults.includes(e.en), e.en);
        } finally {
            back.close();
        }
    } finally {
        link.close();
        server.proc.kill('SIGTERM');
    }
    await new Promise((r) => server.proc.once('exit', r));

    // Restarted over the same folder: the remembered sign-in still works.
    server = await startServer(dir);
    const again = new Link(server.port);
    again.token = link.token;
    try {
        again.req('GAME_LOGIN', { un: 'Guest', ue: 'EN', ult: 'guest', mobile: '9000000001' });
        const login = await again.next('GAME_LOGIN');
        assert.equal(login.status, 'success');
        assert.equal(login.data.userName, 'Asha V');
        assert.ok(login.data.day_bonus_time > 3600);
        assert.equal(login.data.bonus, undefined);
        // No file entry holds the number.
        assert.ok(!fs.readFileSync(path.join(dir, 'accounts.json'), 'utf8').includes('9000000001'));
        again.req('GAME_LOGIN', { un: 'Guest', ue: 'EN', ult: 'guest', mobile: '9000000002' });
        assert.equal((await again.next('GAME_LOGIN')).status, 'error');
    } finally {
        again.close();
        server.proc.kill('SIGTERM');
    }
});

test('a private table: a friend joins by code, takes it over from a leaver, wins, and both find the game afterwards', async () => {
    const dir = freshDir();
    const server = await startServer(dir);
    const a = new Link(server.port);
    const b = new Link(server.port);
    try {
        const { login: la } = await signIn(a, '9000000011', 'Asha');
        const { login: lb } = await signIn(b, '9000000012', 'Farah');
        a.req('createPrivateTable', { bv: 200, ms: 2, modeType: 1, _ip: 1, gameType: 'privateTable', gameMode: 'classic',
                                      game: 'ludo', isPractice: true, scoreBased: false, timeBased: false, gameTimer: 300, color: 'green' });
        const created = await a.next('GT');
        const code = created.data.privateTableCode;
        assert.match(code, /^[0-9]{6}$/);
        assert.equal(created.data.creatore._id, la.data._id);
        b.req('joinPrivateTable', { code: '000000', game: 'ludo' });
        assert.equal((await b.next('joinPrivateTable')).status, 'error');
        b.req('joinPrivateTable', { code, color: 'red', game: 'ludo' });
        const joined = await b.next('GT');
        assert.equal(joined.data.pi[1].color, 'blue'); // opposite the creator's green
        assert.equal((await a.next('JT')).data._id, lb.data._id);
        // Only the creator starts it; when the creator leaves, the friend may.
        b.req('startLudoPrivateGame', { tbid: created.data._id });
        a.req('leaveTable', {});
        assert.equal((await b.next('leaveTable')).data.uid, la.data._id);
        const handed = await b.next('GT', (e) => e.data.creatore && e.data.creatore._id === lb.data._id);
        assert.equal(handed.data.tst, '');
        assert.equal(b.got.filter((e) => e.en === 'RTS').length, 0);

        // The first player joins again and the friend starts; the first leaves mid-match and the friend wins.
        a.req('joinPrivateTable', { code, game: 'ludo' });
        await a.next('GT');
        b.req('startLudoPrivateGame', { tbid: created.data._id });
        await a.next('UTS', () => true, 20);
        a.req('leaveTable', {});
        const result = await b.next('userWinner');
        assert.equal(result.data.pi[0]._id, lb.data._id);
        assert.equal(result.data.pi[0].userWinnerChips, 360);
        assert.equal(result.data.leaveUser[0]._id, la.data._id);

        // Both find the game in their history, its results, each other as buddies, and themselves on the board.
        for (const [link, other] of [[a, lb], [b, la]]) {
            link.req('playWithFriendsGameHistory', { all: false });
            const h = await link.next('playWithFriendsGameHistory');
            assert.equal(h.data.History.length, 1);
            assert.equal(h.data.History[0].privateTableCode, code);
            assert.equal(h.data.History[0].result, undefined);
            link.req('getCompleteGameHistory', { _id: h.data.History[0]._id });
            const full = await link.next('getCompleteGameHistory');
            assert.equal(full.data.game, 'ludo');
            assert.equal(full.data.ms, 2);
            link.req('buddyList', {});
            assert.deepEqual((await link.next('buddyList')).data.map((r) => r._id), [other.data._id]);
        }
        b.req('leaderBoardForGame', { type: 'normal', subType: 'daily' });
        const board = (await b.next('leaderBoardForGame')).data.historyData;
        const place = (id) => board.findIndex((r) => r._id === id);
        assert.ok(place(lb.data._id) >= 0 && place(lb.data._id) < place(la.data._id));
        assert.ok(board.some((r) => r.userName.startsWith('Bot ')));
    } finally {
        a.close();
        b.close();
        server.proc.kill('SIGTERM');
    }
});

test('the picture server keeps an upload and serves it back; the configuration names the port', async () => {
    const dir = freshDir();
    const server = await startServer(dir);
    const base = `http://127.0.0.1:${server.port}`;
    try {
        const config = await (await fetch(base + '/config')).json();
        assert.equal(config.port, String(server.port));
        assert.equal(config.host_local, '127.0.0.1');
        assert.equal((await fetch(base + '/ping')).status, 200);

        const link = new Link(server.port);
        const { login } = await signIn(link, '9000000041', 'Pia');
        const upload = (bytes, token = login.token) => {
            const form = new FormData();
            form.append('method', 'post');
            form.append('sampleFile', new Blob([bytes], { type: 'image/png' }), 'me.png');
            return fetch(`${base}/uploads/uploadImage?token=${token}`, { method: 'POST', body: form });
        };
        const image = new PNG({ width: 3, height: 2 });
        image.data.fill(200);
        const png = PNG.sync.write(image);
        const up = await (await upload(png)).json();
        assert.match(up.image, /^[0-9a-f]{24}\.png$/);
        const back = await fetch(base + '/uploads/' + up.image);
        assert.equal(back.headers.get('content-type'), 'image/png');
        assert.equal(back.headers.get('x-content-type-options'), 'nosniff');
        const kept = PNG.sync.read(Buffer.from(await back.arrayBuffer()));
        assert.deepEqual([kept.width, kept.height, kept.data[0]], [3, 2, 200]);

        // Only whole pictures from signed-in players, and only names this server gave.
        const cases = [
            ['no token', png, 'ffff', 401],
            ['not a picture', Buffer.from('<html>'), undefined, 400],
            ['a PNG header before HTML', Buffer.concat([png.subarray(0, 33), Buffer.from('<html><script>x</script>')]), undefined, 400],
            ['a picture with HTML after it', Buffer.concat([png, Buffer.from('<html>')]), undefined, 400],
        ];
        for (const [what, bytes, token, status] of cases) assert.equal((await upload(bytes, token)).status, status, what);
        assert.equal((await fetch(base + '/uploads/..%2Faccounts.json')).status, 404);
        // A profile names a built-in picture or one of the player's own uploads.
        for (const [pp, status] of [[up.image, 'success'], ['7', 'success'], ['a'.repeat(24) + '.png', 'error'], ['../x.png', 'error']]) {
            link.req('changeProfile', { pp });
            assert.equal((await link.next('changeProfile')).status, status, pp);
        }
        // A player's uploads are counted: past ten in an hour they wait.
        const statuses = [];
        for (let i = 0; i < 8; i++) statuses.push((await upload(png)).status);
        assert.equal(statuses.at(-1), 429, statuses.join());
        for (const at of ['/config', '/ping', '/nowhere', '/socket.io/?EIO=4&transport=polling']) {
            assert.equal((await fetch(base + at)).headers.get('x-content-type-options'), 'nosniff', at);
        }
        link.close();
    } finally {
        server.proc.kill('SIGTERM');
    }
});

test('a turn left to run out costs a life and is played by the server; a timed match ends on its clock', async () => {
    await withPlayer('9000000021', 'Ravi', async (link, login) => {
        link.req('selectTableAndJoin', { bv: 50, ms: 2, _ip: 0, gameType: 'normal', modeType: 4, scoreBased: false,
                                         timeBased: true, gameTimer: 20, color: 'blue', game: 'ludo', gameMode: 'classic' });
        await link.next('GameStart', () => true, 20);
        assert.equal((await link.next('UTS')).data.nt, 0);
        // Nothing from the player for the whole turn.
        const tut = await link.next('TUT', () => true, 20);
        assert.deepEqual(tut.data, { si: 0, TCount: 1 });
        const ad = await link.next('AD', (e) => e.data.si === 0);
        assert.equal(ad.data.onTurnExpire, true);
        if (ad.data.diceValue === 6) assert.equal((await link.next('MUK', (e) => e.data.si === 0)).data.autoMove, true);
        await link.next('TimeUp', () => true, 20);
        const result = await link.next('userWinner');
        assert.equal(result.data.pi.length, 2);
        const first = result.data.pi.find((p) => p.winPosition === 1);
        assert.equal(first.userWinnerChips, 90); // two boots of 50, less 10 %
        assert.equal(result.data.pi.find((p) => p._id === login.data._id).TCount, 1);
    });
});

test('the wallet takes no money: deposits stay pending whatever the payment app says; transfers need winning cash', async () => {
    await withPlayer('9000000031', 'Mina', async (link, login) => {
        link.req('saveTransactionData', { amount: 500 });
        const saved = await link.next('saveTransactionData');
        link.req('updatePaymentStatus', { responce: `txnId=1&txnRef=${saved.data._id}&Status=SUCCESS` });
        await link.next('updatePaymentStatus');
        link.req('userDepositHistory', {});
        const deposits = (await link.next('userDepositHistory')).data;
        assert.equal(deposits[0].status, 'PENDING');
        link.req('transferCashToFriend', { referralCode: 'ZZZZZZ', amount: 10 });
        assert.equal((await link.next('transferCashToFriend')).status, 'error');
        link.req('verifyAdhaar', { adhaar: '123412341234' });
        assert.equal((await link.next('verifyAdhaar')).status, 'error');
        await new Promise((r) => setTimeout(r, 300));
        assert.ok(!link.got.some((e) => e.en === 'UCash'), 'no cash moved');
        assert.equal(login.data.cash, 0);
    });
});

test('a Snake & Ladder friends table: a friend joins by code, the creator starts, turns roll and leaving ends it', async () => {
    const server = await startServer(freshDir());
    const a = new Link(server.port);
    const b = new Link(server.port);
    try {
        await signIn(a, '9000000031', 'Asha');
        await signIn(b, '9000000032', 'Farah');
        a.req('createPrivateTable', { bv: 100, ms: 2, modeType: 1, _ip: 1, gameType: 'privateTable', game: 'SnakesAndLadders' });
        const created = await a.next('GT');
        assert.equal(created.game, 'SnakesAndLadders');
        const code = created.data.privateTableCode;
        b.req('joinPrivateTable', { code, game: 'SnakesAndLadders' });
        assert.equal((await b.next('GT')).game, 'SnakesAndLadders');
        a.req('startLudoPrivateGame', { tbid: created.data._id });
        await a.next('RTS', () => true, 15);
        const turn = await a.next('UTS', () => true, 20);
        const mover = turn.data.nt === 0 ? a : b;
        mover.req('rotateDice', []);
        const rolled = await mover.next('rotateDice', () => true, 10);
        assert.ok(rolled.data.dice >= 1 && rolled.data.dice <= 6);
        mover.req('saveMove', { movePos: rolled.data.movePos });
        // A Ludo request of a player at no Ludo table is not the Ludo tables' to answer.
        b.req('leaveTable', {});
        const after = await Promise.race([a.next('leaveTable', () => true, 10), a.next('userWinner', () => true, 10)]);
        assert.equal(after.game, 'SnakesAndLadders');
    } finally {
        a.close();
        b.close();
        server.proc.kill('SIGTERM');
    }
});
