'use strict';
// The stakes the demo server offers, and the prize of a pot. Public tables
// take the stakes of the configuration (the client's quick match and its
// stake picker among them); friends tables take whole hundreds.

const PUBLIC_STAKES = Object.freeze([10, 50, 100, 500, 950, 1000, 1900, 3800, 7600, 15200, 30400, 60800]);
const FRIENDS_STEP = 100;
const FRIENDS_MAX = 100000;

const publicStake = (bv) => (PUBLIC_STAKES.includes(bv) ? bv : 0);
const friendsStake = (bv) => (Number.isInteger(bv) && bv >= FRIENDS_STEP && bv <= FRIENDS_MAX && bv % FRIENDS_STEP === 0 ? bv : 0);

// The house keeps its percentage, rounded to the nearest chip; the winner
// gets the rest, so no pot loses more than half a chip to rounding.
function prizeOf(pot, percent) {
    const commission = Math.round((pot * percent) / 100);
    return { prize: pot - commission, commission };
}

module.exports = { PUBLIC_STAKES, FRIENDS_STEP, FRIENDS_MAX, publicStake, friendsStake, prizeOf };
