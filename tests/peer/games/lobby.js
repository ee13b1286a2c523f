// The lobby's rooms as a game server keeps them: play-ground tables and their
// join requests, buddies, the game history, the leaderboard, notifications,
// tutorial videos and live rooms. State lives until /_ctl/reset.
'use strict';

const ME = 'u77';
let state;
function fresh() {
    state = {
        tables: [
            { _id: 'pg-1', privateTableCode: 'PG1111', gameMode: 'classic', modeType: 4, bv: 20,
              creatore: { _id: 'u21', userName: 'ravi kumar', referralCode: 'RAVI21', pp: '3' } },
            { _id: 'pg-2', privateTableCode: 'PG2222', gameMode: 'quick', modeType: 1, bv: 100,
              creatore: { _id: 'u22', userName: 'mina shah', referralCode: 'MINA22', pp: '5' } },
        ],
        requests: [],      // join requests for the signed-in player's tables
        buddies: [
            { _id: 'b1', userName: 'ravi kumar', referralCode: 'RAVI21', pp: '3', io: 1 },
            { _id: 'b2', userName: 'zoya', referralCode: '', bReferral: 'ZOYA9', pp: '6', io: 0 },
        ],
        buddyRequests: [],
        seq: 0,
    };
}
fresh();

const ok = (en, data) => ({ en, status: 'success', data });
const iso = (secondsAgo) => new Date(Date.now() - secondsAgo * 1000).toISOString();

function history() {
    return [
        { _id: 'g-1', gameMode: 'classic', bv: 500, modeType: 4, ms: 2, privateTableCode: 'RC1234',
          cd: iso(86400), gst: iso(86300), winner: [{ _id: ME }],
          creatore: { _id: ME, userName: 'asha verma', referralCode: 'ASH77', pp: '1' },
          pi: [{ _id: ME, name: 'asha', referralCode: 'ASH77', pp: '1' },
               { _id: 'u21', name: 'ravi', referralCode: 'RAVI21', pp: '3' }] },
        { _id: 'g-2', bv: 50, ms: 2, privateTableCode: 'SL5678', cd: iso(172800),
          winner: { _id: 'u22', name: 'mina', referralCode: 'MINA22', pp: '5' },
          pi: [{ _id: ME, name: 'asha', referralCode: 'ASH77', pp: '1' },
               { _id: 'u22', name: 'mina', referralCode: 'MINA22', pp: '5' }] },
    ];
}

function ludoResult() {
    return { game: 'ludo', ms: 2, _id: 'g-1', bv: 500, gameMode: 'classic', modeType: 4, privateTableCode: 'RC1234',
             pi: [{ _id: ME, name: 'asha', si: 0, pp: '1', referralCode: 'ASH77', color: 'red', isWin: true, win: true,
                    winPosition: 1, userWinnerChips: 900, stat: { gamePlayed: 11, gameWon: 6, killOpp: 9, killedByOpp: 4 } },
                  { _id: 'u21', name: 'ravi', si: 1, pp: '3', referralCode: 'RAVI21', color: 'green', isWin: false,
                    win: false, winPosition: 2, stat: { gamePlayed: 20, gameWon: 8, killOpp: 12, killedByOpp: 10 } }] };
}

function seat(id, si, name, color) {
    return { _id: id, si, name, referralCode: id.toUpperCase(), pp: '2', chips: 5000, color, dvp: [-1, -1, -1, -1] };
}

function tableFor(code, bv) {
    return { _id: 'tbl-' + code, ms: 2, bv, gameMode: 'classic', modeType: 4, _ip: 1, privateTableCode: code,
             userTurnTimer: 30, tst: '', pi: [seat(ME, 0, 'asha', 'red'), seat('u31', 1, 'kiran', 'green')] };
}

const handlers = {
    getPlayGroundTableList: (api, s) => api.reply(s, ok('getPlayGroundTableList', state.tables)),
    createPrivateTable: (api, s, d) => {
        if (!d || !(Number(d.bv) > 0)) return api.reply(s, { en: 'createPrivateTable', status: 'error', message: 'Invalid amount' });
        const code = 'PG' + String(1000 + ++state.seq);
        const t = { _id: 'pg-mine-' + state.seq, privateTableCode: code, gameMode: d.gameMode || 'classic',
                    modeType: d.modeType || 4, bv: Number(d.bv),
                    creatore: { _id: ME, userName: 'asha verma', referralCode: 'ASH77', pp: '1' } };
        state.tables.push(t);
        api.reply(s, { en: 'createPrivateTable', status: 'success', message: 'Table created successfully', data: t });
        api.pushAll(ok('pushLiveGameRoom', t));
    },
    requestToJoinPrivateTable: (api, s) => api.reply(s, ok('requestToJoinPrivateTable', {})),
    getTableJoinRequests: (api, s) => {
        const mine = state.tables.filter((t) => t.creatore._id === ME);
        api.reply(s, ok('getTableJoinRequests', mine.map((t) => ({
            privateTableCode: t.privateTableCode, game: 'ludo',
            joinRequest: state.requests.filter((r) => r.tbId === t._id) }))));
    },
    AcceptTableJoinRequest: (api, s, d) => {
        state.requests = state.requests.filter((r) => !(r.tbId === d.tbId && r.sender === d.sender));
        api.reply(s, ok('AcceptTableJoinRequest', d));
    },
    joinPrivateTable: (api, s, d) => {
        const t = state.tables.find((x) => x.privateTableCode === d.code);
        if (t) {
            state.tables = state.tables.filter((x) => x !== t);
            api.pushAll(ok('popLiveGameRoom', { _id: t._id }));
        }
        api.reply(s, { en: 'GT', game: 'ludo', status: 'success', data: tableFor(d.code, t ? t.bv : 10) });
    },
    buddyList: (api, s) => api.reply(s, ok('buddyList', state.buddies)),
    buddyNotification: (api, s) => api.reply(s, ok('buddyNotification', state.buddyRequests)),
    handelBuddyReq: (api, s, d) => {
        const r = state.buddyRequests.find((x) => x._id === d._id);
        state.buddyRequests = state.buddyRequests.filter((x) => x._id !== d._id);
        if (r && Number(d.accepted) === 1)
            state.buddies.push({ _id: r.from, userName: r.userName, referralCode: r.referralCode, pp: r.pp, io: 1 });
        api.reply(s, ok('handelBuddyReq', { accepted: d.accepted }));
    },
    removeBuddy: (api, s, d) => {
        state.buddies = state.buddies.filter((b) => b._id !== d.BuId);
        api.reply(s, ok('removeBuddy', {}));
    },
    playWithFriendsGameHistory: (api, s, d) =>
        api.reply(s, ok('playWithFriendsGameHistory', { data: Object.assign({ all: false, playGround: false }, d || {}), History: history() })),
    getCompleteGameHistory: (api, s) => api.reply(s, ok('getCompleteGameHistory', ludoResult())),
    leaderBoardForGame: (api, s, d) => api.reply(s, ok('leaderBoardForGame', {
        type: (d && d.type) || 'normal', subType: (d && d.subType) || 'daily',
        historyData: [
            { _id: 'u21', userName: 'ravi kumar', pp: '3', totalAmount: 125000 },
            { _id: ME, userName: 'asha verma', pp: '1', totalAmount: 98000 },
            { _id: 'u22', userName: 'mina shah', pp: '5', totalAmount: 45500 },
            { _id: 'u23', userName: 'dev', pp: '7', totalAmount: 1200 },
        ] })),
    getNotificationData: (api, s) => api.reply(s, ok('getNotificationData', { PlayerNotofication: [
        { type: 'Daily Bonus', title: 'Your daily bonus is ready: spin the wheel!', cd: iso(3600) },
        { type: 'Tournament', title: 'A new weekend table opens on Saturday.', cd: iso(90000) },
    ] })),
    getVideoLink: (api, s) => api.reply(s, ok('getVideoLink', { videoURL: [
        { title: 'How to play Ludo', URL: 'https://videos.example.test/ludo-basics', discription: 'The board, the dice and the pawns.' },
        { title: 'Snake & Ladder', URL: 'https://videos.example.test/snakes' },
    ] })),
    getLiveGameRoom: (api, s) => api.reply(s, ok('getLiveGameRoom', [
        { _id: 'lr-1', leave: false, modeType: 4, scoreBased: false, timeBased: false, ms: 4, ap: 2, bv: 100,
          pi: [{ name: 'ravi', pp: '3' }, { name: 'mina', pp: '5' }] },
        { _id: 'lr-2', leave: false, modeType: 2, scoreBased: true, timeBased: false, ms: 2, ap: 2, bv: 500,
          pi: [{ name: 'dev', pp: '7' }, { name: 'zoya', pp: '6' }] },
    ])),
};

module.exports = {
    onRequest(api, socket, entry) {
        const h = handlers[entry.en];
        if (!h) return false;
        // Snake & Ladder tables are the snakes module's.
        if (entry.data && entry.data.game === 'SnakesAndLadders') return false;
        h(api, socket, entry.data);
        return true;
    },
    reset: fresh,
    attach(api) {
        module.exports.api = api;
    },
    control: {
        // Another player asks to join the signed-in player's newest table.
        'POST /_ctl/lobby/askToJoin': (b) => {
            const mine = state.tables.filter((t) => t.creatore._id === ME);
            const t = mine[mine.length - 1];
            if (!t) return { error: 'no table of the player' };
            const r = { tbId: t._id, sender: b.sender || 'u31', userName: b.userName || 'kiran rao',
                        referralCode: 'KIRAN31', pp: '4', cd: new Date().toISOString() };
            state.requests.push(r);
            module.exports.api.pushAll(ok('requestToJoinPrivateTable', r));
            return r;
        },
        // Another player sends a buddy request.
        'POST /_ctl/lobby/buddyRequest': (b) => {
            const r = { _id: 'br-' + ++state.seq, s: 'S' + state.seq, from: b.from || 'u41',
                        userName: b.userName || 'neha', referralCode: 'NEHA41', pp: '8' };
            state.buddyRequests.push(r);
            module.exports.api.pushAll(ok('addBuddyReq', { userName: r.userName, s: r.s, _id: r._id, pp: r.pp }));
            return r;
        },
    },
};
