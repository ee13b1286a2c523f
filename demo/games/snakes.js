'use strict';
// Snake & Ladder friends tables on the server's own accounts: create and join
// by room code (two or four seats), the creator's start, the countdown, the
// stake taken from every seat into the pot, turns rolled by the server, moves
// reported with "saveMove", turns that run out played by the server, the
// winner paid from the pot, leaving, and the rejoin to the player's own seat.
// Only signed-in players take part.

const crypto = require('crypto');
const { str, int } = require('../lib/fields');
const { friendsStake, prizeOf } = require('../lib/stakes');

const GAME = 'SnakesAndLadders';
const { CELLS, move } = require('../lib/snakes-rules');
const TURN_SECONDS = 30;
const MAX_TIMEOUTS = 5;
const STEP_MS = 250;
const START_HINT = 'Roll a 1 to start your pawn';

const tables = new Map(); // id -> table
const byCode = new Map(); // room code -> table
const seatOf = new Map(); // account id -> table

const envelope = (en, data, status = 'success', message = '') => ({ en, game: GAME, status, message, data });
const active = (t) => t.seats.filter((s) => !s.left);
const seatFor = (t, id) => t.seats.find((s) => s._id === id && !s.left);

function seatJson(api, s) {
    const a = api.store.get(s._id);
    return {
        _id: s._id, si: s.si, name: s.name, referralCode: s.referralCode, pp: s.pp,
        chips: a ? a.chips : 0, movePos: s.movePos, TCount: s.TCount, isRobot: 0, s: '',
    };
}

function snapshot(api, t) {
    const d = {
        _id: t._id, ms: t.ms, mins: 2, bv: t.bv, _ip: 1, isPractice: true, privateTableCode: t.code,
        creatore: { _id: t.creator._id, userName: t.creator.name }, pi: active(t).map((s) => seatJson(api, s)), tst: t.state,
        tos: t.turn, pv: t.pot,
    };
    if (t.state === 'RoundStarted') d.Timer = Math.max(0, TURN_SECONDS - (Date.now() - t.turnStarted) / 1000);
    if (t.state === 'RoundTimerStarted') d.Timer = Math.floor((Date.now() - t.countdownStarted) / 1000);
    return d;
}

function send(api, t, en, data) {
    for (const s of active(t)) api.push(s._id, envelope(en, data));
}

function later(t, ms, fn) {
    const h = setTimeout(() => {
        t.timers.delete(h);
        if (tables.get(t._id) !== t) return;
        try {
            fn();
        } catch (e) {
            // A fault in one table's step is logged; the server and the other tables go on.
            process.stderr.write(`demo: table ${t._id} failed: ${e && e.stack ? e.stack : e}\n`);
        }
    }, ms);
    t.timers.add(h);
    return h;
}

function close(t) {
    for (const h of t.timers) clearTimeout(h);
    t.timers.clear();
    tables.delete(t._id);
    byCode.delete(t.code);
    for (const s of t.seats) if (seatOf.get(s._id) === t) seatOf.delete(s._id);
}

function seatPlayer(api, t, a) {
    const taken = new Set(active(t).map((s) => s.si));
    let si = 0;
    while (taken.has(si)) si++;
    const seat = {
        _id: a._id, name: a.userName, referralCode: a.referralCode, pp: a.pp, si, movePos: 0, TCount: 0, left: false,
        ladders: 0, bites: 0, hinted: false,
    };
    t.seats.push(seat);
    seatOf.set(a._id, t);
    for (const s of active(t)) if (s !== seat) api.push(s._id, envelope('JT', seatJson(api, seat)));
    api.push(a._id, envelope('GT', snapshot(api, t)));
}

function start(api, t) {
    t.state = 'RoundTimerStarted';
    t.qid = 'SL-' + t._id.slice(4) + '-' + ++t.matches;
    t.countdownStarted = Date.now();
    const rts = Math.max(3, Math.round(5 * api.pace));
    send(api, t, 'RTS', { rts, qid: t.qid });
    later(t, rts * 1000, () => {
        if (t.state !== 'RoundTimerStarted') return;
        // Whoever cannot pay the stake any more leaves before the match.
        for (const s of active(t)) {
            const a = api.store.get(s._id);
            if (!a || a.chips < t.bv) leave(api, t, s, 'You have no enough chips for this table');
        }
        if (tables.get(t._id) !== t) return;
        const seats = active(t);
        if (seats.length < 2) {
            t.state = '';
            return send(api, t, 'GT', snapshot(api, t));
        }
        for (const s of seats) {
            Object.assign(s, { movePos: 0, TCount: 0, ladders: 0, bites: 0, hinted: false });
            api.credit(s._id, { chips: -t.bv });
        }
        t.pot = t.bv * seats.length;
        api.store.openMatch(t.qid, seats.map((s) => ({ _id: s._id, bv: t.bv })));
        t.state = 'RoundStarted';
        send(api, t, 'CBV', { qid: t.qid, bv: t.bv, s: seats.map((s) => s.si) });
        send(api, t, 'startgame', {});
        t.turn = -1;
        nextTurn(api, t);
    });
}

function nextTurn(api, t) {
    const seats = active(t).sort((a, b) => a.si - b.si);
    if (seats.length === 0 || t.state !== 'RoundStarted') return;
    const next = seats.find((s) => s.si > t.turn) || seats[0];
    t.turn = next.si;
    t.rolled = false;
    t.awaiting = null;
    t.turnStarted = Date.now();
    const turnId = ++t.turnId;
    send(api, t, 'UTS', { nt: next.si, turnTime: TURN_SECONDS });
    later(t, TURN_SECONDS * 1000, () => {
        if (t.turnId === turnId && t.state === 'RoundStarted' && !t.rolled) timeout(api, t, next);
    });
}

function roll(api, t, seat, autoMove) {
    t.rolled = true;
    const value = crypto.randomInt(1, 7);
    const m = move(seat.movePos, value);
    t.awaiting = { si: seat.si, end: m.end, jump: m.jump };
    send(api, t, 'rotateDice', { dice: value, si: seat.si, movePos: m.end, autoMove });
    if (seat.movePos === 0 && m.end === 0 && !seat.hinted && !autoMove) {
        seat.hinted = true;
        api.push(seat._id, envelope('HP', {}, 'success', START_HINT));
    }
    // The server's own roll for a turn that ran out is walked by the server.
    if (autoMove) later(t, (m.steps + (m.jump ? 1 : 0) + 2) * STEP_MS + 400, () => moved(api, t, seat));
}

// The pawn stands where the server's roll put it, whatever the report says.
function moved(api, t, seat) {
    if (!t.awaiting || t.awaiting.si !== seat.si) return;
    if (t.awaiting.jump > 0) seat.ladders++;
    if (t.awaiting.jump < 0) seat.bites++;
    seat.movePos = t.awaiting.end;
    t.awaiting = null;
    if (seat.movePos === CELLS) return winner(api, t, seat);
    const turnId = t.turnId;
    later(t, 300, () => t.turnId === turnId && nextTurn(api, t));
}

function timeout(api, t, seat) {
    seat.TCount++;
    send(api, t, 'TUT', { si: seat.si, TCount: seat.TCount });
    if (seat.TCount >= MAX_TIMEOUTS) return leave(api, t, seat);
    roll(api, t, seat, true);
}

function winner(api, t, seat) {
    if (t.state !== 'RoundStarted') return;
    for (const h of t.timers) clearTimeout(h);
    t.timers.clear();
    t.state = 'winnerDeclare';
    const { prize } = prizeOf(t.pot, api.commission());
    const everyone = t.seats.filter((s) => s.inMatch !== false);
    const entry = (s) => {
        const a = api.store.get(s._id);
        const st = (a && a.snakeStat) || {};
        const n = (v) => (Number.isInteger(v) && v > 0 ? v : 0);
        const e = seatJson(api, s);
        e.userWinnerChips = s === seat ? prize : 0;
        // Games and wins from before this match (the client adds it); ladders and bites with it.
        e.stat = { gamePlayed: n(st.gamePlayed), gameWon: n(st.gameWon), climbLadder: n(st.climbLadder) + s.ladders,
                   killedBySnake: n(st.killedBySnake) + s.bites };
        return e;
    };
    const result = { privateTableCode: t.code, pi: active(t).map(entry), leaveUser: t.seats.filter((s) => s.left).map(entry) };
    for (const s of everyone) {
        const a = api.store.get(s._id);
        if (!a) continue;
        const st = a.snakeStat || (a.snakeStat = { gamePlayed: 0, gameWon: 0, climbLadder: 0, killedBySnake: 0 });
        st.gamePlayed++;
        if (s === seat) st.gameWon++;
        st.climbLadder += s.ladders;
        st.killedBySnake += s.bites;
    }
    api.credit(seat._id, { chips: prize });
    api.store.closeMatch(t.qid);
    send(api, t, 'userWinner', result);
    keepHistory(api, t, seat, result);
    for (const s of t.seats.filter((x) => x.left)) t.seats.splice(t.seats.indexOf(s), 1);
    t.state = '';
    t.pot = 0;
    if (active(t).length === 0) close(t);
}

function keepHistory(api, t, seat, result) {
    const who = (s) => ({ _id: s._id, name: s.name, referralCode: s.referralCode, pp: s.pp });
    const row = {
        _id: 'g' + crypto.randomBytes(6).toString('hex'), game: GAME, isPrivate: true, bv: t.bv, ms: t.ms,
        winner: [{ _id: seat._id }], cd: new Date().toISOString(), privateTableCode: t.code,
        pi: active(t).map(who), leaveUser: t.seats.filter((s) => s.left).map(who),
        creatore: { _id: t.creator._id, userName: t.creator.name, referralCode: t.creator.referralCode, pp: t.creator.pp },
        result: { ...result, ms: t.ms, game: GAME },
    };
    for (const s of t.seats) {
        const a = api.store.get(s._id);
        if (a) a.history = [row, ...(a.history || [])].slice(0, 30);
    }
    api.store.save();
}

function leave(api, t, seat, message) {
    send(api, t, 'leaveTable', { uid: seat._id, si: seat.si });
    if (message) api.push(seat._id, envelope('HP', {}, 'success', message));
    seat.left = true;
    if (seatOf.get(seat._id) === t) seatOf.delete(seat._id);
    if (t.state === 'RoundStarted') {
        const rest = active(t);
        if (rest.length === 1) return winner(api, t, rest[0]);
        if (t.turn === seat.si) nextTurn(api, t);
        return;
    }
    t.seats.splice(t.seats.indexOf(seat), 1);
    if (active(t).length === 0) return close(t);
    if (t.creator._id === seat._id) {
        const next = active(t)[0];
        t.creator = { _id: next._id, name: next.name, referralCode: next.referralCode, pp: next.pp };
    }
    if (t.state === 'RoundTimerStarted' && active(t).length < 2) {
        t.state = '';
        send(api, t, 'GT', snapshot(api, t));
    }
}

let nextId = 1;

const requests = new Map(Object.entries({
    createPrivateTable(api, me, d, socket) {
        const bv = friendsStake(int(d, 'bv', 0, 1e9, 0));
        if (!bv) return api.reply(socket, envelope('createPrivateTable', {}, 'error', 'This stake is not offered; please pick another'));
        if (me.chips < bv) return api.reply(socket, envelope('createPrivateTable', {}, 'error', 'You have no enough chips'));
        const mine = seatOf.get(me._id);
        if (mine && mine.state === 'RoundStarted') return api.reply(socket, envelope('GT', snapshot(api, mine)));
        if (mine) leave(api, mine, seatFor(mine, me._id));
        let code;
        do code = String(crypto.randomInt(100000, 1000000)); while (byCode.has(code));
        const t = {
            _id: 'snl-' + nextId++, code, ms: int(d, 'ms', 2, 4, 2) === 4 ? 4 : 2, bv,
            creator: { _id: me._id, name: me.userName, referralCode: me.referralCode, pp: me.pp },
            seats: [], state: '', turn: 0, turnId: 0, pot: 0, matches: 0, timers: new Set(),
        };
        tables.set(t._id, t);
        byCode.set(code, t);
        seatPlayer(api, t, me);
    },
    joinPrivateTable(api, me, d, socket) {
        const t = byCode.get(str(d, 'code', 32).trim());
        if (!t) return api.reply(socket, envelope('joinPrivateTable', {}, 'error', 'Invalid room code'));
        if (seatFor(t, me._id)) return api.reply(socket, envelope('GT', snapshot(api, t)));
        if (t.state !== '' || active(t).length >= t.ms) return api.reply(socket, envelope('joinPrivateTable', {}, 'error', 'This table is full'));
        if (me.chips < t.bv) return api.reply(socket, envelope('joinPrivateTable', {}, 'error', 'You have no enough chips'));
        const mine = seatOf.get(me._id);
        if (mine && mine.state === 'RoundStarted') return api.reply(socket, envelope('GT', snapshot(api, mine)));
        if (mine) leave(api, mine, seatFor(mine, me._id));
        seatPlayer(api, t, me);
    },
    startLudoPrivateGame(api, me, d, socket, t) {
        const n = active(t).length;
        if (t.creator._id !== me._id || t.state !== '' || n < 2) {
            return api.reply(socket, envelope('startLudoPrivateGame', {}, 'error', 'The table cannot start yet'));
        }
        start(api, t);
    },
    rotateDice(api, me, d, socket, t, seat) {
        if (t.state === 'RoundStarted' && seat.si === t.turn && !t.rolled) roll(api, t, seat, false);
    },
    saveMove(api, me, d, socket, t, seat) {
        if (t.awaiting && t.awaiting.si === seat.si) moved(api, t, seat);
    },
    RJT(api, me, d, socket, t) {
        api.reply(socket, envelope('GT', snapshot(api, t)));
    },
    leaveTable(api, me, d, socket, t, seat) {
        leave(api, t, seat);
    },
}));
// These need the player's own seat at a table here.
const AT_TABLE = new Set(['startLudoPrivateGame', 'rotateDice', 'saveMove', 'RJT', 'leaveTable']);

module.exports = {
    onRequest(api, socket, entry) {
        const h = requests.get(entry.en);
        const me = h && api.account(socket);
        if (!me) return false;
        const d = entry.data;
        if (!AT_TABLE.has(entry.en)) {
            if (str(d, 'game', 32) !== GAME) return false;
            h(api, me, d, socket);
            return true;
        }
        const t = seatOf.get(me._id);
        const seat = t && seatFor(t, me._id);
        if (!seat) return false;
        h(api, me, d, socket, t, seat);
        return true;
    },
    // A link gone before the match: the seat goes; a match goes on, its turns timing out.
    onDisconnect(api, acct) {
        const t = seatOf.get(acct._id);
        const seat = t && seatFor(t, acct._id);
        if (seat && t.state !== 'RoundStarted') leave(api, t, seat);
    },
};
