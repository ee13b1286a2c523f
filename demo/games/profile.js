'use strict';
// Profiles from the demo server's own players: the own profile and other
// players' (computer players included), name, picture and country changes.

const { str } = require('../lib/fields');

const stats = (s) => ({
    gamePlayed: s.gamePlayed || 0, gameWon: s.gameWon || 0, killOpp: s.killOpp || 0, killedByOpp: s.killedByOpp || 0,
});
const ok = (en, data, message) => ({ en, status: 'success', message: message || '', data });

module.exports = {
    onRequest(api, socket, entry) {
        const me = api.account(socket);
        if (!me) return false;
        const d = entry.data;
        switch (entry.en) {
        case 'userProfile': {
            const id = str(d, 'userId', 64) || me._id;
            const a = api.store.get(id);
            const bot = a ? null : api.seatedPlayer(id);
            if (!a && !bot) {
                api.reply(socket, { en: 'userProfile', status: 'error', message: 'This player is not around any more', data: {} });
                return true;
            }
            const own = a && a._id === me._id;
            api.reply(socket, ok('userProfile', a ? {
                _id: a._id, pp: a.pp, if: 0, existingRq: false, isRobot: false, userName: a.userName,
                chips: a.chips, diamond: own ? a.diamond : 0, cash: own ? a.cash : 0, referralCode: a.referralCode,
                countryCode: a.countryCode || 'IN', LudoStatastics: stats(a.stat),
                SnakeStatastics: { gamePlayed: 0, gameWon: 0, climbLadder: 0, killedBySnake: 0, ...a.snakeStat },
            } : {
                _id: bot._id, pp: bot.pp, if: 0, existingRq: false, isRobot: true, userName: bot.name, chips: bot.chips,
                referralCode: bot.referralCode, countryCode: bot.countryCode, LudoStatastics: stats({}),
            }));
            return true;
        }
        case 'UMP': {
            const name = str(d, 'un', 256).trim().slice(0, 24);
            if (!name) return api.reply(socket, { en: 'UMP', status: 'error', message: 'Please enter a name', data: {} }), true;
            me.userName = name;
            api.store.save();
            api.reply(socket, ok('UMP', { un: name }, 'Name updated'));
            return true;
        }
        case 'changeProfile': {
            const pp = str(d, 'pp', 80);
            // A built-in picture (a number) or a file this server stored.
            if (!/^[0-9]{1,3}$/.test(pp) && !/^[A-Za-z0-9_-]{1,64}\.(png|jpe?g)$/.test(pp)) {
                return api.reply(socket, { en: 'changeProfile', status: 'error', message: 'Unknown picture', data: {} }), true;
            }
            me.pp = pp;
            api.store.save();
            api.reply(socket, ok('changeProfile', { pp }));
            return true;
        }
        case 'updateCC':
            if (/^[A-Z]{2}$/.test(str(d, 'countryCode', 2))) {
                me.countryCode = str(d, 'countryCode', 2);
                api.store.save();
            }
            return true;
        default:
            return false;
        }
    },
};
