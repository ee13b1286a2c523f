'use strict';
// Players of the demo server, kept in one small JSON file so that a restart
// remembers them. Mobile numbers are stored only as salted hashes: the file
// never holds a number, a code or a token.

const fs = require('fs');
const path = require('path');
const crypto = require('crypto');

const NEW_PLAYER = { chips: 10000, diamond: 10, cash: 0, winnCash: 0 };

class Store {
    constructor(dir) {
        this.dir = dir;
        this.file = path.join(dir, 'accounts.json');
        this.uploads = path.join(dir, 'uploads');
        fs.mkdirSync(this.uploads, { recursive: true });
        this.data = { salt: crypto.randomBytes(16).toString('hex'), accounts: {} };
        try {
            const read = JSON.parse(fs.readFileSync(this.file, 'utf8'));
            if (read && typeof read.salt === 'string' && read.accounts && typeof read.accounts === 'object') this.data = read;
        } catch (e) {
            if (e.code !== 'ENOENT') process.stderr.write(`demo: starting with no players (${this.file}: ${e.message})\n`);
        }
        this.byId = new Map();
        for (const a of Object.values(this.data.accounts)) this.byId.set(a._id, a);
        this.timer = null;
    }

    key(mobile) {
        return crypto.createHash('sha256').update(this.data.salt + ':' + mobile).digest('hex');
    }

    find(mobile) {
        return this.data.accounts[this.key(mobile)] || null;
    }

    get(id) {
        return this.byId.get(id) || null;
    }

    create(mobile, userName, referredBy) {
        const a = {
            _id: 'u' + crypto.randomBytes(6).toString('hex'),
            userName: String(userName || 'Player').slice(0, 24),
            referralCode: this.freshReferralCode(),
            referredBy: referredBy || '',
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
        this.save();
        return a;
    }

    freshReferralCode() {
        const letters = 'ABCDEFGHJKLMNPQRSTUVWXYZ23456789';
        const taken = new Set([...this.byId.values()].map((a) => a.referralCode));
        for (;;) {
            let code = '';
            for (const b of crypto.randomBytes(6)) code += letters[b % letters.length];
            if (!taken.has(code)) return code;
        }
    }

    // Written a moment later, once, however many changes came meanwhile.
    save() {
        if (this.timer) return;
        this.timer = setTimeout(() => this.flush(), 200);
    }

    flush() {
        clearTimeout(this.timer);
        this.timer = null;
        const tmp = this.file + '.tmp';
        fs.writeFileSync(tmp, JSON.stringify(this.data, null, 1));
        fs.renameSync(tmp, this.file);
    }
}

module.exports = { Store, NEW_PLAYER };
