'use strict';
// The server over its own link, as a client speaks to it: sign-in, the daily
// bonus, a public table filled by computer players, a few turns, leaving, and
// a restart that still knows the player.
const test = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { io } = require('socket.io-client');

function startServer(dir) {
    return new Promise((resolve, reject) => {
        const p = spawn(process.execPath, [path.join(__dirname, '..', 'server.js'), '--port', '0', '--data', dir, '--pace', '0.05', '--quiet'],
            { stdio: ['pipe', 'pipe', 'inherit'] });
        let out = '';
        p.stdout.on('data', (c) => {
            out += c;
            if (out.includes('\n')) resolve({ proc: p, port: JSON.parse(out.split('\n')[0]).port });
        });
        p.on('exit', (code) => reject(new Error('server ended ' + code)));
    });
}

// One client link: requests out, every "res" kept; next() hands out each
// message of a name once, in arrival order, waiting for it when needed.
class Link {
    constructor(port) {
        this.socket = io(`http://127.0.0.1:${port}`, { transports: ['websocket'], reconnection: false });
        this.got = [];
        this.used = new Set();
        this.waiters = [];
        this.token = '';
        this.socket.on('res', (e) => {
            this.got.push(e);
            for (const w of [...this.waiters]) w();
        });
    }
    req(en, data) {
        this.socket.emit('req', { en, did: 'test-device', token: this.token, data });
    }
    take(en, pred) {
        const i = this.got.findIndex((e, k) => !this.used.has(k) && e.en === en && pred(e));
        if (i < 0) return null;
        this.used.add(i);
        return this.got[i];
    }
    next(en, pred = () => true, seconds = 10) {
        return new Promise((resolve, reject) => {
            const found = this.take(en, pred);
            if (found) return resolve(found);
            const w = () => {
                const e = this.take(en, pred);
                if (!e) return;
                clearTimeout(timer);
                this.waiters = this.waiters.filter((x) => x !== w);
                resolve(e);
            };
            const timer = setTimeout(() => reject(new Error('no ' + en)), seconds * 1000);
            this.waiters.push(w);
        });
    }
    close() {
        this.socket.close();
    }
}

async function signIn(link, mobile, name) {
    link.req('generateOtp', { mobile, cCode: '+91' });
    const code = await link.next('generateOtp');
    assert.equal(code.data.isDirectFill, true);
    link.req('verifyOtp', { otp: code.data.otp, mobile, cCode: '+91' });
    const verified = await link.next('verifyOtp');
    link.req('GAME_LOGIN', { un: name, mobile, otp: code.data.otp, ult: 'guest' });
    const login = await link.next('GAME_LOGIN');
    assert.equal(login.status, 'success');
    link.token = login.token;
    return { verified, login };
}

test('a new player signs in, collects the bonus, plays computer players and is remembered', async () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrow-demo-'));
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
        await link.next('RTS');
        const cbv = await link.next('CBV');
        assert.deepEqual(cbv.data.s, [0, 1]);
        assert.equal((await link.next('UC')).data.chips, login.data.chips + bonus - 100);
        await link.next('GameStart');
        let uts = await link.next('UTS');
        assert.equal(uts.data.nt, 0);

        // A 6 brings a pawn out and the turn stays; a move out of turn is ignored.
        link.req('RC', { diceValue: 6, si: 0, reRotation: false });
        link.req('MUK', { kukari: 0, wk: false });
        const muk = await link.next('MUK');
        assert.deepEqual(muk.data.dvp, [0, -1, -1, -1]);
        uts = await link.next('UTS');
        assert.equal(uts.data.nt, 0);
        // A pawn still in base cannot take a 2; the pawn out can, and then the computer rolls itself.
        link.req('RC', { diceValue: 2, si: 0, reRotation: false });
        link.req('MUK', { kukari: 1, wk: false });
        link.req('MUK', { kukari: 0, wk: false });
        const moved = await link.next('MUK');
        assert.deepEqual(moved.data.dvp, [2, -1, -1, -1]);
        uts = await link.next('UTS');
        assert.equal(uts.data.nt, 1);
        const ad = await link.next('AD');
        assert.equal(ad.data.si, 1);
        assert.ok(ad.data.diceValue >= 1 && ad.data.diceValue <= 6);

        // Leaving the running match: the table answers with the player's own id.
        link.req('leaveTable', {});
        assert.equal((await link.next('leaveTable')).data.uid, login.data._id);
    } finally {
        link.close();
        server.proc.kill('SIGTERM');
    }
    await new Promise((r) => server.proc.once('exit', r));

    // Restarted over the same folder: the remembered sign-in still works.
    server = await startServer(dir);
    const again = new Link(server.port);
    try {
        again.req('GAME_LOGIN', { un: 'Guest', ue: 'EN', ult: 'guest', mobile: '9000000001' });
        const login = await again.next('GAME_LOGIN');
        assert.equal(login.status, 'success');
        assert.equal(login.data.userName, 'Asha');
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
