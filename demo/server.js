#!/usr/bin/env node
// A local game server to try the client against: it signs players in, keeps
// their chips and plays Ludo with them, filling free seats with computer
// players. A real game server replaces it; nothing here is one.
//
//   node server.js [--port 3000] [--data DIR] [--pace F] [--turn-seconds N] [--quiet] [--exit-with-stdin]
//
// Listens on 127.0.0.1 and prints {"port":N} as one line once it accepts
// connections. On that port it serves
//   /config            the configuration document, naming this same port
//   /ping              the reachability probe
//   /uploads/NAME      pictures; POST /uploads/uploadImage stores one (multipart)
//   /socket.io/        the game link: "req" in, "res" out, "hb" answered
// Players are kept in DIR/accounts.json (default: the user's data folder,
// kestrow-demo). It is a server to try the client on one machine, not one to
// put on a network: it listens on 127.0.0.1 only. --pace scales the server's
// own pauses (computer players joining and thinking, the start countdown); 1
// is a person's pace. --turn-seconds sets every table's turn clock.
// Requests the server does not know go to the modules in games/ (see there).
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const http = require('http');
const { Server } = require('socket.io');
const { Store } = require('./lib/store');
const { Lobby, DAILY_BONUS } = require('./lib/lobby');
const { Ludo } = require('./lib/ludo');
const { PUBLIC_STAKES } = require('./lib/stakes');
const { Pictures } = require('./lib/pictures');
const fields = require('./lib/fields');

function parseArgs(argv) {
    const dataHome = process.env.XDG_DATA_HOME || path.join(os.homedir(), '.local', 'share');
    const o = { port: 3000, data: path.join(dataHome, 'kestrow-demo'), pace: 1, quiet: false, pingInterval: 25000, pingTimeout: 20000 };
    for (let i = 0; i < argv.length; i++) {
        const a = argv[i];
        const next = () => argv[++i];
        if (a === '--port') o.port = Number(next());
        else if (a === '--data') o.data = next();
        else if (a === '--pace') o.pace = Math.max(0.05, Math.min(5, Number(next()) || 1));
        else if (a === '--quiet') o.quiet = true;
        else if (a === '--exit-with-stdin') o.exitWithStdin = true;
        else if (a === '--ping-interval') o.pingInterval = Number(next());
        else if (a === '--ping-timeout') o.pingTimeout = Number(next());
        else if (a === '--turn-seconds') o.turnSeconds = Math.max(1, Math.min(60, Number(next()) || 15));
        else throw new Error('unknown argument ' + a);
    }
    return o;
}

const opts = parseArgs(process.argv.slice(2));
const log = (...a) => opts.quiet || process.stderr.write('demo: ' + a.join(' ') + '\n');

// ---------------------------------------------------------------- the hub
// What every part of the server shares: players, their links, and answers.
const sessions = new Map(); // socket id -> {socket, accountId, token}
const links = new Map();    // account id -> the one link it is signed in on (gone with the link)

function envelope(en, data, game, message, token, status = 'success') {
    const e = { en };
    if (game) e.game = game;
    e.status = status;
    e.message = message || '';
    e.data = data === undefined ? {} : data;
    if (token) e.token = token;
    return e;
}

const hub = {
    store: new Store(opts.data, { quiet: opts.quiet }),
    log,
    pace: opts.pace,
    turnSeconds: opts.turnSeconds,
    config: null,
    reply(socket, en, data, game, message, token) {
        if (socket.connected) socket.emit('res', envelope(en, data, game, message, token));
    },
    // An error answer, shown to the player by the client's alert.
    fail(socket, en, message) {
        if (socket.connected) socket.emit('res', envelope(en, {}, undefined, message, undefined, 'error'));
    },
    push(accountId, en, data, game, message) {
        const s = links.get(accountId);
        if (s && s.connected) s.emit('res', envelope(en, data, game, message));
    },
    connected(accountId) {
        const s = links.get(accountId);
        return !!s && s.connected;
    },
    account(socket) {
        const s = sessions.get(socket.id);
        return s ? hub.store.get(s.accountId) : null;
    },
    // The player at the socket by a token issued at a sign-in, for the HTTP side.
    accountByToken(token) {
        if (typeof token !== 'string') return null;
        for (const s of sessions.values()) if (s.token === token && s.socket.connected) return hub.store.get(s.accountId);
        return null;
    },
    // Signs the account in on this link. A link signed in as someone else
    // first lets that player go; the account's older link stops being it.
    bind(socket, acct, token) {
        const current = sessions.get(socket.id);
        if (current && current.accountId !== acct._id) release(socket);
        const old = links.get(acct._id);
        if (old && old !== socket) sessions.delete(old.id);
        sessions.set(socket.id, { socket, accountId: acct._id, token });
        links.set(acct._id, socket);
    },
    // Moves balances and statistics, saves, and tells the player the new balances.
    credit(accountId, change) {
        const a = hub.store.get(accountId);
        if (!a) return;
        for (const k of ['chips', 'diamond']) if (change[k]) a[k] = Math.max(0, a[k] + change[k]);
        for (const k of ['gamePlayed', 'gameWon', 'killOpp', 'killedByOpp']) if (change[k]) a.stat[k] += change[k];
        hub.store.save();
        if (change.chips) hub.push(accountId, 'UC', { chips: a.chips });
        if (change.diamond) hub.push(accountId, 'UD', { diamond: a.diamond });
    },
    sockets: () => [...io.of('/').sockets.values()],
};
hub.lobby = new Lobby(hub);
hub.ludo = new Ludo(hub);

// A link that goes, or signs in as someone else: the player's waiting tables
// let the seat go; a running match goes on with the player's turns timing out.
function release(socket) {
    const s = sessions.get(socket.id);
    sessions.delete(socket.id);
    if (!s || links.get(s.accountId) !== socket) return;
    links.delete(s.accountId);
    const acct = hub.store.get(s.accountId);
    if (!acct) return;
    hub.ludo.onDisconnect(acct);
    for (const g of games) if (g.onDisconnect) g.onDisconnect(gameApi, acct);
}

// Modules in games/ answer what the server itself does not, with the test
// peer's module shape: { onRequest(api, socket, entry) -> true when handled }.
const gamesDir = path.join(__dirname, 'games');
const games = fs.readdirSync(gamesDir).filter((f) => f.endsWith('.js')).sort().map((f) => require(path.join(gamesDir, f)));
const gameApi = {
    reply: (socket, env) => socket.connected && socket.emit('res', env),
    pushAll: (env) => {
        for (const s of links.values()) if (s.connected) s.emit('res', env);
    },
    sockets: hub.sockets,
    account: hub.account,
    push: (accountId, env) => {
        const s = links.get(accountId);
        if (s && s.connected) s.emit('res', env);
    },
    credit: hub.credit,
    store: hub.store,
    pace: opts.pace,
    log,
    commission: () => hub.config.commissionPer,
    // A computer player seated at some table, by id, or null.
    seatedPlayer: (id) => hub.ludo.seatedPlayer(id),
};

// One request, whatever it holds: a fault in a handler is logged and
// answered as an error, and never ends the server.
function onRequest(socket, env) {
    const en = fields.str(env, 'en', 64, '');
    if (!en) return;
    try {
        route(socket, en, {
            en, did: fields.str(env, 'did', 128, ''), token: fields.str(env, 'token', 128, ''),
            data: fields.body(fields.hasOwn(env, 'data') ? env.data : undefined),
        });
    } catch (e) {
        log(`request ${JSON.stringify(en)} failed: ${e && e.stack ? e.stack : e}`);
        hub.fail(socket, en, 'Something went wrong, please try again');
    }
}

function route(socket, en, entry) {
    if (hub.lobby.onRequest(socket, en, entry.data, entry.token)) return;
    const acct = hub.account(socket);
    // Everything past signing in needs a signed-in link. No answer: a client
    // whose requests overtake its own login reply would show it as an alert.
    if (!acct) return;
    if (hub.ludo.onRequest(socket, acct, en, entry.data)) return;
    for (const g of games) if (g.onRequest && g.onRequest(gameApi, socket, entry)) return;
    if (hub.ludo.onUnanswered(socket, acct, en, entry.data)) return;
    log('no answer for', JSON.stringify(en).slice(0, 60));
}

// ---------------------------------------------------------------- HTTP
function configDoc(port) {
    return {
        host_local: '127.0.0.1', host_dev: '127.0.0.1', host_live: '127.0.0.1', port: String(port), proto: 'http',
        av: 1.0, avfd: false, STT: 30, rmvReq: 10, commissionPer: 10, DAILY_BONUS,
        shareLink: 'https://kestrow.example/', tutorialUrl: '', findUsOn: { fb: '', insta: '', x: '', yt: '' },
        gameList: [{ _id: 'ludo', Gamename: 'ludo', Status: 'active', WAGER: [...PUBLIC_STAKES] }],
    };
}

function send(res, status, type, body) {
    res.writeHead(status, { 'Content-Type': type, 'Content-Length': Buffer.byteLength(body) });
    res.end(body);
}

const pictures = new Pictures(hub.store.uploads, log, () => hub.store.save());

const server = http.createServer((req, res) => {
    // No answer here is ever read as another type than the one it names.
    res.setHeader('X-Content-Type-Options', 'nosniff');
    const url = new URL(req.url, 'http://127.0.0.1');
    const at = url.pathname;
    if (at.startsWith('/socket.io/')) return; // the link's own handler answers
    if (req.method === 'GET' && at === '/config') return send(res, 200, 'application/json', JSON.stringify(hub.config));
    if (req.method === 'GET' && at === '/ping') return send(res, 200, 'text/plain', 'ok');
    if (req.method === 'POST' && at === '/uploads/uploadImage') {
        const token = req.headers['x-token'] || url.searchParams.get('token');
        return pictures.store(req, res, hub.accountByToken(token));
    }
    if (req.method === 'GET' && at.startsWith('/uploads/')) return pictures.serve(res, at.slice(9));
    send(res, 404, 'application/json', '{"error":"not found"}');
});
server.on('clientError', (e, sock) => sock.destroy());

const io = new Server(server, {
    pingInterval: opts.pingInterval, pingTimeout: opts.pingTimeout, maxHttpBufferSize: 256 * 1024, serveClient: false,
    transports: ['websocket', 'polling'],
});
io.engine.on('initial_headers', (headers) => { headers['X-Content-Type-Options'] = 'nosniff'; });
io.engine.on('headers', (headers) => { headers['X-Content-Type-Options'] = 'nosniff'; });
io.on('connection', (socket) => {
    socket.on('req', (env) => onRequest(socket, env));
    socket.on('hb', () => socket.emit('hb'));
    socket.on('disconnect', () => {
        try {
            release(socket);
            hub.lobby.forget(socket);
        } catch (e) {
            log(`a link's end failed: ${e && e.stack ? e.stack : e}`);
        }
    });
});

// The dashboard's live counts move a little now and then.
const countsTimer = setInterval(() => {
    const counts = hub.lobby.drift();
    for (const s of links.values()) if (s.connected) s.emit('res', envelope('getLiveUserCount', counts));
}, 20000);
countsTimer.unref();

server.listen(opts.port, '127.0.0.1', () => {
    const port = server.address().port;
    hub.config = configDoc(port);
    process.stdout.write(JSON.stringify({ port }) + '\n');
    log(`listening on http://127.0.0.1:${port}/ (players in ${hub.store.file})`);
});
server.on('error', (e) => {
    process.stderr.write(`demo: cannot listen on 127.0.0.1:${opts.port}: ${e.message}\n`);
    process.exit(1);
});

function stop() {
    try {
        hub.store.flush();
    } catch (e) {
        process.stderr.write(`demo: the last save failed (${e.message}); the file keeps the previous save\n`);
    } finally {
        process.exit(0);
    }
}
if (opts.exitWithStdin) {
    process.stdin.on('end', stop);
    process.stdin.on('error', stop);
    process.stdin.resume();
}
process.on('SIGTERM', stop);
process.on('SIGINT', stop);
