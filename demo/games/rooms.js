'use strict';
// The lobby's rooms from what the demo server knows: the history of its
// games, their full results, buddies (the players met at those tables), the
// leaderboard of its players, and notifications. What it has nothing for
// (play-ground tables, live rooms, join requests, videos) answers as empty.

const { str, bool, signedInRequests } = require('../lib/fields');

const ok = (en, data) => ({ en, status: 'success', message: '', data });
const BOTS = [['Bot Meera', 2600], ['Bot Kabir', 1800], ['Bot Isha', 900]];

function leaderboard(api, subType) {
    const rows = [...api.store.all()].map((a) => ({
        _id: a._id, userName: a.userName, pp: a.pp, totalAmount: (a.stat.gameWon || 0) * 100 + Math.max(0, a.chips - 10000),
    }));
    // Computer players keep the board from looking empty on a new server, and say what they are.
    for (const [name, amount] of BOTS) rows.push({ _id: 'bot-' + name, userName: name, pp: '', totalAmount: amount });
    rows.sort((x, y) => y.totalAmount - x.totalAmount);
    return { type: 'normal', subType, historyData: rows.slice(0, 50) };
}

function buddies(api, me) {
    const seen = new Map();
    for (const g of me.history || []) {
        for (const p of [...(g.pi || []), ...(g.leaveUser || [])]) {
            const a = p._id !== me._id && api.store.get(p._id);
            if (a && !seen.has(a._id)) {
                const online = api.sockets().some((s) => { const x = api.account(s); return x && x._id === a._id; });
                seen.set(a._id, { _id: a._id, userName: a.userName, referralCode: a.referralCode, pp: a.pp, io: online ? 1 : 0 });
            }
        }
    }
    return [...seen.values()];
}

function notifications(me) {
    const when = (ms) => new Date(ms).toISOString().slice(0, 19);
    const list = [{ type: 'Welcome', title: `Welcome ${me.userName}! This is a demo server: your opponents at public tables are computer players.`, cd: when(me.createdAt) }];
    if (me.lastBonusAt) list.unshift({ type: 'Bonus', title: 'Daily bonus collected. The next one is ready a day later.', cd: when(me.lastBonusAt) });
    return { PlayerNotofication: list };
}

// Each answers with the data of its reply, or with a whole envelope.
const onRequest = signedInRequests({
    playWithFriendsGameHistory(api, me, d) {
        const all = bool(d, 'all');
        const playGround = bool(d, 'playGround');
        // Every game the player finished here, public, friends and Snake & Ladder; the play ground has none.
        const rows = playGround ? [] : me.history || [];
        return { data: { all, playGround }, History: rows.map(({ result, ...row }) => row) };
    },
    getCompleteGameHistory(api, me, d) {
        const id = str(d, '_id', 64);
        const g = (me.history || []).find((x) => x._id === id);
        return g ? g.result : { envelope: { en: 'getCompleteGameHistory', status: 'error', message: 'This game is no longer kept', data: {} } };
    },
    buddyList: (api, me) => buddies(api, me),
    // Buddy requests: nobody here sends one.
    buddyNotification: () => [],
    leaderBoardForGame: (api, me, d) => leaderboard(api, str(d, 'subType', 16) || 'daily'),
    getNotificationData: (api, me) => notifications(me),
    getVideoLink: () => ({ videoURL: [] }),
    getPlayGroundTableList: () => [],
    getLiveGameRoom: () => [],
    getTableJoinRequests: () => [],
}, (en, out) => (out && out.envelope ? out.envelope : ok(en, out)));

module.exports = { onRequest };
