// The wallet side of the game server: balances of the one test player, payment
// methods, deposits (UPI app and manual), withdrawals with their cancel,
// transfers to friends, payout accounts and the identity check, answered with
// rows in every status the real server uses, and "UCash" pushes when money moves.
'use strict';

const FRIENDS = { RAVI21: 'Ravi Kumar', MEERA9: 'Meera Nair' };

let s;
function reset() {
    s = {
        cash: 900,
        winnCash: 150,
        method: 'merchantUpi',
        seq: 0,
        refs: {},
        deposits: [
            { _id: 'dep-3', type: 'manual', status: 'PENDING', amount: 500, preBalance: 650, cd: '2024-03-05T11:00:00Z' },
            { _id: 'dep-2', type: 'merchantUpi', status: 'SUCCESS', amount: 250, preBalance: 400, cd: '2024-03-02T15:07:00Z' },
            { _id: 'dep-1', type: 'manual', status: 'REJECTED', amount: 100, preBalance: 400, cd: '2024-02-27T09:30:00Z' },
        ],
        withdrawals: [
            row('wd-3', 300, 'SUCCESS', '2024-03-01T09:30:00Z'),
            row('wd-2', 75, 'rejected', '2024-02-26T18:45:00Z', { reson: 'UPI id does not match the account name' }),
            row('wd-1', 200, 'cancelled', '2024-02-20T12:00:00Z'),
        ],
        transfers: [
            tff(100, 'RAVI21', 'success', '2024-03-04T10:00:00Z'),
            tff(250, 'MEERA9', 'pending', '2024-03-03T10:00:00Z'),
            tff(50, 'RAVI21', 'failed', '2024-03-02T10:00:00Z'),
        ],
        bank: { bankName: 'State Bank', accountHolderName: 'Asha Verma', accountNumber: '001122334455', IFSC: 'SBIN0001234' },
        upi: ['asha@okbank'],
        saved: {}, // transaction id -> amount of a registered UPI deposit
    };
}

function row(id, amount, status, cd, extra) {
    return Object.assign({ _id: id, type: 'manual', amount, status, mobile: '98XXXXXXX0', UPI_User: 'asha@okbank',
                           reqID: 'RQ-' + id, cd, withdrawalType: 'UPI', UPI: 'asha@okbank', time: cd,
                           withdrawAmount: String(amount), withdraw_id: id, actionDate: '' }, extra || {});
}
function tff(amount, code, status, cd) {
    return { type: 'TFF', amount, receiver: code, receiver_name: FRIENDS[code], receiver_pp: '3', status, cd };
}
const now = () => new Date().toISOString();
const ok = (en, data, message) => ({ en, status: 'success', message: message || '', data: data === undefined ? {} : data });
const fail = (en, message) => ({ en, status: 'error', message, data: {} });
const round2 = (v) => Math.round(v * 100) / 100;

function cashPush(api, type, actionCash) {
    api.pushAll(ok('UCash', { cash: round2(s.cash), type, actionCash }));
}

function whole(v) {
    const n = Number(v);
    return Number.isInteger(n) ? n : NaN;
}

const handlers = {
    checkActivePaymentMethod: () => ok('checkActivePaymentMethod', {
        method: s.method, merchantUPI: s.method === 'merchantUpi' ? 'kestrow.merchant@okaxis' : '',
        UPI: 'pay.kestrow@okicici', QR: 'uploads/qr kestrow.png' }),
    saveTransactionData: (d) => {
        const amount = whole(d && d.amount);
        if (!(amount > 0)) return fail('saveTransactionData', 'Invalid amount');
        const id = 'TXN-' + (5500 + ++s.seq);
        s.saved[id] = amount;
        s.deposits.unshift({ _id: id, type: 'merchantUpi', status: 'PENDING', amount, preBalance: s.cash, cd: now() });
        return ok('saveTransactionData', { amount, _id: id });
    },
    updatePaymentStatus: (d, api) => {
        const text = String((d && d.responce) || '');
        const fields = Object.fromEntries(text.split('&').map((p) => p.split('=')));
        const id = fields.txnRef;
        const dep = s.deposits.find((x) => x._id === id);
        if (!dep || !(id in s.saved)) return fail('updatePaymentStatus', 'Unknown transaction');
        const amount = s.saved[id];
        delete s.saved[id];
        if (String(fields.Status).toUpperCase() === 'SUCCESS') {
            dep.status = 'SUCCESS';
            dep.preBalance = s.cash;
            s.cash += amount;
            setTimeout(() => cashPush(api, 'Deposit', amount), 50);
            return ok('updatePaymentStatus', {}, 'Payment received');
        }
        dep.status = 'FAILED';
        return ok('updatePaymentStatus', {}, 'Payment failed');
    },
    placeDepositRequest: (d) => {
        if (!d || !d.utr) return fail('manualDeposit', 'UTR is required');
        s.deposits.unshift({ _id: 'dep-m' + ++s.seq, type: 'manual', status: 'PENDING', amount: Number(d.amount),
                             preBalance: s.cash, cd: now() });
        return ok('manualDeposit', {}, 'Request placed successfully');
    },
    userDepositHistory: () => ok('userDepositHistory', s.deposits),
    placeWithdrawRequest: (d, api) => {
        const amount = whole(d && d.amount);
        if (!(amount > 0)) return fail('manualWithdrawReq', 'Invalid amount');
        if (amount > s.winnCash) return fail('manualWithdrawReq', 'Insufficient winning cash');
        s.winnCash -= amount;
        s.cash -= amount;
        s.withdrawals.unshift(row('wd-n' + ++s.seq, amount, 'pending', now(), { UPI_User: d.u_upi, UPI: d.u_upi }));
        setTimeout(() => cashPush(api, 'Withdrawal', -amount), 50);
        return ok('manualWithdrawReq', {}, 'Request placed successfully');
    },
    userWithdrawalHistory: () => ok('userWithdrawalHistory', s.withdrawals),
    cancelWithdrawReuest: (d, api) => {
        const w = s.withdrawals.find((x) => x._id === (d && d._id));
        if (!w) return fail('cancelWithdrawReuest', 'Request not found');
        if (String(w.status).toLowerCase() !== 'pending') return fail('cancelWithdrawReuest', 'This request can no longer be cancelled');
        w.status = 'cancelled';
        w.actionDate = now();
        s.winnCash += w.amount;
        s.cash += w.amount;
        setTimeout(() => cashPush(api, 'Withdrawal', w.amount), 50);
        return ok('cancelWithdrawReuest', {}, 'Withdrawal request cancelled');
    },
    cashTransferHistory: () => ok('cashTransferHistory', s.transfers),
    transferCashToFriend: (d, api) => {
        const code = String((d && d.referralCode) || '').toUpperCase();
        const amount = whole(d && d.amount);
        if (!FRIENDS[code]) return fail('transferCashToFriend', 'No player with this ID');
        if (!(amount > 0) || amount > s.winnCash) return fail('transferCashToFriend', 'Insufficient winning cash');
        s.winnCash -= amount;
        s.cash -= amount;
        s.transfers.unshift(tff(amount, code, 'success', now()));
        setTimeout(() => cashPush(api, 'TransferToFriend', -amount), 50);
        return ok('transferCashToFriend', {}, 'Sent ₹' + amount + ' to ' + FRIENDS[code]);
    },
    userBankDetails: () => ok('userBankDetails', { bankDetails: s.bank, UPI: s.upi }),
    addBankDetails: (d) => {
        const type = d && d.type;
        if (type === 'BANK') {
            s.bank = d.bankDetails;
            return ok('addBankDetails', { type, bankDetails: s.bank }, 'Bank account saved');
        }
        if (type === 'UPI') {
            s.upi = [d.UPI];
            return ok('addBankDetails', { type, UPI: d.UPI }, 'UPI id saved');
        }
        if (type === 'RMU') {
            s.upi = s.upi.filter((u) => u !== d.UPI);
            return ok('addBankDetails', { type, UPI: d.UPI }, 'UPI id removed');
        }
        return fail('addBankDetails', 'Unknown account type');
    },
    withdrawMoney: (d) => {
        const amount = whole(d && d.amount);
        if (!(amount > 0) || amount > s.winnCash) return fail('placeWithdrawReuest', 'Insufficient winning cash');
        s.winnCash -= amount;
        s.cash -= amount;
        return ok('placeWithdrawReuest', { balance: s.winnCash }, 'Payout requested');
    },
    withdrawChips: () => ok('UC', { chips: 5000 }),
    verifyAdhaar: (d) => {
        if (!/^[0-9]{12}$/.test(String((d && d.adhaar) || ''))) return fail('verifyAdhaar', 'Invalid Aadhaar number');
        const ref = 'REF-' + (700 + ++s.seq);
        s.refs[ref] = true;
        return ok('verifyAdhaar', { ref_id: ref }, 'OTP sent');
    },
    verifyAdhaarOtp: (d) => {
        if (!d || !s.refs[d.ref_id]) return fail('verifyAdhaarOtp', 'Please request a new OTP');
        if (d.OTP !== '864209') return fail('verifyAdhaarOtp', 'Invalid OTP');
        return ok('verifyAdhaarOtp', {}, 'KYC verified');
    },
};

reset();

module.exports = {
    onRequest(api, socket, entry) {
        const h = handlers[entry.en];
        if (!h) return false;
        const env = h(entry.data, api);
        if (env) api.reply(socket, env);
        return true;
    },
    control: {
        // {cash, winnCash, method}: the player's balances and the payment method in use.
        'POST /_ctl/wallet/set': (body) => {
            for (const k of ['cash', 'winnCash', 'method']) if (body && body[k] !== undefined) s[k] = body[k];
            return { cash: s.cash, winnCash: s.winnCash, method: s.method };
        },
        'POST /_ctl/wallet/state': () => ({ cash: s.cash, winnCash: s.winnCash, deposits: s.deposits,
                                           withdrawals: s.withdrawals, transfers: s.transfers }),
    },
    reset,
};
