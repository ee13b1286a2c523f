'use strict';
// The wallet of the demo server. It takes no money and pays none out: a
// deposit is recorded and stays pending, whatever a payment app answers;
// a withdrawal needs winning cash, which no demo game pays; a transfer moves
// winning cash between two of its players; identity is never verified.
// Payout accounts are kept in memory only, never in the players' file.

const { str, int, signedInRequests } = require('../lib/fields');

const ok = (en, data, message) => ({ en, status: 'success', message: message || '', data: data === undefined ? {} : data });
const fail = (en, message) => ({ en, status: 'error', message, data: {} });
const now = () => new Date().toISOString();
const PENDING_NOTE = 'This is a demo server: no money moves, the request stays pending';
const payout = new Map(); // account id -> {bankDetails, UPI: []}

function wallet(a) {
    if (!a.wallet) a.wallet = { deposits: [], withdrawals: [], transfers: [] };
    return a.wallet;
}

const whole = (d) => int(d, 'amount', 1, 1e6, 0);

const keep = (list, row) => list.unshift(row) > 50 && list.pop();

const onRequest = signedInRequests({
    checkActivePaymentMethod: () => ok('checkActivePaymentMethod', { method: 'manual', merchantUPI: '', UPI: 'demo-server-takes-no-money', QR: '' }),
    saveTransactionData: (api, me, d) => {
        const amount = whole(d);
        if (!amount) return fail('saveTransactionData', 'Invalid amount');
        const id = 'TXN-' + Date.now().toString(36).toUpperCase();
        keep(wallet(me).deposits, { _id: id, type: 'merchantUpi', status: 'PENDING', amount, preBalance: me.cash, cd: now() });
        api.store.save();
        return ok('saveTransactionData', { amount, _id: id });
    },
    // A payment app's answer is not proof of a payment: nothing is credited.
    updatePaymentStatus: () => ok('updatePaymentStatus', {}, PENDING_NOTE),
    placeDepositRequest: (api, me, d) => {
        const amount = whole(d);
        if (!amount || !str(d, 'utr', 64)) return fail('manualDeposit', 'Amount and UTR are required');
        keep(wallet(me).deposits, { _id: 'dep-' + Date.now().toString(36), type: 'manual', status: 'PENDING', amount,
                                    preBalance: me.cash, cd: now() });
        api.store.save();
        return ok('manualDeposit', {}, PENDING_NOTE);
    },
    userDepositHistory: (api, me) => ok('userDepositHistory', wallet(me).deposits),
    userWithdrawalHistory: (api, me) => ok('userWithdrawalHistory', wallet(me).withdrawals),
    cashTransferHistory: (api, me) => ok('cashTransferHistory', wallet(me).transfers),
    placeWithdrawRequest: (api, me, d) => (whole(d) > (me.winnCash || 0)
        ? fail('manualWithdrawReq', 'Insufficient winning cash')
        : fail('manualWithdrawReq', PENDING_NOTE)),
    withdrawMoney: () => fail('placeWithdrawReuest', 'Insufficient winning cash'),
    cancelWithdrawReuest: () => fail('cancelWithdrawReuest', 'Request not found'),
    transferCashToFriend: (api, me, d) => {
        const code = str(d, 'referralCode', 16).toUpperCase();
        const amount = whole(d);
        const to = api.store.byReferral(code);
        if (!to || to._id === me._id) return fail('transferCashToFriend', 'No player with this ID');
        if (!amount || amount > (me.winnCash || 0)) return fail('transferCashToFriend', 'Insufficient winning cash');
        for (const [a, sign] of [[me, -1], [to, 1]]) {
            a.winnCash += sign * amount;
            a.cash += sign * amount;
            api.push(a._id, ok('UCash', { cash: a.cash, type: 'TransferToFriend', actionCash: sign * amount }));
        }
        keep(wallet(me).transfers, { type: 'TFF', amount, receiver: code, receiver_name: to.userName, receiver_pp: to.pp,
                                     status: 'success', cd: now() });
        api.store.save();
        return ok('transferCashToFriend', {}, 'Sent ₹' + amount + ' to ' + to.userName);
    },
    userBankDetails: (api, me) => ok('userBankDetails', payout.get(me._id) || { UPI: [] }),
    addBankDetails: (api, me, d) => {
        const p = payout.get(me._id) || { UPI: [] };
        payout.set(me._id, p);
        const type = str(d, 'type', 8);
        const upi = str(d, 'UPI', 64);
        const bank = d.bankDetails !== null && typeof d.bankDetails === 'object' && !Array.isArray(d.bankDetails) ? d.bankDetails : null;
        if (type === 'BANK' && bank) {
            // Only short text fields are kept: nothing a client sends grows without bound.
            const kept = {};
            for (const k of ['accountName', 'accountNumber', 'ifsc', 'bankName', 'name', 'number']) {
                const v = str(bank, k, 64, undefined);
                if (v !== undefined) kept[k] = v;
            }
            p.bankDetails = kept;
            return ok('addBankDetails', { type: 'BANK', bankDetails: p.bankDetails }, 'Bank account saved');
        }
        if (type === 'UPI' && upi) {
            p.UPI = [upi];
            return ok('addBankDetails', { type: 'UPI', UPI: upi }, 'UPI id saved');
        }
        if (type === 'RMU') {
            p.UPI = p.UPI.filter((u) => u !== upi);
            return ok('addBankDetails', { type: 'RMU', UPI: upi }, 'UPI id removed');
        }
        return fail('addBankDetails', 'Unknown account type');
    },
    verifyAdhaar: () => fail('verifyAdhaar', 'This demo server does not verify identity'),
    verifyAdhaarOtp: () => fail('verifyAdhaarOtp', 'This demo server does not verify identity'),
});

module.exports = { onRequest };
