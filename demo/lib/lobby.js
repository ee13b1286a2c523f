'use strict';
// Sign-in, the login reply, balances, the daily bonus, live player counts and
// table chat of the demo server.

const crypto = require('crypto');
const { str, int } = require('./fields');

const DAY = 24 * 3600 * 1000;
const CODE_LIFETIME = 10 * 60 * 1000;
const CODES_KEPT = 5000;          // codes waiting at once, over every link
const CODES_PER_LINK = 5;         // a link asks for no more in a minute
const CODE_TRIES = 5;             // wrong answers before a code is spent
// Rewarded videos: the server's own amount, a pause between two, a day's number.
const REWARD = { chips: 100, diamonds: 1, gapMs: 30 * 1000, perDay: 10 };
const LOGIN_REFUSED = 'Please sign in again';
const DAILY_BONUS = [100, 250, 500, 150, 1000, 200, 750, 300, 2000, 400];
const RULES = {
    create_challenge: ['Pick a stake you can afford; the boot is taken from every seat when the match starts.'],
    submit_result: ['Results are decided by the server when the match ends.'],
    warning: ['Leaving a running match forfeits its boot.'],
    rules: ['Roll a 6 to bring a pawn out.', 'A 6, a capture or a pawn reaching home gives another roll.',
            'Safe cells are marked with a star; no pawn is captured there.'],
};

class Lobby {
    constructor(hub) {
        this.hub = hub;
        this.codes = new Map(); // mobile -> {otp, at, tries}, oldest first; in memory only
        this.asked = new Map(); // socket id -> times of its recent code requests
        this.counts = {
            playOnline: { classic: 140 + rnd(40), popular: 50 + rnd(20), quick: 30 + rnd(15) },
            playWithFriend: { classic: 12 + rnd(8), popular: 5 + rnd(5), quick: 3 + rnd(4) },
            SnakesAndLadders: 20 + rnd(10),
        };
    }

    onRequest(socket, en, d, token) {
        switch (en) {
        case 'generateOtp': return this.generateOtp(socket, d), true;
        case 'verifyOtp': return this.verifyOtp(socket, d), true;
        case 'validateReferralCode': return this.validateReferral(socket, d), true;
        case 'GAME_LOGIN': return this.login(socket, d, token), true;
        default: break;
        }
        const acct = this.hub.account(socket);
        if (!acct) return false;
        switch (en) {
        case 'getLiveUserCountFromDB':
        case 'getLiveUserCount': return this.hub.reply(socket, en, this.liveCounts()), true;
        case 'getLudoKingRules': return this.hub.reply(socket, en, RULES), true;
        case 'collectSpinerBonus': return this.collectDailyBonus(socket, acct), true;
        case 'collectBonus': return this.collectReward(socket, acct, d), true;
        case 'sendMsg': return this.chat(socket, acct, d), true;
        case 'showEmoji': return true;
        default: return false;
        }
    }

    // ------------------------------------------------------------ sign-in
    forget(socket) {
        this.asked.delete(socket.id);
    }

    generateOtp(socket, d) {
        const mobile = str(d, 'mobile', 10);
        if (!/^[0-9]{10}$/.test(mobile)) return this.hub.fail(socket, 'generateOtp', 'Please enter a valid mobile number');
        const now = Date.now();
        const recent = (this.asked.get(socket.id) || []).filter((t) => now - t < 60 * 1000);
        // Codes leave in the order they came: the expired ones are at the front.
        for (const [m, c] of this.codes) {
            if (now - c.at < CODE_LIFETIME) break;
            this.codes.delete(m);
        }
        if (recent.length >= CODES_PER_LINK || (this.codes.size >= CODES_KEPT && !this.codes.has(mobile))) {
            return this.hub.fail(socket, 'generateOtp', 'Too many codes asked for; please wait a minute');
        }
        recent.push(now);
        this.asked.set(socket.id, recent);
        const otp = String(crypto.randomInt(0, 1000000)).padStart(6, '0');
        this.codes.delete(mobile);
        this.codes.set(mobile, { otp, at: now, tries: 0 });
        // A demo has no SMS: the code travels back and the client fills it in.
        this.hub.reply(socket, 'generateOtp', { otp, isDirectFill: true }, undefined, 'OTP sent successfully');
    }

    // Whether the code is the one sent to the number; a few wrong tries spend it.
    codeOk(mobile, otp) {
        const c = this.codes.get(mobile);
        if (!c || Date.now() - c.at >= CODE_LIFETIME) return false;
        if (typeof otp === 'string' && otp.length === 6 && crypto.timingSafeEqual(Buffer.from(otp), Buffer.from(c.otp))) return true;
        if (++c.tries >= CODE_TRIES) this.codes.delete(mobile);
        return false;
    }

    verifyOtp(socket, d) {
        const mobile = str(d, 'mobile', 10);
        if (!this.codeOk(mobile, str(d, 'otp', 6))) return this.hub.fail(socket, 'verifyOtp', 'Wrong OTP, please try again');
        this.hub.reply(socket, 'verifyOtp', { new: !this.hub.store.find(mobile) });
    }

    validateReferral(socket, d) {
        const code = str(d, 'referralCode', 32).trim();
        const valid = /^[A-Za-z0-9]{6}$/.test(code);
        this.hub.reply(socket, 'validateReferralCode', valid ? { isValid: true, referralCode: code.toUpperCase() } : { isValid: false },
            undefined, valid ? 'Referral code applied' : 'Invalid referral code');
    }

    // A sign-in needs the code just sent to the number, or a token this
    // server issued to that player; a refusal never tells whether the number
    // has a player.
    login(socket, d, envelopeToken) {
        const store = this.hub.store;
        const mobile = str(d, 'mobile', 10);
        if (!/^[0-9]{10}$/.test(mobile)) return this.hub.fail(socket, 'GAME_LOGIN', LOGIN_REFUSED);
        let acct = store.find(mobile);
        let token = str(d, 'token', 128) || envelopeToken || '';
        if (Object.hasOwn(d, 'otp')) {
            if (!this.codeOk(mobile, str(d, 'otp', 6))) return this.hub.fail(socket, 'GAME_LOGIN', 'Wrong OTP, please sign in again');
            this.codes.delete(mobile);
            if (!acct) {
                const name = str(d, 'un', 64).trim();
                acct = store.create(mobile, name && name !== 'Guest' ? name : 'Player' + mobile.slice(-4),
                    str(d, 'referralCode', 6).toUpperCase());
                acct.isNew = true;
            }
            token = store.issueToken(acct);
        } else if (!acct || !store.tokenOk(acct, token)) {
            return this.hub.fail(socket, 'GAME_LOGIN', LOGIN_REFUSED);
        }
        this.hub.bind(socket, acct, token);
        const data = {
            _id: acct._id, userName: acct.userName, email: '', chips: acct.chips, cash: acct.cash, winnCash: acct.winnCash,
            diamond: acct.diamond, pp: acct.pp, mobile, countryCode: acct.countryCode, referralCode: acct.referralCode,
            new: !!acct.isNew, ult: 'guest', classicStatus: { gameWon: acct.stat.gameWon },
            ...this.bonusFields(acct),
        };
        delete acct.isNew;
        const tbid = this.hub.ludo.pendingTable(acct);
        if (tbid) data.tbid = tbid;
        this.hub.reply(socket, 'GAME_LOGIN', data, undefined, 'Login successful', token);
    }

    // ------------------------------------------------------------ daily bonus
    bonusFields(acct) {
        const wait = acct.lastBonusAt + DAY - Date.now();
        if (wait > 0) return { day_bonus_time: Math.ceil(wait / 1000) };
        if (!acct.pendingBonus) {
            const day = (acct.bonusDay % 7) + 1;
            // The wheel turns on by (slots - bonus_index) slots, so this index lands it on the slot won.
            const slot = crypto.randomInt(0, DAILY_BONUS.length);
            const index = (DAILY_BONUS.length - slot) % DAILY_BONUS.length;
            acct.pendingBonus = { bonus_index: index, day_bonus: day * 100, day, total_chips: DAILY_BONUS[slot] + day * 100 };
            this.hub.store.save();
        }
        return { day_bonus_time: 0, bonus: { ...acct.pendingBonus } };
    }

    // The amount is the server's own figure, whatever the request says.
    collectDailyBonus(socket, acct) {
        if (!acct.pendingBonus || acct.lastBonusAt + DAY > Date.now()) {
            return this.hub.fail(socket, 'collectSpinerBonus', 'Your next daily bonus is not ready yet');
        }
        const amount = acct.pendingBonus.total_chips;
        acct.lastBonusAt = Date.now();
        acct.bonusDay = acct.pendingBonus.day;
        delete acct.pendingBonus;
        this.hub.credit(acct._id, { chips: amount });
    }

    // Free chips after a rewarded video: the demo grants up to a small amount.
    // The amount is the server's; a pause between two and a number per day.
    collectReward(socket, acct, d) {
        const diamonds = str(d, 'type', 16) === 'diamonds';
        const now = Date.now();
        const today = new Date(now).toISOString().slice(0, 10);
        const r = acct.rewards && acct.rewards.day === today ? acct.rewards : { day: today, count: 0, lastAt: 0 };
        if (r.count >= REWARD.perDay) return this.hub.fail(socket, 'collectBonus', 'No more free chips today; come back tomorrow');
        if (now - r.lastAt < REWARD.gapMs) return this.hub.fail(socket, 'collectBonus', 'Please wait a little before the next free chips');
        acct.rewards = { day: today, count: r.count + 1, lastAt: now };
        const bonus = diamonds ? REWARD.diamonds : REWARD.chips;
        this.hub.credit(acct._id, diamonds ? { diamond: bonus } : { chips: bonus });
        this.hub.reply(socket, 'collectBonus', { bonus, type: diamonds ? 'diamonds' : 'chips' });
    }

    // ------------------------------------------------------------ counts
    liveCounts() {
        const playing = this.hub.ludo.humansPlaying();
        const c = this.counts;
        return {
            playOnline: { ...c.playOnline, classic: c.playOnline.classic + playing },
            playWithFriend: { ...c.playWithFriend },
            SnakesAndLadders: c.SnakesAndLadders,
        };
    }

    // A small step up or down for each count.
    drift() {
        const step = (v, min) => Math.max(min, v + rnd(7) - 3);
        const c = this.counts;
        for (const k of ['classic', 'popular', 'quick']) {
            c.playOnline[k] = step(c.playOnline[k], 10);
            c.playWithFriend[k] = step(c.playWithFriend[k], 0);
        }
        c.SnakesAndLadders = step(c.SnakesAndLadders, 2);
        return this.liveCounts();
    }

    // ------------------------------------------------------------ chat
    chat(socket, acct, d) {
        const msg = str(d, 'msg', 4000).slice(0, 200).trim();
        if (!msg) return;
        const row = { _id: 'm' + crypto.randomBytes(5).toString('hex'), userId: acct._id, msg, userName: acct.userName,
                      time: new Date().toISOString() };
        const to = this.hub.ludo.tableHumans(acct);
        if (to.length === 0) return this.hub.reply(socket, 'sendMsg', row);
        for (const id of to) this.hub.push(id, 'sendMsg', row);
    }
}

function rnd(n) {
    return Math.floor(Math.random() * n);
}

module.exports = { Lobby, DAILY_BONUS, REWARD };
