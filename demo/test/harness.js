'use strict';
// The demo server in a child process and client links to it, for the tests.
const assert = require('node:assert/strict');
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { io } = require('socket.io-client');

const freshDir = () => fs.mkdtempSync(path.join(os.tmpdir(), 'kestrow-demo-'));

function startServer(dir, extra = []) {
    return new Promise((resolve, reject) => {
        const p = spawn(process.execPath, [path.join(__dirname, '..', 'server.js'), '--port', '0', '--data', dir, '--pace', '0.05', '--quiet', ...extra],
            { stdio: ['pipe', 'pipe', 'pipe'] });
        let out = '';
        p.stderrText = '';
        p.stderr.on('data', (c) => { p.stderrText += c; });
        p.stdout.on('data', (c) => {
            out += c;
            if (out.includes('\n')) resolve({ proc: p, port: JSON.parse(out.split('\n')[0]).port, dir });
        });
        p.on('exit', (code) => reject(new Error('server ended ' + code + ': ' + p.stderrText)));
    });
}

function stopServer(server, signal = 'SIGTERM') {
    if (server.proc.exitCode !== null || server.proc.signalCode !== null) return Promise.resolve();
    return new Promise((r) => {
        server.proc.once('exit', r);
        server.proc.kill(signal);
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
    raw(env) {
        this.socket.emit('req', env);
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
    count(en, pred = () => true) {
        return this.got.filter((e) => e.en === en && pred(e)).length;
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
    assert.match(login.token, /^[0-9a-f]{48}$/);
    link.token = login.token;
    return { verified, login };
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A public table request as the client's stake picker sends it.
const publicTable = (bv, over = {}) => ({
    bv, ms: 2, _ip: 0, gameType: 'normal', modeType: 1, scoreBased: false, timeBased: false, gameTimer: 300,
    color: 'red', game: 'ludo', gameMode: 'classic', ...over,
});
const friendsTable = (bv, over = {}) => ({
    bv, ms: 2, modeType: 1, _ip: 1, gameType: 'privateTable', gameMode: 'classic', game: 'ludo', isPractice: true,
    scoreBased: false, timeBased: false, gameTimer: 300, color: 'green', ...over,
});

module.exports = { freshDir, startServer, stopServer, Link, signIn, sleep, publicTable, friendsTable };
