'use strict';
// The picture server: profile pictures uploaded by signed-in players are
// kept in a folder and served back by name. An upload streams to a temporary
// file within a size bound; the picture in it is decoded, and only a fresh
// encoding of its pixels is kept, so no stored file holds anything else.

const fs = require('fs');
const path = require('path');
const crypto = require('crypto');
const { PNG } = require('pngjs');

const MAX_UPLOAD = 2 * 1024 * 1024;
const MAX_SIDE = 1024;
const AT_ONCE = 4;            // uploads in progress over all players
const PER_HOUR = 10;          // uploads a player may make in an hour
const KEPT = 3;               // pictures kept per player (the one in use among them)
const TYPES = { '.png': 'image/png', '.jpg': 'image/jpeg', '.jpeg': 'image/jpeg' };

function answer(res, status, obj) {
    if (res.headersSent) return;
    const body = JSON.stringify(obj);
    res.writeHead(status, { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(body) });
    res.end(body);
}

// The first file part of a multipart form, or null.
function filePart(body, boundary) {
    const marker = Buffer.from('--' + boundary);
    let at = body.indexOf(marker);
    while (at >= 0) {
        const headEnd = body.indexOf('\r\n\r\n', at);
        if (headEnd < 0) return null;
        const head = body.subarray(at, headEnd).toString('latin1');
        const next = body.indexOf(marker, headEnd + 4);
        if (next < 0) return null;
        if (/filename=/i.test(head)) return body.subarray(headEnd + 4, next - 2);
        at = next;
    }
    return null;
}

// A PNG's pixels encoded again, or null when the bytes are not a whole, sane PNG.
function reencode(bytes) {
    if (!bytes || bytes.length < 33 || bytes.readUInt32BE(0) !== 0x89504e47) return null;
    const width = bytes.readUInt32BE(16);
    const height = bytes.readUInt32BE(20);
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) return null;
    try {
        const png = PNG.sync.read(bytes, { checkCRC: true });
        return PNG.sync.write(png, { colorType: 6 });
    } catch {
        return null;
    }
}

class Pictures {
    // saved(): the player's list of pictures changed.
    constructor(dir, log, saved) {
        this.dir = dir;
        this.log = log;
        this.saved = saved;
        this.running = 0;
        this.busy = new Set();   // account ids with an upload in progress
        this.recent = new Map(); // account id -> times of its uploads in the last hour
    }

    serve(res, name) {
        // Only plain names of files this server wrote.
        if (!/^[A-Za-z0-9_-]{1,64}\.(png|jpe?g)$/.test(name)) return answer(res, 404, { error: 'not found' });
        fs.readFile(path.join(this.dir, name), (err, bytes) => {
            if (err) return answer(res, 404, { error: 'not found' });
            res.writeHead(200, { 'Content-Type': TYPES[path.extname(name)], 'Content-Length': bytes.length });
            res.end(bytes);
        });
    }

    store(req, res, acct) {
        // The body is read to its end and dropped, so the client hears the answer.
        const refuse = (status, error) => {
            let size = 0;
            req.on('data', (c) => {
                size += c.length;
                if (size > MAX_UPLOAD) req.destroy();
            });
            req.on('end', () => answer(res, status, { error }));
            req.on('error', () => {});
        };
        if (!acct) return refuse(401, 'please sign in first');
        const m = /boundary=(?:"([^"]{1,70})"|([^;\s]{1,70}))/i.exec(req.headers['content-type'] || '');
        if (!m) return refuse(400, 'multipart form expected');
        if (Number(req.headers['content-length']) > MAX_UPLOAD) {
            answer(res, 413, { error: 'picture too large' });
            return req.destroy();
        }
        const now = Date.now();
        const times = (this.recent.get(acct._id) || []).filter((t) => now - t < 3600 * 1000);
        this.recent.set(acct._id, times);
        if (times.length >= PER_HOUR) return refuse(429, 'too many pictures; try again later');
        if (this.busy.has(acct._id) || this.running >= AT_ONCE) return refuse(429, 'another upload is running; try again');
        times.push(now);
        this.busy.add(acct._id);
        this.running++;
        const tmp = path.join(this.dir, '.up-' + crypto.randomBytes(8).toString('hex'));
        const out = fs.createWriteStream(tmp, { mode: 0o600 });
        let size = 0;
        let done = false;
        const finish = (status, obj) => {
            if (done) return;
            done = true;
            this.busy.delete(acct._id);
            this.running--;
            out.destroy();
            fs.rm(tmp, { force: true }, () => {});
            answer(res, status, obj);
        };
        req.on('data', (c) => {
            size += c.length;
            if (size > MAX_UPLOAD) {
                finish(413, { error: 'picture too large' });
                req.destroy();
            } else if (!out.write(c)) {
                req.pause();
                out.once('drain', () => req.resume());
            }
        });
        req.on('error', () => finish(400, { error: 'upload broken off' }));
        req.on('aborted', () => finish(400, { error: 'upload broken off' }));
        out.on('error', (e) => {
            this.log(`upload not stored: ${e.message}`);
            finish(500, { error: 'cannot store' });
        });
        req.on('end', () => {
            if (done) return;
            out.end(() => {
                if (done) return;
                fs.readFile(tmp, (err, body) => {
                    if (err) return finish(500, { error: 'cannot store' });
                    const kept = reencode(filePart(body, m[1] || m[2]));
                    if (!kept) return finish(400, { error: 'a PNG picture expected' });
                    const name = crypto.randomBytes(12).toString('hex') + '.png';
                    fs.writeFile(path.join(this.dir, name), kept, { mode: 0o600 }, (e) => {
                        if (e) {
                            this.log(`upload not stored: ${e.message}`);
                            return finish(500, { error: 'cannot store' });
                        }
                        this.keep(acct, name);
                        finish(200, { image: name });
                    });
                });
            });
        });
    }

    // The player's newest pictures stay, with the one in use; older ones go.
    keep(acct, name) {
        const list = [name, ...(Array.isArray(acct.pictures) ? acct.pictures : [])];
        acct.pictures = list.slice(0, KEPT);
        this.saved();
        for (const old of list.slice(KEPT)) {
            if (old !== acct.pp && /^[0-9a-f]{24}\.png$/.test(old)) fs.rm(path.join(this.dir, old), { force: true }, () => {});
        }
    }
}

module.exports = { Pictures, filePart, reencode };
