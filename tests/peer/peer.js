#!/usr/bin/env node
// Scripted game server for the end-to-end tests and the link benchmark.
//
//   node peer.js [--port N] [--host ADDR] [--ping-interval MS] [--ping-timeout MS] [--key K --iv I]
//                [--encrypt] [--tls] [--exit-with-stdin]
//
// Listens on 127.0.0.1, or ADDR (port 0 picks a free one) and prints {"port":N} as one
// line on stdout once it accepts connections. With --tls it speaks HTTPS and
// WSS with the test certificate in tls/ (127.0.0.1, signed by tls/ca.pem).
// On the same port it serves
//   /socket.io/   Socket.IO (engine.io: WebSocket and polling)
//   <config path> the configuration document, plain JSON or AES-CBC Base64
//   /_ctl/...     the control API below; bodies and answers are JSON
//
//   POST /_ctl/config   {path, doc, encrypt}        serve `doc` at `path`
//   POST /_ctl/crypto   {key, iv, encrypt}          AES key/IV; encrypt: wrap replies and pushes,
//                                                   unwrap {data:"<base64>"} requests
//   POST /_ctl/script   {en, reply, delayMs, encrypt, times}
//                                                   answer a "req" with this en by "res" with
//                                                   `reply` (an envelope, an array of envelopes, or
//                                                   null for no answer); `times` uses, default all
//   POST /_ctl/push     {event, envelope, encrypt} | {frame}
//                                                   emit to every client, or write one raw text frame
//   POST /_ctl/drop     {how}                       "close" (transport close, default),
//                                                   "disconnect" (41 first), "terminate" (TCP reset)
//   POST /_ctl/silence  {on}                        stop pinging and answering anything
//   POST /_ctl/refuse   {on, message}               refuse the namespace connect ("44")
//   POST /_ctl/hb       {answer}                    answer "hb" with "hb" (default on)
//   POST /_ctl/restart  {downMs, pingInterval, pingTimeout}
//                                                   end every link, refuse new ones for downMs,
//                                                   then serve again with the new ping settings
//   POST /_ctl/flood    {envelope, seconds, event, startDelayMs, rate}
//                                                   after startDelayMs, push as fast as each client
//                                                   reads for `seconds`, then "flood_done" {sent};
//                                                   with `rate`, that many a second instead
//   POST /_ctl/reset                                forget scripts, records, silence
//   GET  /_ctl/received                             every frame received, in order
//   GET  /_ctl/state                                {connected, connections, sids, disconnects, floods}
//
// What no script answers goes to the game modules in games/ (see `games` below).
'use strict';

const fs = require('fs');
const http = require('http');
const https = require('https');
const path = require('path');
const crypto = require('crypto');
const { Server } = require('socket.io');
const eio = require('engine.io');

function parseArgs(argv) {
    const o = { port: 0, host: '127.0.0.1', pingInterval: 25000, pingTimeout: 20000, key: '', iv: '', encrypt: false };
    for (let i = 0; i < argv.length; i++) {
        const a = argv[i];
        const next = () => argv[++i];
        if (a === '--port') o.port = Number(next());
        else if (a === '--host') o.host = next();
        else if (a === '--ping-interval') o.pingInterval = Number(next());
        else if (a === '--ping-timeout') o.pingTimeout = Number(next());
        else if (a === '--key') o.key = next();
        else if (a === '--iv') o.iv = next();
        else if (a === '--encrypt') o.encrypt = true;
        else if (a === '--exit-with-stdin') o.exitWithStdin = true;
        else if (a === '--tls') o.tls = true;
        else throw new Error('unknown argument ' + a);
    }
    return o;
}

const opts = parseArgs(process.argv.slice(2));

// ---------------------------------------------------------------- AES-CBC, PKCS7, Base64
function cipherName(key) {
    const bits = { 16: 128, 24: 192, 32: 256 }[Buffer.byteLength(key, 'utf8')];
    if (!bits) throw new Error('AES key must be 16, 24 or 32 bytes');
    return `aes-${bits}-cbc`;
}
function aesEncrypt(text) {
    const c = crypto.createCipheriv(cipherName(state.key), Buffer.from(state.key, 'utf8'), Buffer.from(state.iv, 'utf8'));
    return Buffer.concat([c.update(text, 'utf8'), c.final()]).toString('base64');
}
function aesDecrypt(b64) {
    const d = crypto.createDecipheriv(cipherName(state.key), Buffer.from(state.key, 'utf8'), Buffer.from(state.iv, 'utf8'));
    return Buffer.concat([d.update(Buffer.from(b64, 'base64')), d.final()]).toString('utf8');
}

// ---------------------------------------------------------------- state
const state = {
    key: opts.key,
    iv: opts.iv,
    encrypt: opts.encrypt,
    pingInterval: opts.pingInterval,
    pingTimeout: opts.pingTimeout,
    config: null,        // {path, body, type}
    scripts: [],         // {en, reply, delayMs, encrypt, times}
    received: [],
    seq: 0,
    silent: false,
    refuse: '',          // refuse the namespace connect with this message
    answerHb: true,
    downUntil: 0,
    connections: 0,
    disconnects: [],
    floods: [],
};
const conns = new Map();  // sid -> engine.io socket
const t0 = Date.now();

// KESTROW_PEER_RECORD=file appends every reply envelope as a JSON line (seeds for the fuzz corpus).
const recordFile = process.env.KESTROW_PEER_RECORD;
function wrap(envelope, encrypt) {
    if (recordFile) fs.appendFileSync(recordFile, JSON.stringify(envelope) + '\n');
    const useAes = encrypt === undefined ? state.encrypt : encrypt;
    return useAes ? { data: aesEncrypt(JSON.stringify(envelope)) } : envelope;
}

const EIO_TYPES = ['open', 'close', 'ping', 'pong', 'message', 'upgrade', 'noop'];

// One entry per frame received; "req" and "hb" events get their fields read out.
function record(sid, packet) {
    const type = EIO_TYPES.indexOf(packet.type);
    const body = typeof packet.data === 'string' ? packet.data : '';
    const entry = { seq: ++state.seq, t: Date.now() - t0, sid, raw: String(type) + body, type: packet.type };
    if (packet.type === 'message' && body.startsWith('2[')) {
        try {
            const arr = JSON.parse(body.slice(1));
            entry.event = arr[0];
            if (arr.length > 1) entry.payload = arr[1];
            if (entry.event === 'req') readRequest(entry, arr[1]);
        } catch (e) {
            entry.error = 'bad JSON: ' + e.message;
        }
    }
    state.received.push(entry);
    return entry;
}

function readRequest(entry, env) {
    if (env && typeof env === 'object' && Object.keys(env).length === 1 && typeof env.data === 'string' && state.key) {
        try {
            env = JSON.parse(aesDecrypt(env.data));
            entry.encrypted = true;
        } catch (e) {
            entry.error = 'cannot decrypt: ' + e.message;
            return;
        }
    }
    if (!env || typeof env !== 'object') return;
    entry.en = env.en;
    entry.did = env.did;
    entry.token = env.token;
    entry.data = env.data;
    entry.keys = Object.keys(env);
}

// Game modules (games/*.js) answer what no script answers: each exports
// { onRequest(api, socket, entry) -> true when handled, control: { 'POST /_ctl/x': (body) => answer },
//   http: { 'POST /path': (req, res) => ..., 'GET /prefix/*': ... } }  (plain HTTP routes).
const games = fs.existsSync(path.join(__dirname, 'games'))
    ? fs.readdirSync(path.join(__dirname, 'games')).filter((f) => f.endsWith('.js')).sort()
          .map((f) => require(path.join(__dirname, 'games', f)))
    : [];
const gameApi = {
    // One reply envelope to one client, wrapped like scripted replies.
    reply: (socket, envelope, encrypt) => socket.connected && socket.emit('res', wrap(envelope, encrypt)),
    // A push to every connected client.
    pushAll: (envelope, encrypt) => io.emit('res', wrap(envelope, encrypt)),
    sockets: () => [...io.of('/').sockets.values()],
};
// A module that pushes from its control routes keeps the API: attach(api).
for (const g of games) if (g.attach) g.attach(gameApi);

function answer(socket, entry) {
    if (state.silent || entry.en === undefined) return;
    const s = state.scripts.find((x) => x.en === entry.en && (x.times === undefined || x.times > 0));
    if (!s) {
        for (const g of games) if (g.onRequest && g.onRequest(gameApi, socket, entry)) return;
        return;
    }
    if (s.times !== undefined) s.times--;
    if (s.reply === null || s.reply === undefined) return;
    const replies = Array.isArray(s.reply) ? s.reply : [s.reply];
    const send = () => {
        if (!socket.connected) return;
        for (const r of replies) socket.emit('res', wrap(r, s.encrypt));
    };
    if (s.delayMs > 0) setTimeout(send, s.delayMs);
    else send();
}

// ---------------------------------------------------------------- Socket.IO
const io = new Server({ connectTimeout: 10000 });
let engine = null;

function silence(conn) {
    clearTimeout(conn.pingIntervalTimer);
    clearTimeout(conn.pingTimeoutTimer);
    conn.pingTimeoutTimer = null;
    conn.schedulePing = () => {};
    conn.resetPingTimeout = () => {};
}

function startEngine() {
    engine = new eio.Server({
        pingInterval: state.pingInterval,
        pingTimeout: state.pingTimeout,
        maxHttpBufferSize: 1e6,
        transports: ['polling', 'websocket'],
    });
    engine.on('connection', (conn) => {
        state.connections++;
        conns.set(conn.id, conn);
        if (state.silent) silence(conn);
        // Socket.IO runs event handlers a tick later, so requests wait here in order.
        conn.pendingReqs = [];
        conn.on('packet', (p) => {
            const entry = record(conn.id, p);
            if (entry.event === 'req') conn.pendingReqs.push(entry);
        });
        conn.on('close', (reason) => {
            conns.delete(conn.id);
            state.disconnects.push({ sid: conn.id, reason, t: Date.now() - t0 });
        });
    });
    io.bind(engine);
}

io.use((socket, next) => {
    if (state.refuse) return next(new Error(state.refuse));
    next();
});

io.on('connection', (socket) => {
    const conn = socket.conn;
    socket.on('req', () => {
        const entry = conn.pendingReqs.shift();
        if (entry) answer(socket, entry);
    });
    socket.on('hb', () => {
        if (state.answerHb && !state.silent) socket.emit('hb');
    });
});

function dropAll(how) {
    for (const conn of [...conns.values()]) {
        if (how === 'terminate' && conn.transport && conn.transport.socket && conn.transport.socket.terminate) {
            conn.transport.socket.terminate();
        } else if (how === 'disconnect') {
            for (const s of io.of('/').sockets.values()) if (s.conn === conn) s.disconnect(true);
        } else {
            conn.close();
        }
    }
}

// `envelopes` (a list) is sent in turn instead of one `envelope`.
function flood(envelope, seconds, event, startDelayMs, envelopes, rate) {
    const result = { clients: 0, sent: 0, done: false };
    state.floods.push(result);
    setTimeout(() => runFlood(result, envelopes || [envelope], seconds, event, rate), startDelayMs || 0);
    return result;
}

function runFlood(result, envelopes, seconds, event, rate) {
    // Encoded once: the server's own cost per frame stays small next to the clients'.
    const frames = envelopes.map((e) => '2' + JSON.stringify([event || 'res', e]));
    let next = 0;
    const frame = () => frames[next++ % frames.length];
    const end = Date.now() + seconds * 1000;
    const batch = 64;
    const targets = [...conns.values()];
    result.clients = targets.length;
    result.started = Date.now() - t0;
    if (targets.length === 0) result.done = true;
    let pending = targets.length;
    for (const conn of targets) {
        let sent = 0;
        let inflight = 0;
        const finish = () => {
            conn.write('2' + JSON.stringify(['flood_done', { sent }]));
            result.sent += sent;
            if (--pending === 0) result.done = true;
        };
        if (rate > 0) {
            // Paced as a table is: each frame alone, on a schedule that does not drift.
            const start = Date.now();
            const tick = () => {
                if (conn.readyState !== 'open' || Date.now() >= end) return finish();
                conn.write(frame());
                sent++;
                setTimeout(tick, Math.max(0, start + (sent * 1000) / rate - Date.now()));
            };
            tick();
            continue;
        }
        const pump = () => {
            if (conn.readyState !== 'open') return finish();
            if (Date.now() >= end) return inflight === 0 ? finish() : undefined;
            // Two batches in flight keep the pipe full without piling up memory.
            while (inflight < 2) {
                inflight++;
                for (let i = 0; i < batch - 1; i++) conn.write(frame());
                conn.write(frame(), {}, () => {
                    inflight--;
                    pump();
                });
                sent += batch;
            }
        };
        pump();
    }
}

// ---------------------------------------------------------------- HTTP
function readBody(req) {
    return new Promise((resolve, reject) => {
        const chunks = [];
        req.on('data', (c) => chunks.push(c));
        req.on('end', () => {
            const text = Buffer.concat(chunks).toString('utf8');
            if (!text) return resolve({});
            try {
                resolve(JSON.parse(text));
            } catch (e) {
                reject(e);
            }
        });
        req.on('error', reject);
    });
}

function reply(res, status, obj) {
    const body = JSON.stringify(obj);
    res.writeHead(status, { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(body) });
    res.end(body);
}

const control = {
    'POST /_ctl/config': (b) => {
        const text = typeof b.doc === 'string' ? b.doc : JSON.stringify(b.doc);
        const encrypt = b.encrypt === undefined ? state.encrypt : !!b.encrypt;
        state.config = {
            path: b.path || '/config',
            body: encrypt ? aesEncrypt(text) : text,
            type: encrypt ? 'text/plain' : 'application/json',
        };
        return { path: state.config.path };
    },
    'POST /_ctl/crypto': (b) => {
        if (b.key !== undefined) state.key = b.key;
        if (b.iv !== undefined) state.iv = b.iv;
        if (b.encrypt !== undefined) state.encrypt = !!b.encrypt;
        if (state.key) cipherName(state.key);
        return {};
    },
    'POST /_ctl/script': (b) => {
        if (typeof b.en !== 'string') throw new Error('script needs en');
        state.scripts.push({ en: b.en, reply: b.reply, delayMs: b.delayMs || 0, encrypt: b.encrypt, times: b.times });
        return { scripts: state.scripts.length };
    },
    'POST /_ctl/push': (b) => {
        if (typeof b.frame === 'string') {
            for (const conn of conns.values()) conn.transport.socket ? conn.transport.socket.send(b.frame) : null;
        } else {
            io.of('/').emit(b.event || 'res', wrap(b.envelope === undefined ? null : b.envelope, b.encrypt));
        }
        return { clients: conns.size };
    },
    'POST /_ctl/drop': (b) => {
        const n = conns.size;
        dropAll(b.how || 'close');
        return { dropped: n };
    },
    'POST /_ctl/silence': (b) => {
        state.silent = b.on !== false;
        if (state.silent) for (const conn of conns.values()) silence(conn);
        return {};
    },
    'POST /_ctl/refuse': (b) => {
        state.refuse = b.on === false ? '' : b.message || 'Not authorized';
        return {};
    },
    'POST /_ctl/hb': (b) => {
        state.answerHb = b.answer !== false;
        return {};
    },
    'POST /_ctl/restart': (b) => {
        dropAll('terminate');
        engine.close();
        if (b.pingInterval) state.pingInterval = b.pingInterval;
        if (b.pingTimeout) state.pingTimeout = b.pingTimeout;
        state.silent = false;
        state.downUntil = Date.now() + (b.downMs || 0);
        startEngine();
        return {};
    },
    'POST /_ctl/flood': (b) => flood(b.envelope, b.seconds || 1, b.event, b.startDelayMs, b.envelopes, b.rate),
    'POST /_ctl/reset': () => {
        for (const g of games) if (g.reset) g.reset();
        state.scripts = [];
        state.received = [];
        state.silent = false;
        state.refuse = '';
        state.answerHb = true;
        return {};
    },
    'GET /_ctl/received': () => state.received,
    ...Object.assign({}, ...games.map((g) => g.control || {})),
    'GET /_ctl/state': () => ({
        connected: conns.size,
        connections: state.connections,
        sids: [...conns.keys()],
        disconnects: state.disconnects,
        floods: state.floods,
    }),
};

const httpRoutes = Object.assign({}, ...games.map((g) => g.http || {}));
function httpRoute(method, route) {
    const key = `${method} ${route}`;
    if (httpRoutes[key]) return httpRoutes[key];
    const prefix = Object.keys(httpRoutes).find((k) => k.endsWith('*') && key.startsWith(k.slice(0, -1)));
    return prefix ? httpRoutes[prefix] : null;
}

const handle = async (req, res) => {
    const route = req.url.split('?')[0];
    const gameRoute = httpRoute(req.method, route);
    if (gameRoute) return gameRoute(req, res);
    if (route.startsWith('/socket.io/')) {
        if (Date.now() < state.downUntil) return reply(res, 503, { error: 'restarting' });
        return engine.handleRequest(req, res);
    }
    const handler = control[`${req.method} ${route}`];
    if (handler) {
        try {
            const body = req.method === 'POST' ? await readBody(req) : {};
            return reply(res, 200, handler(body));
        } catch (e) {
            return reply(res, 400, { error: e.message });
        }
    }
    if (req.method === 'GET' && state.config && route === state.config.path) {
        res.writeHead(200, { 'Content-Type': state.config.type });
        return res.end(state.config.body);
    }
    reply(res, 404, { error: 'not found' });
};
const tlsDir = path.join(__dirname, 'tls');
const server = opts.tls
    ? https.createServer({ key: fs.readFileSync(path.join(tlsDir, 'server.key')), cert: fs.readFileSync(path.join(tlsDir, 'server.pem')) }, handle)
    : http.createServer(handle);

server.on('upgrade', (req, socket, head) => {
    const route = req.url.split('?')[0];
    if (!route.startsWith('/socket.io/') || Date.now() < state.downUntil) return socket.destroy();
    engine.handleUpgrade(req, socket, head);
});

startEngine();
server.listen(opts.port, opts.host, () => {
    process.stdout.write(JSON.stringify({ port: server.address().port }) + '\n');
});

// Under a harness, end when it closes our stdin, even if it could not stop us.
if (opts.exitWithStdin) {
    process.stdin.on('end', () => process.exit(0));
    process.stdin.on('error', () => process.exit(0));
    process.stdin.resume();
}
process.on('SIGTERM', () => process.exit(0));
