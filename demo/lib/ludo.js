'use strict';
// Online Ludo tables of the demo server: public tables where computer players
// fill the free seats, and private tables that friends join by code. The
// server keeps every pawn, decides whose turn it is, rolls for computer seats
// and for turns that ran out, and pays the prize.

const crypto = require('crypto');
const rules = require('./rules');
const { str, int, bool, oneOf } = require('./fields');
const { publicStake, friendsStake, prizeOf } = require('./stakes');

const COLOURS = ['blue', 'red', 'green', 'yellow'];
const MODES = ['classic', 'quick', 'populer'];
const BOT_NAMES = ['Meera', 'Kabir', 'Isha', 'Arjun', 'Tara', 'Vivaan', 'Anaya', 'Rohan', 'Diya', 'Kian'];
const MAX_TIMEOUTS = 5;          // lives of a seat
const TURN_SECONDS = { public: 15, private: 20 };
const RESULTS_KEPT_SECONDS = 180; // a table nobody plays again is closed after this

const pick = (list) => list[Math.floor(Math.random() * list.length)];

// The set-up a table request asks for, within what the server offers.
function tableRequest(d, bv) {
    return {
        ms: int(d, 'ms', 2, 4, 2) === 4 ? 4 : 2,
        bv,
        modeType: int(d, 'modeType', 1, 4, 4),
        gameMode: oneOf(d, 'gameMode', MODES, 'classic'),
        timeBased: bool(d, 'timeBased'),
        scoreBased: bool(d, 'scoreBased'),
        gameTimer: Math.min(1800, Math.max(10, int(d, 'gameTimer', -1e9, 1e9, 300))),
    };
}
const isLudo = (d) => str(d, 'game', 32, 'ludo') === 'ludo';
const colourAsked = (d) => COLOURS.indexOf(str(d, 'color', 16));

class Ludo {
    constructor(hub) {
        this.hub = hub;
        this.tables = new Map();   // id -> table
        this.byCode = new Map();   // private code -> table
        this.seatOf = new Map();   // account id -> table
    }

    // ------------------------------------------------------------ requests
    onRequest(socket, acct, en, d) {
        switch (en) {
        case 'selectTableAndJoin': return this.joinPublic(socket, acct, d), true;
        case 'createPrivateTable':
            if (!isLudo(d)) return false;
            return this.createPrivate(socket, acct, d), true;
        case 'joinPrivateTable':
            if (!isLudo(d)) return false;
            return this.joinPrivate(socket, acct, d), true;
        // A player at no Ludo table here may be at another game's (a module's).
        case 'startLudoPrivateGame':
            if (!this.seatOf.has(acct._id)) return false;
            return this.startPrivate(acct, d), true;
        case 'RC': return this.onRoll(acct, d), true;
        case 'MUK': return this.onMove(acct, d), true;
        case 'playAgain': return this.playAgain(socket, acct), true;
        case 'leaveTable':
            if (!this.seatOf.has(acct._id)) return false;
            return this.leave(socket, acct), true;
        case 'RJT':
            if (!this.seatOf.has(acct._id)) return false;
            return this.rejoin(socket, acct, d), true;
        default: return false;
        }
    }

    // What no module answered of the requests passed over above.
    onUnanswered(socket, acct, en, d) {
        if (en === 'leaveTable') return this.leave(socket, acct), true;
        if (en === 'RJT') return this.rejoin(socket, acct, d), true;
        return false;
    }

    // The table a player is seated at, if any, for the login reply.
    pendingTable(acct) {
        const t = this.seatOf.get(acct._id);
        return t && this.tables.has(t._id) && t.state !== '' ? t._id : '';
    }

    // The other humans at the player's table (chat goes to them).
    tableHumans(acct) {
        const t = this.seatOf.get(acct._id);
        return t ? this.humans(t).map((s) => s._id) : [];
    }

    seatedPlayer(id) {
        for (const t of this.tables.values()) {
            const s = this.seatFor(t, id);
            if (s) return s;
        }
        return null;
    }

    humansPlaying() {
        let n = 0;
        for (const t of this.tables.values()) n += this.humans(t).length;
        return n;
    }

    // A dropped link leaves a table that has not started; a match goes on,
    // and the player's turns run out until the link is back.
    onDisconnect(acct) {
        const t = this.seatOf.get(acct._id);
        if (t && t.state === '' && !this.hub.connected(acct._id)) this.removeSeat(t, this.seatFor(t, acct._id), false);
    }

    // ------------------------------------------------------------ seating
    joinPublic(socket, acct, d) {
        if (Object.hasOwn(d, 'tbId')) return this.hub.fail(socket, 'GT', 'This room is no longer running');
        const current = this.seatOf.get(acct._id);
        if (current && current.state !== '') return this.hub.reply(socket, 'GT', this.snapshot(current), 'ludo');
        const bv = publicStake(int(d, 'bv', 0, 1e9, 0));
        if (!bv) return this.hub.fail(socket, 'GT', 'This stake is not offered; please pick another');
        if (acct.chips < bv) return this.hub.fail(socket, 'GT', 'You have no enough chips to join this table');
        if (current) this.removeSeat(current, this.seatFor(current, acct._id), false);
        const t = this.newTable(tableRequest(d, bv), false);
        this.seatHuman(t, acct, colourAsked(d));
        this.hub.reply(socket, 'GT', this.snapshot(t), 'ludo');
        // Computer players sit down one by one over a few seconds.
        let at = 0;
        for (let k = 1; k < t.ms; k++) {
            at += (1.5 + Math.random() * 2.5) * this.hub.pace;
            this.after(t, at, () => {
                const s = this.seatRobot(t);
                if (s) this.send(t, 'JT', this.seatRecord(t, s));
                if (t.seats.every(Boolean)) this.after(t, 0.8 * this.hub.pace, () => this.startCountdown(t));
            });
        }
    }

    createPrivate(socket, acct, d) {
        const bv = friendsStake(int(d, 'bv', 0, 1e9, 0));
        if (!bv) return this.hub.fail(socket, 'createPrivateTable', 'This stake is not offered; please pick another');
        if (acct.chips < bv) return this.hub.fail(socket, 'createPrivateTable', 'You have no enough chips to create this table');
        const current = this.seatOf.get(acct._id);
        if (current) this.removeSeat(current, this.seatFor(current, acct._id), false);
        const t = this.newTable(tableRequest(d, bv), true);
        t.isPractice = bool(d, 'isPractice', true);
        t.creator = { _id: acct._id, userName: acct.userName };
        do t.code = String(crypto.randomInt(100000, 1000000)); while (this.byCode.has(t.code));
        this.byCode.set(t.code, t);
        this.seatHuman(t, acct, colourAsked(d));
        this.hub.reply(socket, 'GT', this.snapshot(t), 'ludo');
    }

    joinPrivate(socket, acct, d) {
        const t = this.byCode.get(str(d, 'code', 32).trim());
        if (!t || !this.tables.has(t._id)) return this.hub.fail(socket, 'joinPrivateTable', 'No table has this code');
        if (this.seatFor(t, acct._id)) return this.hub.reply(socket, 'GT', this.snapshot(t), 'ludo');
        if (t.state !== '' || t.seats.every(Boolean)) return this.hub.fail(socket, 'joinPrivateTable', 'This table is full or already playing');
        if (acct.chips < t.bv) return this.hub.fail(socket, 'GT', 'You have no enough chips to join this table');
        const current = this.seatOf.get(acct._id);
        if (current) this.removeSeat(current, this.seatFor(current, acct._id), false);
        const s = this.seatHuman(t, acct, -1);
        this.hub.reply(socket, 'GT', this.snapshot(t), 'ludo');
        this.send(t, 'JT', this.seatRecord(t, s), acct._id);
    }

    startPrivate(acct, d) {
        const t = this.seatOf.get(acct._id);
        const tbid = str(d, 'tbid', 64);
        if (!t || !t.isPrivate || t.state !== '' || (tbid && tbid !== t._id)) return;
        if (!t.creator || t.creator._id !== acct._id || this.present(t).length < 2) return;
        this.startCountdown(t);
    }

    newTable(o, isPrivate) {
        const t = {
            _id: 't' + crypto.randomBytes(5).toString('hex'),
            qId: '',
            ...o,
            isPrivate,
            userTurnTimer: this.hub.turnSeconds || (isPrivate ? TURN_SECONDS.private : TURN_SECONDS.public),
            code: '',
            creator: null,
            seats: new Array(o.ms).fill(null),
            left: [],
            state: '',
            pv: 0,
            turn: null,
            finished: [],
            timers: new Set(),
            countdownEnds: 0,
            gameEnds: 0,
            matches: 0,
        };
        this.tables.set(t._id, t);
        return t;
    }

    // Colours follow the seats round the board from the first player's choice,
    // so every client draws the same board.
    colourOf(t, si) {
        const step = t.ms === 2 ? 2 : 1;
        return COLOURS[(t.baseColour + si * step) % 4];
    }

    seatHuman(t, acct, colour) {
        const si = t.seats.findIndex((s) => !s);
        if (t.baseColour === undefined) t.baseColour = colour >= 0 ? colour : 0;
        const s = this.newSeat(t, si, {
            _id: acct._id, name: acct.userName, referralCode: acct.referralCode, pp: acct.pp,
            countryCode: acct.countryCode || 'IN', isRobot: false,
        });
        this.seatOf.set(acct._id, t);
        return s;
    }

    seatRobot(t) {
        const si = t.seats.findIndex((s) => !s);
        if (si < 0) return null;
        const taken = new Set(t.seats.filter(Boolean).map((s) => s.name));
        const free = BOT_NAMES.filter((n) => !taken.has('Bot ' + n));
        const n = 1 + Math.floor(Math.random() * 900);
        return this.newSeat(t, si, {
            _id: 'bot' + crypto.randomBytes(4).toString('hex'), name: 'Bot ' + pick(free), referralCode: 'BOT' + String(n).padStart(3, '0'),
            // No picture: the client shows a robot's picture at its native size, and its initial is clearer.
            pp: '', countryCode: 'IN', isRobot: true,
            chips: 5000 + Math.floor(Math.random() * 45) * 1000,
        });
    }

    newSeat(t, si, who) {
        const s = {
            si, ...who, color: this.colourOf(t, si), dvp: rules.startPositions(t.gameMode), TCount: 0, score: 0,
            lastDice: 0, active: true, kills: 0, killed: 0,
        };
        t.seats[si] = s;
        return s;
    }

    seatFor(t, id) {
        return t.seats.find((s) => s && s._id === id) || null;
    }

    humans(t) {
        return t.seats.filter((s) => s && !s.isRobot);
    }

    present(t) {
        return t.seats.filter(Boolean);
    }

    playing(t) {
        return t.seats.filter((s) => s && s.active);
    }

    chipsOf(s) {
        if (s.isRobot) return s.chips;
        const a = this.hub.store.get(s._id);
        return a ? a.chips : 0;
    }

    seatRecord(t, s, extra = {}) {
        return {
            _id: s._id, si: s.si, name: s.name, referralCode: s.referralCode, pp: s.pp, chips: this.chipsOf(s),
            countryCode: s.countryCode, isRobot: s.isRobot ? 1 : 0, TCount: s.TCount, color: s.color, dvp: [...s.dvp],
            ...extra,
        };
    }

    snapshot(t) {
        const out = {
            _id: t._id, ms: t.ms, bv: t.bv, pv: t.pv, userTurnTimer: t.userTurnTimer, gameMode: t.gameMode,
            modeType: t.modeType, timeBased: t.timeBased, scoreBased: t.scoreBased, gameTimer: t.gameTimer,
            _ip: t.isPrivate ? 1 : 0, isPractice: !!t.isPractice, privateTableCode: t.code,
            pi: this.present(t).map((s) => this.seatRecord(t, s)),
            tst: t.state, qId: t.qId,
        };
        if (t.creator) out.creatore = { ...t.creator };
        const now = Date.now();
        if (t.state === 'RoundTimerStarted') out.Timer = Math.max(0, 10 - (t.countdownEnds - now) / 1000);
        if (t.state === 'RoundStarted' && t.turn) {
            out.tos = t.turn.si;
            out.Timer = Math.max(1, (t.turn.deadline - now) / 1000);
            if (t.timeBased) out.gTimer = Math.max(0, (t.gameEnds - now) / 1000);
        }
        return out;
    }

    // ------------------------------------------------------------ timing
    after(t, seconds, fn) {
        const h = setTimeout(() => {
            t.timers.delete(h);
            if (!this.tables.has(t._id)) return;
            try {
                fn();
            } catch (e) {
                // A fault in one table's step is logged; the server and the other tables go on.
                this.hub.log(`table ${t._id} failed: ${e && e.stack ? e.stack : e}`);
            }
        }, Math.max(0, seconds * 1000));
        t.timers.add(h);
        return h;
    }

    cancelAll(t) {
        for (const h of t.timers) clearTimeout(h);
        t.timers.clear();
    }

    // A push to every human at the table, or all but one.
    send(t, en, data, except) {
        for (const s of this.humans(t)) if (s._id !== except) this.hub.push(s._id, en, data, 'ludo');
    }

    // ------------------------------------------------------------ a match
    startCountdown(t) {
        this.cancelAll(t);
        t.matches++;
        t.qId = 'LD-' + t._id.slice(1, 7).toUpperCase() + '-' + t.matches;
        for (const s of this.present(t)) {
            s.dvp = rules.startPositions(t.gameMode);
            Object.assign(s, { TCount: 0, score: 0, lastDice: 0, active: true, kills: 0, killed: 0, place: 0 });
        }
        t.left = [];
        t.finished = [];
        t.turn = null;
        t.pv = 0;
        const rts = Math.max(3, Math.round(5 * this.hub.pace));
        t.state = 'RoundTimerStarted';
        t.countdownEnds = Date.now() + rts * 1000;
        this.send(t, 'RTS', { rts, qId: t.qId });
        this.after(t, rts, () => this.collectBoot(t));
    }

    collectBoot(t) {
        if (t.state !== 'RoundTimerStarted') return;
        // A player who cannot pay the boot any more leaves before the match.
        for (const s of this.humans(t)) if (this.chipsOf(s) < t.bv) this.removeSeat(t, s, false, 'You have no enough chips for this table');
        if (!this.tables.has(t._id)) return;
        if (this.present(t).length < 2) return this.waitAgain(t);
        for (const s of this.present(t)) {
            if (s.isRobot) s.chips -= t.bv;
            else this.hub.credit(s._id, { chips: -t.bv });
            t.pv += t.bv;
        }
        // Kept with the balances until the match pays out: a stop before that gives them back.
        this.hub.store.openMatch(t.qId, this.humans(t).map((s) => ({ _id: s._id, bv: t.bv })));
        t.state = 'RoundStarted';
        this.send(t, 'CBV', { s: this.present(t).map((s) => s.si), bv: t.bv, qId: t.qId });
        this.after(t, 1.4, () => {
            this.send(t, 'GameStart', {});
            if (t.timeBased) {
                t.gameEnds = Date.now() + t.gameTimer * 1000;
                this.after(t, t.gameTimer, () => {
                    this.send(t, 'TimeUp', {});
                    this.after(t, 1.5, () => this.endMatch(t));
                });
            }
            this.after(t, 1.0, () => this.startTurn(t, this.present(t)[0].si));
        });
    }

    // Back to waiting for players (a private table that lost its friends).
    waitAgain(t) {
        this.cancelAll(t);
        t.state = '';
        t.turn = null;
        if (this.humans(t).length === 0) return this.close(t);
        for (const s of this.humans(t)) this.hub.push(s._id, 'GT', this.snapshot(t), 'ludo');
    }

    startTurn(t, si) {
        const seat = t.seats[si];
        const id = (t.turn ? t.turn.id : 0) + 1;
        t.turn = { id, si, dice: 0, phase: 'roll', rerolled: false, deadline: Date.now() + t.userTurnTimer * 1000 };
        this.send(t, 'UTS', {
            nt: si, turnTime: t.userTurnTimer,
            PiValue: this.playing(t).map((s) => ({ si: s.si, dvp: [...s.dvp], homeLock: false, Ldv: s.lastDice })),
        });
        const mine = () => t.turn && t.turn.id === id && t.state === 'RoundStarted';
        if (seat.isRobot) {
            this.after(t, (0.8 + Math.random() * 0.8) * this.hub.pace + 0.3, () => mine() && this.robotRoll(t, seat));
        } else {
            // Stopped by the player's move; until then the turn may run out.
            t.turn.clock = this.after(t, t.userTurnTimer, () => mine() && t.turn.phase !== 'walk' && this.timedOut(t, seat));
        }
    }

    stopClock(t) {
        if (!t.turn || !t.turn.clock) return;
        clearTimeout(t.turn.clock);
        t.timers.delete(t.turn.clock);
        t.turn.clock = null;
    }

    robotRoll(t, seat) {
        const v = rules.serverRoll(seat.dvp, seat.lastDice);
        this.rolled(t, seat, v, { onTurnExpire: false, reRotation: false });
        const id = t.turn.id;
        this.after(t, 0.6 + 0.8 * this.hub.pace, () => t.turn && t.turn.id === id && this.autoMove(t, seat, false));
    }

    rolled(t, seat, v, how, except) {
        t.turn.dice = v;
        seat.lastDice = v;
        t.turn.phase = 'move';
        this.send(t, 'AD', { si: seat.si, diceValue: v, blankData: false, ...how }, except);
    }

    // The computer's choice for a computer seat or for a turn that ran out.
    autoMove(t, seat, expired) {
        const pawn = rules.computerChoice(this.playing(t), t.ms, seat.si, t.turn.dice);
        if (pawn === null) return this.pass(t, 0.4);
        this.move(t, seat, pawn, expired);
    }

    pass(t, delay) {
        const id = t.turn.id;
        this.stopClock(t);
        t.turn.phase = 'walk';
        this.after(t, delay, () => t.turn && t.turn.id === id && this.nextTurn(t, false));
    }

    onRoll(acct, d) {
        const t = this.seatOf.get(acct._id);
        const seat = t && this.seatFor(t, acct._id);
        if (!seat || t.state !== 'RoundStarted' || !t.turn || t.turn.si !== seat.si) return;
        const asked = int(d, 'diceValue', 1, 6, 0);
        if (!asked) return;
        const reroll = bool(d, 'reRotation');
        if (reroll) {
            // One paid re-roll of a result not yet played, where the mode offers it.
            if (t.gameMode === 'classic' || t.turn.phase !== 'move' || t.turn.rerolled || acct.diamond < 1) return;
            t.turn.rerolled = true;
            this.hub.credit(acct._id, { diamond: -1 });
        } else if (t.turn.phase !== 'roll') {
            return;
        }
        // The server rolls; the client's figure only says that it rolled. The
        // roller's die shows the server's at once.
        const v = rules.serverRoll(seat.dvp, seat.lastDice);
        this.rolled(t, seat, v, { onTurnExpire: false, reRotation: reroll }, acct._id);
        this.hub.push(acct._id, 'AD', { si: seat.si, diceValue: v, blankData: true, onTurnExpire: false, reRotation: true }, 'ludo');
        if (rules.movable(seat.dvp, v).length === 0) this.pass(t, 1.2);
    }

    onMove(acct, d) {
        const t = this.seatOf.get(acct._id);
        const seat = t && this.seatFor(t, acct._id);
        if (!seat || t.state !== 'RoundStarted' || !t.turn || t.turn.si !== seat.si || t.turn.phase !== 'move') return;
        const pawn = int(d, 'kukari', 0, 3, -1);
        if (!rules.movable(seat.dvp, t.turn.dice).includes(pawn)) return;
        this.move(t, seat, pawn, false);
    }

    move(t, seat, pawn, auto) {
        const v = t.turn.dice;
        const from = seat.dvp[pawn];
        const to = rules.target(from, v);
        const hit = from === -1 ? null : rules.captureAt(this.playing(t), t.ms, seat.si, to);
        let taken = null;
        if (hit) {
            const victim = t.seats[hit.si];
            taken = { p: victim.dvp[hit.pawn] };
            victim.dvp[hit.pawn] = -1;
            victim.killed++;
            seat.kills++;
            seat.score += 20;
        }
        seat.dvp[pawn] = to;
        seat.score += from === -1 ? 1 : v;
        this.stopClock(t);
        t.turn.phase = 'walk';
        this.send(t, 'MUK', { si: seat.si, dv: v, kukari: pawn, score: seat.score, dvp: [...seat.dvp], autoMove: auto });
        const done = seat.dvp.filter((p) => p === rules.HOME).length >= t.modeType;
        const id = t.turn.id;
        const wait = rules.walkSeconds(from, to, taken) + 0.5;
        if (done) {
            seat.place = t.finished.length + 1;
            t.finished.push(seat.si);
            this.after(t, wait, () => this.endMatch(t));
            return;
        }
        const again = v === 6 || !!taken || to === rules.HOME;
        this.after(t, wait, () => t.turn && t.turn.id === id && this.nextTurn(t, again));
    }

    timedOut(t, seat) {
        seat.TCount++;
        this.send(t, 'TUT', { si: seat.si, TCount: seat.TCount });
        if (seat.TCount >= MAX_TIMEOUTS) return this.removeSeat(t, seat, true);
        const id = t.turn.id;
        if (t.turn.phase === 'roll') this.rolled(t, seat, rules.serverRoll(seat.dvp, seat.lastDice), { onTurnExpire: true, reRotation: false });
        this.after(t, 1.0, () => t.turn && t.turn.id === id && this.autoMove(t, seat, true));
    }

    nextTurn(t, again) {
        const cur = t.turn ? t.turn.si : -1;
        const open = (s) => s && s.active && !s.place;
        if (again && open(t.seats[cur])) return this.startTurn(t, cur);
        for (let k = 1; k <= t.ms; k++) {
            const s = t.seats[(cur + k + t.ms) % t.ms];
            if (open(s)) return this.startTurn(t, s.si);
        }
        this.endMatch(t);
    }

    endMatch(t) {
        if (t.state !== 'RoundStarted') return;
        this.cancelAll(t);
        t.turn = null;
        t.state = 'winnerDeclare';
        const progress = (s) => s.dvp.reduce((sum, p) => sum + Math.max(0, p + 1), 0) + (t.scoreBased || t.timeBased ? s.score * 100 : 0);
        const ranked = [
            ...t.finished.map((si) => t.seats[si]),
            ...this.playing(t).filter((s) => !s.place).sort((a, b) => progress(b) - progress(a)),
        ];
        const { prize } = prizeOf(t.pv, this.hub.config.commissionPer);
        const rows = ranked.map((s, i) => {
            const place = i + 1;
            const won = place === 1 ? prize : 0;
            const a = s.isRobot ? null : this.hub.store.get(s._id);
            const stat = resultStat(a ? a.stat : {}, s);
            if (s.isRobot) s.chips += won;
            else this.finishStats(s, { chips: won, gameWon: place === 1 ? 1 : 0 });
            return this.seatRecord(t, s, { isWin: place === 1, win: place === 1, winPosition: place, userWinnerChips: won, stat });
        });
        this.hub.store.closeMatch(t.qId);
        if (ranked.length && ranked[0].place) {
            this.send(t, 'PartialWiner', { si: ranked[0].si, isWin: true, win: true, winPosition: 1 });
        }
        const result = {
            gameMode: t.gameMode, modeType: t.modeType, privateTableCode: t.code, pi: rows,
            leaveUser: t.left.map((l) => ({ ...l, winPosition: 4, userWinnerChips: 0 })),
        };
        this.send(t, 'userWinner', result);
        this.keepHistory(t, ranked[0], result);
        this.after(t, RESULTS_KEPT_SECONDS, () => this.close(t));
    }

    // A game goes into the history of every player of the server who played it.
    keepHistory(t, winner, result) {
        const who = (s) => ({ _id: s._id, name: s.name, referralCode: s.referralCode, pp: s.pp });
        const row = {
            _id: 'g' + crypto.randomBytes(6).toString('hex'), game: 'ludo', isPrivate: t.isPrivate, gameMode: t.gameMode, bv: t.bv, modeType: t.modeType,
            ms: t.ms, winner: winner ? [{ _id: winner._id }] : [], cd: new Date().toISOString(),
            privateTableCode: t.code, pi: this.playing(t).map(who), leaveUser: t.left.map(who),
            result: { ...result, ms: t.ms, game: 'ludo' },
        };
        if (t.creator) {
            const c = this.hub.store.get(t.creator._id);
            row.creatore = { ...t.creator, referralCode: c ? c.referralCode : '', pp: c ? c.pp : '' };
        }
        for (const s of [...this.humans(t), ...t.left.filter((l) => !l.isRobot)]) {
            const a = this.hub.store.get(s._id);
            if (!a) continue;
            a.history = [row, ...(a.history || [])].slice(0, 30);
        }
        this.hub.store.save();
    }

    finishStats(s, extra) {
        this.hub.credit(s._id, { gamePlayed: 1, killOpp: s.kills, killedByOpp: s.killed, ...extra });
    }

    playAgain(socket, acct) {
        const t = this.seatOf.get(acct._id);
        if (!t) return this.hub.reply(socket, 'leaveTable', { uid: acct._id }, 'ludo');
        // Only a finished match is played again; a table still filling or
        // counting down just shows where it stands.
        if (t.state !== 'winnerDeclare') return this.hub.reply(socket, 'GT', this.snapshot(t), 'ludo');
        if (acct.chips < t.bv) return this.hub.fail(socket, 'GT', 'You have no enough chips to play again');
        if (t.isPrivate && this.present(t).length < 2) return this.waitAgain(t);
        if (!t.isPrivate) {
            // Computer players that have run short of chips give their seat to others.
            for (const s of this.present(t)) if (s.isRobot && s.chips < t.bv) s.chips += 20000;
        }
        this.startCountdown(t);
    }

    leave(socket, acct) {
        const t = this.seatOf.get(acct._id);
        const seat = t && this.seatFor(t, acct._id);
        if (!seat) {
            this.seatOf.delete(acct._id);
            return this.hub.reply(socket, 'leaveTable', { uid: acct._id }, 'ludo');
        }
        this.removeSeat(t, seat, false);
    }

    // Takes a seat off the table; everyone there hears it, the leaver included.
    removeSeat(t, seat, auto, message) {
        if (!seat) return;
        const wasTurn = t.turn && t.turn.si === seat.si && t.state === 'RoundStarted';
        this.send(t, 'leaveTable', auto ? { uid: seat._id, auto: true } : { uid: seat._id });
        if (message && !seat.isRobot) this.hub.push(seat._id, 'HP', {}, undefined, message);
        if (t.state === 'RoundStarted') {
            t.left.push(this.seatRecord(t, seat, { autoLeave: !!auto }));
            if (!seat.isRobot) this.finishStats(seat, {});
        }
        t.seats[seat.si] = null;
        seat.active = false;
        if (!seat.isRobot && this.seatOf.get(seat._id) === t) this.seatOf.delete(seat._id);
        if (this.humans(t).length === 0) return this.close(t);
        if (t.creator && t.creator._id === seat._id) {
            // Someone must still be able to start the table: the next player takes it over.
            const next = this.humans(t)[0];
            t.creator = { _id: next._id, userName: next.name };
            if (t.state === '') return this.waitAgain(t);
        }
        if (t.state === 'RoundStarted') {
            if (this.playing(t).length <= 1) return this.endMatch(t);
            if (wasTurn) this.nextTurn(t, false);
        } else if (t.state === 'RoundTimerStarted' && this.present(t).length < 2) {
            this.waitAgain(t);
        } else if (t.state === '' && !t.isPrivate) {
            // A public table never waits with computer players alone.
            this.close(t);
        }
    }

    close(t) {
        this.cancelAll(t);
        // Every player left a running match: their stakes are forfeit, not open.
        if (t.state === 'RoundStarted') this.hub.store.closeMatch(t.qId);
        this.tables.delete(t._id);
        if (t.code) this.byCode.delete(t.code);
        for (const s of this.humans(t)) if (this.seatOf.get(s._id) === t) this.seatOf.delete(s._id);
    }

    rejoin(socket, acct, d) {
        const t = this.seatOf.get(acct._id);
        const tbid = str(d, 'tbid', 64);
        if (t && this.tables.has(t._id) && (!tbid || tbid === t._id)) return this.hub.reply(socket, 'GT', this.snapshot(t), 'ludo');
        // Nothing to go back to: an answer that only ends the rejoin.
        this.hub.reply(socket, 'RJT', {});
    }
}

// The statistics shown with a result: games and wins from before this match
// (the client adds it), captures made and suffered including it; never below 0.
function resultStat(before, s) {
    const n = (v) => (Number.isInteger(v) && v > 0 ? v : 0);
    return {
        gamePlayed: n(before.gamePlayed), gameWon: n(before.gameWon),
        killOpp: n(before.killOpp) + n(s.kills), killedByOpp: n(before.killedByOpp) + n(s.killed),
    };
}

module.exports = { Ludo, resultStat };
