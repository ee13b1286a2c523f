'use strict';
// The one reader of request fields. A request comes from anyone: a field may
// be missing, of any type, huge, or an object that throws when turned into a
// string. Each reader takes only an own field of the expected type within its
// bounds and gives the default for anything else, so no handler ever calls
// String() or Number() on what a client sent.

const hasOwn = (o, k) => o !== null && typeof o === 'object' && Object.hasOwn(o, k);

// The request's data as a plain object, or an empty one.
function body(v) {
    return v !== null && typeof v === 'object' && !Array.isArray(v) ? v : {};
}

// A string of at most `max` characters (longer ones are refused, not cut).
function str(d, key, max = 64, def = '') {
    const v = hasOwn(d, key) ? d[key] : undefined;
    return typeof v === 'string' && v.length <= max ? v : def;
}

// A whole number in [min, max]; numbers written as strings count ("100").
function int(d, key, min, max, def) {
    let v = hasOwn(d, key) ? d[key] : undefined;
    if (typeof v === 'string' && /^-?[0-9]{1,15}$/.test(v.trim())) v = Number(v.trim());
    return typeof v === 'number' && Number.isInteger(v) && v >= min && v <= max ? v : def;
}

function bool(d, key, def = false) {
    const v = hasOwn(d, key) ? d[key] : undefined;
    return typeof v === 'boolean' ? v : def;
}

// One of a fixed list of strings.
function oneOf(d, key, list, def) {
    const v = str(d, key, 64, undefined);
    return v !== undefined && list.includes(v) ? v : def;
}

// A handler table keyed by request name that never reaches inherited
// properties ("constructor", "__proto__", "toString").
// A game's onRequest over its table of request handlers: only a signed-in
// player's requests are taken, and `wrap` turns what a handler gives into the
// reply (none when it gives nothing).
function signedInRequests(table, wrap = (en, out) => out) {
    const requests = new Map(Object.entries(table));
    return (api, socket, entry) => {
        const h = requests.get(entry.en);
        const me = h && api.account(socket);
        if (!me) return false;
        const out = wrap(entry.en, h(api, me, entry.data));
        if (out) api.reply(socket, out);
        return true;
    };
}

module.exports = { hasOwn, body, str, int, bool, oneOf, signedInRequests };
