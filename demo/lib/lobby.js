'use strict';
// Sign-in, the login reply, balances, the daily bonus, live player counts and
// table chat of the demo server.

const crypto = require('crypto');

const DAY = 24 * 3600 * 1000;
const CODE_LIFETIME = 10 * 60 * 1000;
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
        this.codes = new Map(); // mobile -> {otp, at}; in memory only
        this.counts = {
            playOnline: { classic: 140 + rnd(40), popular: 50 + rnd(20), quick: 30 + rnd(15) },
            playWithFriend: { classic: 12 + rnd(8), popular: 5 + rnd(5), quick: 3 + rnd(4) },
            SnakesAndLadders: 20 + rnd(10),
        };
    }

    onRequest(socket, en, data) {
        const d = data && typeof data === 'object' && !Array.isArray(data) ? data : {};
        switch (en) {
        case 'generateOtp': return this.generateOtp(socket, d), true;
        case 'verifyOtp': return this.verifyOtp(socket, d), true;
        case 'validateReferralCode': return this.validateReferral(socket, d), true;
        case 'GAME_LOGIN': return this.login(socket, d), true;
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
    generateOtp(socket, d) {
        const mobile = String(d.mobile || '');
        if (!/^[0-9]{10}$/.test(mobile)) return this.hub.fail(socket, 'generateOtp', 'Please enter a valid mobile number');
        const otp = String(crypto.randomInt(0, 1000000)).padStart(6, '0');
        if (this.codes.size > 1000) {
            for (const [m, c] of this.codes) if (Date.now() - c.at >= CODE_LIFETIME) this.codes.delete(m);
        }
        this.codes.set(mobile, { otp, at: Date.now() });
        // A demo has no SMS: the code travels back and the client fills it in.
        this.hub.reply(socket, 'generateOtp', { otp, isDirectFill: true }, undefined, 'OTP sent successfully');
    }

    codeOk(mobile, otp) {
        const c = this.codes.get(mobile);
        return !!c && Date.now() - c.at < CODE_LIFETIME && c.otp === String(otp);
    }

    verifyOtp(socket, d) {
        const mobile = String(d.mobile || '');
        if (!this.codeOk(mobile, d.otp)) return this.hub.fail(socket, 'verifyOtp', 'Wrong OTP, please try again');
        this.hub.reply(socket, 'verifyOtp', { new: !this.hub.store.find(mobile) });
    }

    validateReferral(socket, d) {
        const code = String(d.referralCode || '').trim();
        const valid = /^[A-Za-z0-9]{6}$/.test(code);
        this.hub.reply(socket, 'validateReferralCode', valid ? { isValid: true, referralCode: code.toUpperCase() } : { isValid: false },
            undefined, valid ? 'Referral code applied' : 'Invalid referral code');
    }

    login(socket, d) {
        const store = this.hub.store;
        const mobile = String(d.mobile || '');
        let acct = /^[0-9]{10}$/.test(mobile) ? store.find(mobile) : null;
        if (d.otp !== undefined) {
            if (!this.codeOk(mobile, d.otp)) return this.hub.fail(socket, 'GAME_LOGIN', 'Wrong OTP, please sign in again');
            this.codes.delete(mobile);
            if (!acct) {
                const name = String(d.un || '').trim();
                acct = store.create(mobile, name && name !== 'Guest' ? name : 'Player' + mobile.slice(-4),
                    typeof d.referralCode === 'string' ? d.referralCode.toUpperCase() : '');
                acct.isNew = true;
            }
        } else if (!acct) {
            return this.hub.fail(socket, 'GAME_LOGIN', 'Please sign in again');
        }
        const token = this.hub.bind(socket, acct);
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
    collectReward(socket, acct, d) {
        const diamonds = d.type === 'diamonds';
        const asked = Math.trunc(Number(d.bonus));
        const bonus = Math.max(0, Math.min(diamonds ? 5 : 500, Number.isFinite(asked) ? asked : 0));
        if (bonus < 1) return;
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
        const msg = String(d.msg || '').slice(0, 200).trim();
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

module.exports = { Lobby, DAILY_BONUS };
