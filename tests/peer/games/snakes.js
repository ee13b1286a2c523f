// Snake & Ladder friends tables for the scripted server: create and join by
// room code (two or four seats), the creator's start, the countdown, the boot,
// turns, rolls ("rotateDice" pushed to the whole table), moves reported with
// "saveMove", timed-out turns played by the server, the winner, leaving, and
// the rejoin snapshot ("RJT" answered with "GT" where the match stands).
//
// Players are known by the token of their requests (register them with
// POST /_ctl/snakes/players), else by the server's own account of the link
// (api.account, where the server has one); otherwise as "guest-<token>".
//
//   POST /_ctl/snakes/players {players:[{token,_id,name,referralCode,pp,chips}]}
//   POST /_ctl/snakes/options {startSeconds, turnSeconds, autoTimeout, gapMs, stepMs}
//   POST /_ctl/snakes/dice    {values:[...]}      the next rolls, in order (random after them)
//   POST /_ctl/snakes/robot   {code, name}        seat a robot that rolls by itself
//   POST /_ctl/snakes/timeout {}                  time the current turn out now
//   POST /_ctl/snakes/winner  {si}                declare seat si the winner now
//   GET  /_ctl/snakes/tables                      every table: id, code, state, turn, seats and cells
'use strict';

const GAME = 'SnakesAndLadders';
const { CELLS, move } = require('../../../demo/lib/snakes-rules');

const defaults = () => ({ startSeconds: 3, turnSeconds: 30, autoTimeout: false, gapMs: 300, stepMs: 250 });
let st = { players: new Map(), tables: [], dice: [], options: defaults(), nextCode: 246810, nextId: 1 };

function envelope(en, data, status = 'success', message = '') {
    return { en, game: GAME, status, message, data };
}

function identity(api, socket, entry) {
    const known = st.players.get(entry.token);
    if (known) return known;
    // A server with accounts of its own (the demo) names the signed-in player.
    const a = api.account && api.account(socket);
    if (a) return { _id: String(a._id), name: a.userName || 'Player', referralCode: a.referralCode || '', pp: a.pp || '', chips: a.chips };
    return { _id: 'guest-' + entry.token, name: 'Guest', referralCode: 'G' + entry.token, pp: '', chips: 1000 };
}

function tableOf(id) {
    return st.tables.find((t) => t.seats.some((s) => s.player._id === id && !s.left));
}
function seatOf(table, id) {
    return table.seats.find((s) => s.player._id === id && !s.left);
}
const active = (t) => t.seats.filter((s) => !s.left);

function seatJson(s) {
    return {
        _id: s.player._id, si: s.si, name: s.player.name, referralCode: s.player.referralCode, pp: s.player.pp || '',
        chips: s.player.chips, movePos: s.movePos, TCount: s.TCount, isRobot: s.robot ? 1 : 0, s: '',
    };
}

function snapshot(t) {
    const d = {
        _id: t._id, ms: t.ms, mins: 2, bv: t.bv, _ip: 1, isPractice: true, privateTableCode: t.code,
        creatore: { _id: t.creator._id, userName: t.creator.name }, pi: active(t).map(seatJson), tst: t.state,
        tos: t.turn, pv: t.pot,
    };
    if (t.state === 'RoundStarted') d.Timer = Math.max(0, st.options.turnSeconds - (Date.now() - t.turnStarted) / 1000);
    if (t.state === 'RoundTimerStarted') d.Timer = Math.floor((Date.now() - t.countdownStarted) / 1000);
    return d;
}

function send(api, t, en, data) {
    for (const s of active(t)) if (s.socket) api.reply(s.socket, envelope(en, data));
}

function later(t, ms, fn) {
    const h = setTimeout(() => {
        t.timers.delete(h);
        if (st.tables.includes(t)) fn();
    }, ms);
    t.timers.add(h);
}
function clearTimers(t) {
    for (const h of t.timers) clearTimeout(h);
    t.timers.clear();
}

function full(t) {
    const n = active(t).length;
    return (t.ms === 2 && n === 2) || (t.ms === 4 && n > 2);
}

function seatPlayer(api, t, player, socket, robot = false) {
    const taken = new Set(active(t).map((s) => s.si));
    let si = 0;
    while (taken.has(si)) si++;
    const seat = { player, socket, si, movePos: 0, TCount: 0, left: false, robot, ladders: 0, bites: 0 };
    t.seats.push(seat);
    for (const s of active(t)) if (s !== seat && s.socket) api.reply(s.socket, envelope('JT', seatJson(seat)));
    if (socket) api.reply(socket, envelope('GT', snapshot(t)));
    return seat;
}

function start(api, t) {
    t.state = 'RoundTimerStarted';
    t.qid = 'SQ' + st.nextId++;
    t.countdownStarted = Date.now();
    for (const s of active(t)) s.movePos = 0;
    send(api, t, 'RTS', { rts: st.options.startSeconds, qid: t.qid });
    later(t, st.options.startSeconds * 1000, () => {
        const seats = active(t);
        for (const s of seats) s.player.chips -= t.bv;
        t.pot = t.bv * seats.length;
        send(api, t, 'CBV', { qid: t.qid, bv: t.bv, s: seats.map((s) => s.si) });
        send(api, t, 'startgame', {});
        t.state = 'RoundStarted';
        t.turn = -1;
        nextTurn(api, t);
    });
}

function nextTurn(api, t) {
    const seats = active(t).sort((a, b) => a.si - b.si);
    if (seats.length === 0) return;
    const next = seats.find((s) => s.si > t.turn) || seats[0];
    t.turn = next.si;
    t.rolled = false;
    t.awaiting = null;
    t.turnStarted = Date.now();
    send(api, t, 'UTS', { nt: next.si, turnTime: st.options.turnSeconds });
    if (next.robot) later(t, 500, () => roll(api, t, next, false));
    else if (st.options.autoTimeout) {
        const turnId = t.turnStarted;
        later(t, st.options.turnSeconds * 1000, () => {
            if (t.turnStarted === turnId && !t.rolled) timeout(api, t);
        });
    }
}

function roll(api, t, seat, autoMove) {
    t.rolled = true;
    const value = st.dice.length ? st.dice.shift() : 1 + Math.floor(Math.random() * 6);
    const m = move(seat.movePos, value);
    t.awaiting = { si: seat.si, end: m.end, jump: m.jump };
    send(api, t, 'rotateDice', { dice: value, si: seat.si, movePos: m.end, autoMove });
    // Nobody reports a robot's or the server's own roll: the server moves the pawn itself.
    if (autoMove || seat.robot) {
        const walk = (m.steps + (m.jump ? 1 : 0) + 2) * st.options.stepMs + 400;
        later(t, walk, () => moved(api, t, seat, m.end));
    }
}

function moved(api, t, seat, cell) {
    if (!t.awaiting || t.awaiting.si !== seat.si) return;
    if (t.awaiting.jump > 0) seat.ladders++;
    if (t.awaiting.jump < 0) seat.bites++;
    t.reported = t.reported || [];
    t.reported.push({ si: seat.si, cell, expected: t.awaiting.end });
    seat.movePos = t.awaiting.end;
    t.awaiting = null;
    if (seat.movePos === CELLS) return winner(api, t, seat);
    later(t, st.options.gapMs, () => nextTurn(api, t));
}

function timeout(api, t) {
    const seat = active(t).find((s) => s.si === t.turn);
    if (!seat || t.state !== 'RoundStarted') return;
    seat.TCount++;
    send(api, t, 'TUT', { si: seat.si, TCount: seat.TCount });
    roll(api, t, seat, true);
}

function winner(api, t, seat) {
    clearTimers(t);
    t.state = 'winnerDeclare';
    const prize = Math.round(t.pot * 0.9);
    seat.player.chips += prize;
    const entry = (s) => {
        const e = seatJson(s);
        if (s === seat) e.userWinnerChips = prize;
        e.stat = { gamePlayed: 0, gameWon: 0, climbLadder: s.ladders, killedBySnake: s.bites };
        return e;
    };
    send(api, t, 'userWinner', {
        privateTableCode: t.code, pi: active(t).map(entry), leaveUser: t.seats.filter((s) => s.left).map(entry),
    });
}

function leave(api, t, seat) {
    send(api, t, 'leaveTable', { uid: seat.player._id, si: seat.si });
    seat.left = true;
    if (t.state === 'RoundStarted') {
        const rest = active(t);
        if (rest.length === 1) winner(api, t, rest[0]);
        else if (t.turn === seat.si) nextTurn(api, t);
    }
    if (active(t).every((s) => s.robot)) {
        clearTimers(t);
        st.tables = st.tables.filter((x) => x !== t);
    }
}

function current() {
    return st.tables.find((t) => t.state === 'RoundStarted') || st.tables[st.tables.length - 1];
}

let api0 = null;  // the api the last request came with, for the control calls

module.exports = {
    onRequest(api, socket, entry) {
        api0 = api;
        const d = entry.data && typeof entry.data === 'object' ? entry.data : {};
        const me = identity(api, socket, entry);
        const mine = tableOf(me._id);
        const seat = mine && seatOf(mine, me._id);
        if (seat && seat.socket !== socket) seat.socket = socket;  // a link that came back
        switch (entry.en) {
        case 'createPrivateTable': {
            if (d.game !== GAME) return false;
            if (me.chips < Number(d.bv)) {
                api.reply(socket, envelope('createPrivateTable', {}, 'error', 'You have no enough chips'));
                return true;
            }
            const t = {
                _id: 'snl-' + st.nextId++, code: String(st.nextCode++), ms: Number(d.ms) === 4 ? 4 : 2,
                bv: Number(d.bv) || 100, creator: me, seats: [], state: '', turn: 0, pot: 0, timers: new Set(),
            };
            st.tables.push(t);
            seatPlayer(api, t, me, socket);
            return true;
        }
        case 'joinPrivateTable': {
            if (d.game !== GAME) return false;
            const t = st.tables.find((x) => x.code === String(d.code));
            if (!t) api.reply(socket, envelope('joinPrivateTable', {}, 'error', 'Invalid room code'));
            else if (t.state !== '' || active(t).length >= t.ms)
                api.reply(socket, envelope('joinPrivateTable', {}, 'error', 'This table is full'));
            else seatPlayer(api, t, me, socket);
            return true;
        }
        case 'startLudoPrivateGame': {
            const t = st.tables.find((x) => x._id === d.tbid);
            if (!t) return false;
            if (t.creator._id !== me._id || t.state !== '' || !full(t))
                api.reply(socket, envelope('startLudoPrivateGame', {}, 'error', 'The table cannot start yet'));
            else start(api, t);
            return true;
        }
        case 'rotateDice':
            if (!mine) return false;
            if (mine.state === 'RoundStarted' && seat.si === mine.turn && !mine.rolled) roll(api, mine, seat, false);
            return true;
        case 'saveMove':
            if (!mine) return false;
            if (mine.awaiting && mine.awaiting.si === seat.si) moved(api, mine, seat, Number(d.movePos));
            return true;
        case 'RJT': {
            const t = st.tables.find((x) => x._id === d.tbid);
            const s = t && seatOf(t, d._id);
            if (!s) return false;
            s.socket = socket;
            api.reply(socket, envelope('GT', snapshot(t)));
            return true;
        }
        case 'leaveTable':
            if (!mine) return false;
            leave(api, mine, seat);
            return true;
        default:
            return false;
        }
    },
    control: {
        'POST /_ctl/snakes/players': (b) => {
            for (const p of b.players || []) st.players.set(p.token, { pp: '', chips: 1000, ...p });
            return { players: st.players.size };
        },
        'POST /_ctl/snakes/options': (b) => {
            Object.assign(st.options, b);
            return st.options;
        },
        'POST /_ctl/snakes/dice': (b) => {
            st.dice.push(...(b.values || []).map(Number));
            return { queued: st.dice.length };
        },
        'POST /_ctl/snakes/robot': (b) => {
            const t = st.tables.find((x) => x.code === String(b.code));
            if (!t || !api0) throw new Error('no such table');
            const id = 'robot-' + st.nextId++;
            const s = seatPlayer(api0, t, { _id: id, name: b.name || 'Robot', referralCode: id, pp: '', chips: 1000 }, null, true);
            return { si: s.si, _id: id };
        },
        'POST /_ctl/snakes/timeout': () => {
            const t = current();
            if (!t || !api0) throw new Error('no running table');
            timeout(api0, t);
            return { si: t.turn };
        },
        'POST /_ctl/snakes/winner': (b) => {
            const t = current();
            const s = t && active(t).find((x) => x.si === Number(b.si));
            if (!s || !api0) throw new Error('no such seat');
            winner(api0, t, s);
            return {};
        },
        'GET /_ctl/snakes/tables': () => st.tables.map((t) => ({
            _id: t._id, code: t.code, ms: t.ms, state: t.state, turn: t.turn, pot: t.pot, reported: t.reported || [],
            seats: t.seats.map((s) => ({ _id: s.player._id, si: s.si, movePos: s.movePos, TCount: s.TCount, left: s.left })),
        })),
    },
    reset() {
        for (const t of st.tables) clearTimers(t);
        st = { players: new Map(), tables: [], dice: [], options: defaults(), nextCode: 246810, nextId: 1 };
    },
};
