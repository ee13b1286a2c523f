'use strict';
// Players of the demo server, kept in one small JSON file so that a restart
// remembers them. Mobile numbers and sign-in tokens are stored only as
// hashes: the file never holds a number, a code or a token.
//
// The file also holds the stakes of matches that have started and not ended
// ("open"). Stakes leave the balances and enter this list in the same change,
// and prizes are paid as the entry goes, so whatever version of the file a
// crash leaves behind, the stakes of a match cut short are given back at the
// next start.
//
// Saves run in the background a moment after a change: the whole file goes
// to a temporary file, which is synced, renamed over the old one, and then
// the folder is synced. A failed save is logged and tried again.

const fs = require('fs');
const path = require('path');
const crypto = require('crypto');

const NEW_PLAYER = { chips: 10000, diamond: 10, cash: 0, winnCash: 0 };
const SAVE_DELAY_MS = 500;
const RETRY_MS = 2000;
const TOKENS_KEPT = 5; // devices a player stays signed in on

const log = (m) => process.stderr.write('demo: ' + m + '\n');

class Store {
    constructor(dir, { quiet = false } = {}) {
        this.dir = dir;
        this.quiet = quiet;
        this.file = path.join(dir, 'accounts.json');
        this.uploads = path.join(dir, 'uploads');
        fs.mkdirSync(this.uploads, { recursive: true });
        this.data = { salt: crypto.randomBytes(16).toString('hex'), accounts: {}, open: {} };
        this.load();
        this.byId = new Map();
        this.referral = new Map();
        for (const [k, a] of Object.entries(this.data.accounts)) {
            if (!tidy(a)) {
                log(`an account in ${this.file} has no id; it is left out`);
                delete this.data.accounts[k];
                continue;
            }
            this.byId.set(a._id, a);
            this.referral.set(a.referralCode, a);
        }
        this.timer = null;
        this.writing = false;
        this.dirty = false;
        this.refunded = this.refundOpen();
    }

    load() {
        let text;
        try {
            text = fs.readFileSync(this.file, 'utf8');
        } catch (e) {
            if (e.code !== 'ENOENT') throw new Error(`cannot read ${this.file}: ${e.message}`);
            return;
        }
        let read = null;
        try {
            read = JSON.parse(text);
        } catch {
            read = null;
        }
        const ok = read && typeof read.salt === 'string' && read.accounts && typeof read.accounts === 'object'
            && !Array.isArray(read.accounts);
        if (ok) {
            this.data = { ...read, open: read.open && typeof read.open === 'object' ? read.open : {} };
            return;
        }
        // Never written over: the old file goes aside for a person to look at.
        const aside = `${this.file}.bad-${new Date().toISOString().replace(/[:.]/g, '-')}`;
        fs.renameSync(this.file, aside); // a failure here stops the start rather than lose the file
        log(`${this.file} could not be read; it is kept as ${aside} and the server starts with no players`);
    }

    // Stakes of matches a stop cut short go back to their players.
    refundOpen() {
        let n = 0;
        for (const [id, m] of Object.entries(this.data.open)) {
            for (const s of Array.isArray(m.stakes) ? m.stakes : []) {
                const a = this.byId.get(s._id);
                if (a && Number.isInteger(s.bv) && s.bv > 0) {
                    a.chips += s.bv;
                    n++;
                }
            }
            delete this.data.open[id];
        }
        if (n) {
            if (!this.quiet) log(`gave back ${n} stakes of matches that did not finish`);
            this.save();
        }
        return n;
    }

    // A match has taken these stakes: [{_id, bv}] of the server's players.
    openMatch(id, stakes) {
        this.data.open[id] = { at: Date.now(), stakes };
        this.save();
    }

    closeMatch(id) {
        if (!this.data.open[id]) return;
        delete this.data.open[id];
        this.save();
    }

    key(mobile) {
        return crypto.createHash('sha256').update(this.data.salt + ':' + mobile).digest('hex');
    }

    find(mobile) {
        const k = this.key(mobile);
        return Object.hasOwn(this.data.accounts, k) ? this.data.accounts[k] : null;
    }

    get(id) {
        return typeof id === 'string' ? this.byId.get(id) || null : null;
    }

    byReferral(code) {
        return typeof code === 'string' ? this.referral.get(code) || null : null;
    }

    all() {
        return this.byId.values();
    }

    // A fresh sign-in token for the account; only its hash is kept.
    issueToken(a) {
        const token = crypto.randomBytes(24).toString('hex');
        a.tokens = [tokenHash(token), ...(Array.isArray(a.tokens) ? a.tokens : [])].slice(0, TOKENS_KEPT);
        this.save();
        return token;
    }

    tokenOk(a, token) {
        if (typeof token !== 'string' || !/^[0-9a-f]{48}$/.test(token) || !Array.isArray(a.tokens)) return false;
        const h = Buffer.from(tokenHash(token), 'hex');
        return a.tokens.some((t) => typeof t === 'string' && t.length === 64 && crypto.timingSafeEqual(Buffer.from(t, 'hex'), h));
    }

    create(mobile, userName, referredBy) {
        const a = {
            _id: 'u' + crypto.randomBytes(6).toString('hex'),
            userName: String(userName || 'Player').slice(0, 24),
            referralCode: this.freshReferralCode(),
            referredBy: /^[A-Z0-9]{6}$/.test(referredBy) ? referredBy : '',
            ...NEW_PLAYER,
            // One of the client's built-in pictures until the player uploads one.
            pp: String(1 + crypto.randomInt(0, 9)),
            countryCode: 'IN',
            createdAt: Date.now(),
            lastBonusAt: 0,
            bonusDay: 0,
            stat: { gamePlayed: 0, gameWon: 0, killOpp: 0, killedByOpp: 0 },
        };
        this.data.accounts[this.key(mobile)] = a;
        this.byId.set(a._id, a);
        this.referral.set(a.referralCode, a);
        this.save();
        return a;
    }

    freshReferralCode() {
        const letters = 'ABCDEFGHJKLMNPQRSTUVWXYZ23456789';
        for (;;) {
            let code = '';
            for (const b of crypto.randomBytes(6)) code += letters[b % letters.length];
            if (!this.referral.has(code)) return code;
        }
    }

    // Written a moment later, once, however many changes came meanwhile.
    save() {
        this.dirty = true;
        if (this.timer || this.writing) return;
        this.timer = setTimeout(() => this.write(), SAVE_DELAY_MS);
        this.timer.unref();
    }

    async write() {
        this.timer = null;
        if (this.writing || !this.dirty) return;
        this.writing = true;
        this.dirty = false;
        const text = JSON.stringify(this.data);
        const tmp = this.file + '.tmp';
        try {
            const fh = await fs.promises.open(tmp, 'w', 0o600);
            try {
                await fh.writeFile(text);
                await fh.sync();
            } finally {
                await fh.close();
            }
            await fs.promises.rename(tmp, this.file);
            await syncFolder(this.dir);
            this.failed = false;
        } catch (e) {
            // Keep serving: the data is still here, and the next try may find room.
            log(`could not save ${this.file} (${e.message}); trying again`);
            this.failed = true;
            this.dirty = true;
        } finally {
            this.writing = false;
        }
        if (this.dirty && !this.timer) {
            this.timer = setTimeout(() => this.write(), this.failed ? RETRY_MS : SAVE_DELAY_MS);
            this.timer.unref();
        }
    }

    // The last save at a stop, while nothing else runs.
    flush() {
        clearTimeout(this.timer);
        this.timer = null;
        if (!this.dirty && !this.writing) return;
        // A name of its own: a background save may still be writing its file.
        const tmp = this.file + '.tmp-stop';
        const fd = fs.openSync(tmp, 'w', 0o600);
        try {
            fs.writeFileSync(fd, JSON.stringify(this.data));
            fs.fsyncSync(fd);
        } finally {
            fs.closeSync(fd);
        }
        fs.renameSync(tmp, this.file);
        this.dirty = false;
    }
}

// An account as the server uses it: whole, non-negative balances and
// statistics, lists where lists go. False when it cannot be one.
function tidy(a) {
    if (!a || typeof a !== 'object' || typeof a._id !== 'string' || !a._id) return false;
    const count = (v) => (Number.isInteger(v) && v >= 0 ? v : 0);
    for (const k of ['chips', 'diamond', 'cash', 'winnCash', 'lastBonusAt', 'bonusDay', 'createdAt']) a[k] = count(a[k]);
    const stat = a.stat && typeof a.stat === 'object' ? a.stat : {};
    a.stat = { gamePlayed: 0, gameWon: 0, killOpp: 0, killedByOpp: 0 };
    for (const k of Object.keys(a.stat)) a.stat[k] = count(stat[k]);
    for (const k of ['userName', 'referralCode', 'referredBy', 'pp', 'countryCode']) if (typeof a[k] !== 'string') a[k] = '';
    for (const k of ['history', 'tokens', 'pictures']) if (!Array.isArray(a[k])) delete a[k];
    const bonus = a.pendingBonus;
    if (!bonus || !Number.isInteger(bonus.total_chips) || bonus.total_chips < 1 || !Number.isInteger(bonus.day)) delete a.pendingBonus;
    if (!a.rewards || typeof a.rewards.day !== 'string' || !Number.isInteger(a.rewards.count)) delete a.rewards;
    if (a.snakeStat && typeof a.snakeStat === 'object') {
        for (const k of ['gamePlayed', 'gameWon', 'climbLadder', 'killedBySnake']) a.snakeStat[k] = count(a.snakeStat[k]);
    } else {
        delete a.snakeStat;
    }
    return true;
}

function tokenHash(token) {
    return crypto.createHash('sha256').update(token).digest('hex');
}

async function syncFolder(dir) {
    let fh;
    try {
        fh = await fs.promises.open(dir, 'r');
        await fh.sync();
    } catch {
        // Some file systems cannot sync a folder; the rename still stands.
    } finally {
        if (fh) await fh.close();
    }
}

module.exports = { Store, NEW_PLAYER };
