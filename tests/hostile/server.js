#!/usr/bin/env node
// A hostile game server that writes raw WebSocket frames: each case misbehaves
// on the first connection whose URL names it (?case=NAME) and serves normally
// on the next ones: handshake, namespace join, pings, and a "pong" reply to a
// "ping" request (encrypted when the request was).
//   node server.js [--key K --iv IV]   prints "listening PORT" once ready
//   GET /_ctl/stats?case=NAME          {connections, pongs, requests, answered, slowestPongMs}
'use strict';
const http = require('http');
const crypto = require('crypto');

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const KEY = args.key || '0123456789abcdef0123456789abcdef';
const IV = args.iv || 'fedcba9876543210';
const GUID = '258EAFA5-E914-47DA-95CA-C5AB0DC85B11';

function aes(text) {
    const c = crypto.createCipheriv(`aes-${KEY.length * 8}-cbc`, Buffer.from(KEY), Buffer.from(IV));
    return Buffer.concat([c.update(text, 'utf8'), c.final()]).toString('base64');
}
function unaes(b64) {
    const d = crypto.createDecipheriv(`aes-${KEY.length * 8}-cbc`, Buffer.from(KEY), Buffer.from(IV));
    return Buffer.concat([d.update(Buffer.from(b64, 'base64')), d.final()]).toString('utf8');
}

// One frame, unmasked as a server writes it.
function frame(payload, opcode = 1) {
    const body = Buffer.isBuffer(payload) ? payload : Buffer.from(payload, 'utf8');
    let head;
    if (body.length < 126) head = Buffer.from([0x80 | opcode, body.length]);
    else if (body.length < 65536) {
        head = Buffer.alloc(4);
        head[0] = 0x80 | opcode;
        head[1] = 126;
        head.writeUInt16BE(body.length, 2);
    } else {
        head = Buffer.alloc(10);
        head[0] = 0x80 | opcode;
        head[1] = 127;
        head.writeBigUInt64BE(BigInt(body.length), 2);
    }
    return Buffer.concat([head, body]);
}

const stats = new Map();
function st(name) {
    if (!stats.has(name)) stats.set(name, { connections: 0, pongs: 0, requests: 0, answered: 0, first: Date.now() });
    return stats.get(name);
}

const nest = (n, open, close, inner) => open.repeat(n) + inner + close.repeat(n);
const res = (env) => '42' + JSON.stringify(['res', env]);
const EVENTS = ['GAME_LOGIN', 'UC', 'UD', 'UCash', 'getLiveUserCount', 'getLiveUserCountFromDB', 'BlockUserByAdmin',
    'multiLogin', 'userLogout', 'HP', 'GOD', 'getLudoKingRules', 'createPrivateTable', 'requestToJoinPrivateTable',
    'removeRequest', 'AcceptTableJoinRequest', 'collectBonus', 'changeProfile', 'userProfile', 'cancelWithdrawReuest',
    'manualWithdrawReq', 'addBankDetails', 'placeWithdrawReuest', 'checkActivePaymentMethod', 'saveTransactionData',
    'AMTA', 'manualDeposit', 'transferCashToFriend', 'validateReferralCode', 'generateOtp', 'verifyOtp', 'UMP',
    'addBuddyReq', 'inviteWatchingModeUser', 'buddyList', 'buddyNotification', 'leaderBoardForGame',
    'getNotificationData', 'getVideoLink', 'getPlayGroundTableList', 'pushLiveGameRoom', 'popLiveGameRoom',
    'getTableJoinRequests', 'getLiveGameRoom', 'updateLiveGameRoom', 'playWithFriendsGameHistory',
    'getCompleteGameHistory', 'sendMsg', 'chatHistory', 'userDepositHistory', 'userWithdrawalHistory',
    'cashTransferHistory', 'userBankDetails', 'verifyAdhaar'];
const TABLE_EVENTS = ['GT', 'JT', 'RTS', 'GameStart', 'UTS', 'RD', 'MUK', 'KUK', 'TUT', 'TimeUp', 'CBV', 'AD',
    'LudoGameTimer', 'PartialWiner', 'ResetAllKukari', 'BreakHomeLock', 'userWinner', 'leaveTable', 'RJT'];
const WRONG = [null, 1e308, -1e308, 'x', '', [], {}, [1, 'a', null], true, -2147483648, 4294967296,
    { chips: 'abc', si: 1e308, TCount: -2147483648, rts: 1e308, Timer: -1e308, kukari: 1e308, bonus: 1e308,
      pi: 'x', data: [[[]]], message: 'y'.repeat(5000), mobile: 5, otp: {}, type: 1 }];

// What each case does on its first connection. `pre` replaces the whole
// exchange; `open` the handshake text; `joined` runs after "40".
const CASES = {
    big70k: { joined: (c) => c.text(res({ en: 'userGameHistory', status: 'success', data: 'h'.repeat(70000) })) },
    // Four messages of 10 MB, each followed by a ping: how long its answer takes is how long the
    // client's loop was held by what came before it.
    big10m: {
        joined: (c) => {
            for (let i = 0; i < 4; i++) {
                c.text(res({ en: 'userGameHistory', status: 'success', data: String(i).repeat(10 * 1000 * 1000) }));
                c.ping();
            }
        },
    },
    oversize: { joined: (c) => c.text(res({ en: 'userGameHistory', status: 'success', data: 'o'.repeat(17 << 20) })) },
    deep: {
        joined: (c) => {
            c.text('42["res",{"en":"UC","status":"success","data":' + nest(100000, '[', ']', '1') + '}]');
            c.text('42["res",{"en":"UC","status":"success","data":' + nest(100000, '{"a":', '}', '1') + '}]');
        },
    },
    deepEncrypted: {
        joined: (c) => c.text(res({ data: aes('{"en":"UC","status":"success","data":' + nest(100000, '[', ']', '1') + '}') })),
    },
    invalidJson: {
        joined: (c) => ['42["res",{bad', '42["res",{"en":"UC",}]', '42[res]', '42["res",\u0001]', '42["res","\xff\xfe"]',
            '42["res",NaN]', '42["res",{"en":"UC","status":"success","data":{"chips":01}}]', '42["res",[1,2'].forEach(
            (t) => c.text(t)) || c.sock.write(frame(Buffer.from([0x34, 0x32, 0x5b, 0x22, 0xff, 0x22, 0x5d]))),
    },
    truncated: {
        joined: (c) => ['4', '42', '42[', '42["res"', '42["res",{"en":"UC"', '0{"sid"', '40{', '43', '44', '2', '3', '',
            '45-', '451-["res",{"_placeholder":true,"num":0}]'].forEach((t) => c.text(t)),
    },
    wrongTypes: {
        joined: (c) => {
            for (const en of EVENTS)
                for (const data of WRONG) {
                    c.text(res({ en, status: 'success', data }));
                    c.text(res({ en, status: data, message: data, data }));
                }
            for (const en of TABLE_EVENTS)
                for (const data of WRONG) c.text(res({ en, game: 'ludo', status: 'success', data }));
            for (const data of WRONG) c.text(res(data));
        },
    },
    binary: {
        joined: (c) => {
            c.sock.write(frame(crypto.randomBytes(4000), 2));
            c.sock.write(frame(Buffer.from('4{"en":"UC"}'), 2));
            c.text('b4AAAA');
            c.text('451-["res",{"_placeholder":true,"num":0}]');
        },
    },
    unknown: {
        joined: (c) => {
            c.text('42["zzz",{"a":1}]');
            c.text('42["connect",{}]');
            c.text('42/other,["res",{"en":"UC","status":"success"}]');
            c.text('4212["res",{"en":"UC","status":"success"}]');
            c.text(res({ en: 'noSuchEvent', status: 'success', data: { a: 1 } }));
            c.text('9');
            c.sock.write(frame(Buffer.from('x'), 0x3));  // a reserved opcode ends the link
        },
    },
    floodToasts: {
        joined: (c) => {
            for (let i = 0; i < 100000; i++) c.text(res({ en: 'changeProfile', status: 'success', data: { pp: 'p' + (i % 7) } }));
        },
    },
    floodRules: {
        joined: (c) => {
            const item = 'Rule text that a long list of challenge rules would carry, line after line, ';
            const rules = Array.from({ length: 500 }, (_, i) => item + i);
            const text = res({ en: 'getLudoKingRules', status: 'success', data: { rules, warning: rules.slice(0, 2) } });
            for (let i = 0; i < 2000; i++) c.text(text);
        },
    },
    silentHandshake: { pre: () => {} },
    closeMidFrame: {
        joined: (c) => {
            const f = frame(res({ en: 'UC', status: 'success', data: 'm'.repeat(1000) }));
            c.sock.write(f.subarray(0, 300));
            setTimeout(() => c.sock.destroy(), 50);
        },
    },
    resetAfterJoin: { joined: (c) => setImmediate(() => c.sock.resetAndDestroy()) },
    tinyPing: { open: { pingInterval: 1, pingTimeout: 1 }, sticky: 3000 },
};

class Conn {
    constructor(sock, name) {
        this.sock = sock;
        this.name = name;
        this.buf = Buffer.alloc(0);
        this.timer = null;
        this.pingsSent = 0;
        this.pongsSeen = 0;
        this.pingSentAt = new Map();  // ping number -> when the socket had written it
        sock.on('data', (d) => this.read(d));
        sock.on('error', () => {});
        sock.on('close', () => clearInterval(this.timer));
    }
    text(t) {
        if (!this.sock.destroyed) this.sock.write(frame(t));
    }
    // A ping timed from when the socket has written everything before it.
    ping() {
        if (this.sock.destroyed) return;
        const k = this.pingsSent++;
        this.sock.write(frame('2'), () => this.pingSentAt.set(k, Date.now()));
    }
    read(d) {
        this.buf = Buffer.concat([this.buf, d]);
        for (;;) {
            if (this.buf.length < 2) return;
            const op = this.buf[0] & 0x0f;
            let len = this.buf[1] & 0x7f;
            let at = 2;
            if (len === 126) {
                if (this.buf.length < 4) return;
                len = this.buf.readUInt16BE(2);
                at = 4;
            } else if (len === 127) {
                if (this.buf.length < 10) return;
                len = Number(this.buf.readBigUInt64BE(2));
                at = 10;
            }
            const masked = this.buf[1] & 0x80;
            const mask = masked ? this.buf.subarray(at, at + 4) : null;
            if (masked) at += 4;
            if (this.buf.length < at + len) return;
            const body = Buffer.from(this.buf.subarray(at, at + len));
            if (mask) for (let i = 0; i < body.length; i++) body[i] ^= mask[i & 3];
            this.buf = this.buf.subarray(at + len);
            if (op === 8) {
                this.sock.end(frame(body.subarray(0, 2), 8));
                return;
            }
            if (op === 9) this.sock.write(frame(body, 10));
            if (op === 1) this.message(body.toString('utf8'));
        }
    }
    message(m) {
        if (m === '40' || m.startsWith('40{')) {
            this.text('40{"sid":"' + crypto.randomBytes(6).toString('hex') + '"}');
            if (this.onJoin) this.onJoin();
            return;
        }
        if (m === '3') {
            const s = st(this.name);
            s.pongs++;
            const k = this.pongsSeen++;
            const sent = this.pingSentAt.get(k);
            this.pingSentAt.delete(k);
            if (sent !== undefined) s.slowestPongMs = Math.max(s.slowestPongMs || 0, Date.now() - sent);
        }
        if (!m.startsWith('42')) return;
        let ev;
        try {
            ev = JSON.parse(m.slice(2));
        } catch (e) {
            return;
        }
        if (ev[0] !== 'req') return;
        st(this.name).requests++;
        let env = ev[1];
        const encrypted = env && typeof env.data === 'string' && Object.keys(env).length === 1;
        if (encrypted) env = JSON.parse(unaes(env.data));
        if (!env || env.en !== 'ping') return;
        st(this.name).answered++;
        const reply = { en: 'pong', status: 'success', data: { n: st(this.name).answered } };
        this.text(res(encrypted ? { data: aes(JSON.stringify(reply)) } : reply));
    }
    serve(open) {
        const hs = Object.assign({ sid: crypto.randomBytes(8).toString('hex'), upgrades: [], pingInterval: 300,
            pingTimeout: 2000, maxPayload: 1000000 }, open || {});
        this.text('0' + JSON.stringify(hs));
        this.timer = setInterval(() => this.ping(), hs.pingInterval);
    }
}

const server = http.createServer((req, res2) => {
    const u = new URL(req.url, 'http://x');
    if (u.pathname === '/_ctl/stats') {
        res2.setHeader('Content-Type', 'application/json');
        res2.end(JSON.stringify(st(u.searchParams.get('case') || 'normal')));
        return;
    }
    res2.statusCode = 404;
    res2.end();
});
server.on('upgrade', (req, sock) => {
    const u = new URL(req.url, 'http://x');
    const name = u.searchParams.get('case') || 'normal';
    const s = st(name);
    s.connections++;
    const accept = crypto.createHash('sha1').update(req.headers['sec-websocket-key'] + GUID).digest('base64');
    sock.setNoDelay(true);
    sock.write('HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n' +
        'Sec-WebSocket-Accept: ' + accept + '\r\n\r\n');
    const c = new Conn(sock, name);
    const k = CASES[name];
    const playing = k && (s.connections === 1 || (k.sticky && Date.now() - s.first < k.sticky));
    if (playing && k.pre) return k.pre(c);
    c.serve(playing ? k.open : undefined);
    if (playing && k.joined) c.onJoin = () => k.joined(c);
});
server.listen(0, '127.0.0.1', () => process.stdout.write('listening ' + server.address().port + '\n'));
