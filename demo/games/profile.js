'use strict';
// Profiles from the demo server's own players: the own profile and other
// players' (computer players included), name, picture and country changes.

const { str, signedInRequests } = require('../lib/fields');

const stats = (s) => ({
    gamePlayed: s.gamePlayed || 0, gameWon: s.gameWon || 0, killOpp: s.killOpp || 0, killedByOpp: s.killedByOpp || 0,
});
const ok = (en, data, message) => ({ en, status: 'success', message: message || '', data });

const fail = (en, message) => ({ en, status: 'error', message, data: {} });

// Each answers with the whole envelope of its reply, or nothing.
const onRequest = signedInRequests({
    userProfile(api, me, d) {
        const id = str(d, 'userId', 64) || me._id;
        const a = api.store.get(id);
        const bot = a ? null : api.seatedPlayer(id);
        if (!a && !bot) return fail('userProfile', 'This player is not around any more');
        const own = a && a._id === me._id;
        return ok('userProfile', a ? {
            _id: a._id, pp: a.pp, if: 0, existingRq: false, isRobot: false, userName: a.userName,
            chips: a.chips, diamond: own ? a.diamond : 0, cash: own ? a.cash : 0, referralCode: a.referralCode,
            countryCode: a.countryCode || 'IN', LudoStatastics: stats(a.stat),
            SnakeStatastics: { gamePlayed: 0, gameWon: 0, climbLadder: 0, killedBySnake: 0, ...a.snakeStat },
        } : {
            _id: bot._id, pp: bot.pp, if: 0, existingRq: false, isRobot: true, userName: bot.name, chips: bot.chips,
            referralCode: bot.referralCode, countryCode: bot.countryCode, LudoStatastics: stats({}),
        });
    },
    UMP(api, me, d) {
        const name = str(d, 'un', 256).trim().slice(0, 24);
        if (!name) return fail('UMP', 'Please enter a name');
        me.userName = name;
        api.store.save();
        return ok('UMP', { un: name }, 'Name updated');
    },
    changeProfile(api, me, d) {
        const pp = str(d, 'pp', 80);
        // A built-in picture (a number) or one the player uploaded here.
        if (!/^[0-9]{1,3}$/.test(pp) && !(Array.isArray(me.pictures) && me.pictures.includes(pp))) {
            return fail('changeProfile', 'Unknown picture');
        }
        me.pp = pp;
        api.store.save();
        return ok('changeProfile', { pp });
    },
    updateCC(api, me, d) {
        const cc = str(d, 'countryCode', 2);
        if (/^[A-Z]{2}$/.test(cc)) {
            me.countryCode = cc;
            api.store.save();
        }
        return null;
    },
});

module.exports = { onRequest };
