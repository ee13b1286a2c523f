'use strict';
// A client that does not play by the rules: odd fields for every request of
// every module, requests before signing in, someone else's number or table,
// and the server's own play that it must keep fair whatever a client sends.
const test = require('node:test');
const assert = require('node:assert/strict');
const { freshDir, startServer, stopServer, Link, signIn, sleep, publicTable, friendsTable } = require('./harness');

// Every request some part of the server answers.
const REQUESTS = [
    'generateOtp', 'verifyOtp', 'validateReferralCode', 'GAME_LOGIN', 'getLiveUserCountFromDB', 'getLiveUserCount',
    'getLudoKingRules', 'collectSpinerBonus', 'collectBonus', 'sendMsg', 'showEmoji',
    'selectTableAndJoin', 'createPrivateTable', 'joinPrivateTable', 'startLudoPrivateGame', 'RC', 'MUK', 'playAgain',
    'leaveTable', 'RJT', 'rotateDice', 'saveMove',
    'userProfile', 'UMP', 'changeProfile', 'updateCC',
    'playWithFriendsGameHistory', 'getCompleteGameHistory', 'buddyList', 'buddyNotification', 'leaderBoardForGame',
    'getNotificationData', 'getVideoLink', 'getPlayGroundTableList', 'getLiveGameRoom', 'getTableJoinRequests',
    'checkActivePaymentMethod', 'saveTransactionData', 'updatePaymentStatus', 'placeDepositRequest',
    'userDepositHistory', 'userWithdrawalHistory', 'cashTransferHistory', 'placeWithdrawRequest', 'withdrawMoney',
    'cancelWithdrawReuest', 'transferCashToFriend', 'userBankDetails', 'addBankDetails', 'verifyAdhaar', 'verifyAdhaarOtp',
    'constructor', '__proto__', 'toString', 'hasOwnProperty', 'valueOf',
];
const FIELDS = ['mobile', 'otp', 'un', 'bv', 'ms', 'code', 'tbid', 'diceValue', 'kukari', 'game', 'userId', 'pp', 'msg',
    'amount', 'referralCode', 'type', 'UPI', 'bankDetails', 'countryCode', '_id', 'movePos', 'subType', 'color', 'gameMode'];
const huge = 'x'.repeat(8000); // in every field at once, still within one message's bound
const throwing = { toString: 0, valueOf: 0 };
// Whole data payloads, then the same odd value in every field at once.
const PAYLOADS = [
    undefined, null, 7, 'text', [], [1, 2], 'x'.repeat(200 * 1000),
    ...[throwing, [throwing], huge, -1, 1e308, NaN, true, null, { __proto__: { x: 1 } }, '0x10', '1e3']
        .map((v) => Object.fromEntries(FIELDS.map((f) => [f, v]))),
    Object.fromEntries(FIELDS.map((f) => [f, undefined])),
    { game: 'SnakesAndLadders', code: throwing, bv: throwing },
    { game: 'ludo', bv: { toString: 0 }, code: ['1'] },
];

async function alive(link) {
    link.req('getLudoKingRules', {});
    await link.next('getLudoKingRules', () => true, 10);
}

test('odd fields for every request, signed in or not, never stop the server and never leak its data', async () => {
    const server = await startServer(freshDir());
    const stranger = new Link(server.port);
    const player = new Link(server.port);
    try {
        await signIn(player, '9100000001', 'Hostile');
        for (const link of [stranger, player]) {
            for (const en of REQUESTS) {
                for (const data of PAYLOADS) link.req(en, data);
                // Envelopes that are not objects, or with odd names.
                link.raw(null);
                link.raw('GAME_LOGIN');
                link.raw({ en: { toString: 0 }, data: {} });
                link.raw({ en, data: {}, token: throwing });
            }
            await alive(player);
        }
        assert.equal(server.proc.exitCode, null, 'the server is still running');
        // Nothing past signing in answers a link that never signed in, and nothing carries the file's secrets.
        for (const e of stranger.got) {
            assert.ok(['generateOtp', 'verifyOtp', 'validateReferralCode', 'GAME_LOGIN'].includes(e.en), `${e.en} answered a stranger`);
        }
        for (const e of [...stranger.got, ...player.got]) {
            const text = JSON.stringify(e);
            assert.ok(!/"salt"|"accounts"|"tokens"/.test(text), `${e.en} leaks ${text.slice(0, 120)}`);
        }
        assert.ok(!player.got.some((e) => e.en === 'collectBonus' && e.status === 'success' && e.data.bonus !== 100));
    } finally {
        stranger.close();
        player.close();
        await stopServer(server);
    }
});

test('a number alone, a wrong token or another player\'s table gets nobody in', async () => {
    const server = await startServer(freshDir());
    const owner = new Link(server.port);
    const thief = new Link(server.port);
    try {
        const { login } = await signIn(owner, '9100000011', 'Owner');
        owner.req('selectTableAndJoin', publicTable(100));
        const gt = await owner.next('GT');
        // Refusals read the same for a known number as for an unknown one.
        const refusals = [];
        for (const [mobile, token] of [['9100000011', ''], ['9100000011', 'f'.repeat(48)], ['9100000099', ''], ['9100000099', owner.token.replace(/./, 'x')]]) {
            thief.token = token;
            thief.req('GAME_LOGIN', { un: 'Guest', mobile, ult: 'guest' });
            const r = await thief.next('GAME_LOGIN');
            assert.equal(r.status, 'error', mobile);
            refusals.push(r.message);
        }
        assert.equal(new Set(refusals).size, 1, refusals.join(' / '));
        // An unsigned link cannot rejoin the owner's table or start Snake & Ladder tables.
        thief.req('RJT', { _id: login.data._id, tbid: gt.data._id });
        thief.req('createPrivateTable', { game: 'SnakesAndLadders', bv: 100, ms: 2 });
        thief.req('getLudoKingRules', {});
        await sleep(300);
        assert.deepEqual(thief.got.map((e) => e.en).filter((en) => en !== 'GAME_LOGIN'), [], 'a stranger was answered');
        // Signed in as someone else: the rejoin names only the caller's own seat.
        await signIn(thief, '9100000012', 'Thief');
        thief.req('RJT', { _id: login.data._id, tbid: gt.data._id });
        assert.deepEqual((await thief.next('RJT')).data, {});
        await sleep(300);
        assert.equal(thief.count('GT'), 0);
        assert.equal(thief.count('JT') + thief.count('RTS'), 0, 'the owner\'s table events reach the thief');
        // A link that signs in as someone else lets its waiting table go.
        thief.req('createPrivateTable', friendsTable(100));
        const waiting = (await thief.next('GT', (e) => e.status === 'success')).data.privateTableCode;
        await signIn(thief, '9100000014', 'Other');
        owner.req('leaveTable', {});
        owner.req('joinPrivateTable', { code: waiting, game: 'ludo' });
        assert.equal((await owner.next('joinPrivateTable')).status, 'error');
        // Guessing codes: a few wrong tries spend the code.
        thief.req('generateOtp', { mobile: '9100000013' });
        const code = (await thief.next('generateOtp')).data.otp;
        for (let i = 0; i < 5; i++) thief.req('verifyOtp', { mobile: '9100000013', otp: code === '000000' ? '000001' : '000000' });
        thief.req('verifyOtp', { mobile: '9100000013', otp: code });
        for (let i = 0; i < 6; i++) assert.equal((await thief.next('verifyOtp')).status, 'error');
        // Asking for codes without end is cut off.
        for (let i = 0; i < 10; i++) thief.req('generateOtp', { mobile: String(9200000000 + i) });
        await sleep(300);
        assert.ok(thief.got.filter((e) => e.en === 'generateOtp' && e.status === 'error').length >= 5);
    } finally {
        owner.close();
        thief.close();
        await stopServer(server);
    }
});

test('stakes, free chips and playing again stay within what the server offers', async () => {
    const server = await startServer(freshDir());
    const link = new Link(server.port);
    try {
        const { login } = await signIn(link, '9100000021', 'Stake');
        const refused = [-5, 0, 1.5, 7, 99, 1e7, '100abc', 'lots'];
        for (const bv of refused) {
            link.req('selectTableAndJoin', publicTable(bv));
            assert.equal((await link.next('GT')).status, 'error', `public stake ${bv}`);
            link.req('createPrivateTable', friendsTable(bv));
            assert.equal((await link.next('createPrivateTable')).status, 'error', `friends stake ${bv}`);
            link.req('createPrivateTable', { game: 'SnakesAndLadders', bv, ms: 2 });
            assert.equal((await link.next('createPrivateTable')).status, 'error', `snakes stake ${bv}`);
        }
        // Free chips: the server's amount, then a pause.
        link.req('collectBonus', { bonus: 500, type: 'chips' });
        assert.equal((await link.next('collectBonus')).data.bonus, 100);
        link.req('collectBonus', { bonus: 500, type: 'chips' });
        assert.equal((await link.next('collectBonus')).status, 'error');
        assert.equal((await link.next('UC')).data.chips, login.data.chips + 100);

        // Play again before the computer player sits: the table still fills and starts.
        link.req('selectTableAndJoin', publicTable(100));
        assert.equal((await link.next('GT')).status, 'success');
        link.req('playAgain', {});
        link.req('playAgain', {});
        await link.next('JT', () => true, 10);
        await link.next('GameStart', () => true, 20);
        // Three at once after the match: one countdown, one stake.
        link.req('leaveTable', {});
        await link.next('leaveTable');
        const cbv = link.count('CBV');
        assert.equal(cbv, 1);
    } finally {
        link.close();
        await stopServer(server);
    }
});

test('the server rolls the die; a move made in time stops the turn clock', async () => {
    const server = await startServer(freshDir(), ['--turn-seconds', '1']);
    const link = new Link(server.port);
    try {
        await signIn(link, '9100000031', 'Fair');
        // Quick mode: two pawns start out, so every roll moves one, and the walk outlasts the clock.
        link.req('selectTableAndJoin', publicTable(100, { gameMode: 'quick' }));
        await link.next('GameStart', () => true, 20);
        const values = [];
        for (let turn = 0; turn < 4; turn++) {
            await link.next('UTS', (e) => e.data.nt === 0, 30);
            const tuts = link.count('TUT', (e) => e.data.si === 0);
            link.req('RC', { diceValue: 6, si: 0, reRotation: false });
            const ad = await link.next('AD', (e) => e.data.si === 0 && e.data.blankData === true);
            values.push(ad.data.diceValue);
            link.req('MUK', { kukari: 0, wk: false });
            const muk = await link.next('MUK', (e) => e.data.si === 0 && e.data.autoMove === false, 5);
            assert.equal(muk.data.dv, ad.data.diceValue, 'the pawn moves by the server\'s roll');
            await sleep(2500);
            assert.equal(link.count('TUT', (e) => e.data.si === 0), tuts, 'a move in time cost a life');
        }
        // Four sixes in a row from a fair die happen once in 1,296 matches.
        assert.ok(values.some((v) => v !== 6), 'the client named the die: ' + values);
    } finally {
        link.close();
        await stopServer(server);
    }
});
