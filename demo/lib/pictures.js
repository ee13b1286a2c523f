'use strict';
// The picture server: uploaded profile pictures are kept in a folder and
// served back by name.

const fs = require('fs');
const path = require('path');
const crypto = require('crypto');

const MAX_UPLOAD = 2 * 1024 * 1024;
const TYPES = { '.png': 'image/png', '.jpg': 'image/jpeg', '.jpeg': 'image/jpeg' };

function answer(res, status, obj) {
    const body = JSON.stringify(obj);
    res.writeHead(status, { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(body) });
    res.end(body);
}

function serveUpload(res, dir, name) {
    // Only plain names of files this server wrote.
    if (!/^[A-Za-z0-9_-]{1,64}\.(png|jpe?g)$/.test(name)) return answer(res, 404, { error: 'not found' });
    fs.readFile(path.join(dir, name), (err, bytes) => {
        if (err) return answer(res, 404, { error: 'not found' });
        res.writeHead(200, { 'Content-Type': TYPES[path.extname(name)], 'Content-Length': bytes.length });
        res.end(bytes);
    });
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

function storeUpload(req, res, dir) {
    const m = /boundary=(?:"([^"]+)"|([^;]+))/i.exec(req.headers['content-type'] || '');
    if (!m) return answer(res, 400, { error: 'multipart form expected' });
    const boundary = m[1] || m[2];
    const chunks = [];
    let size = 0;
    req.on('data', (c) => {
        size += c.length;
        if (size > MAX_UPLOAD) {
            answer(res, 413, { error: 'picture too large' });
            req.destroy();
        } else {
            chunks.push(c);
        }
    });
    req.on('end', () => {
        if (size > MAX_UPLOAD) return;
        const bytes = filePart(Buffer.concat(chunks), boundary);
        const png = bytes && bytes.length > 8 && bytes.subarray(0, 4).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47]));
        const jpg = bytes && bytes.length > 3 && bytes[0] === 0xff && bytes[1] === 0xd8;
        if (!png && !jpg) return answer(res, 400, { error: 'a PNG or JPEG picture expected' });
        const name = crypto.randomBytes(12).toString('hex') + (png ? '.png' : '.jpg');
        fs.writeFile(path.join(dir, name), bytes, (err) => (err ? answer(res, 500, { error: 'cannot store' }) : answer(res, 200, { image: name })));
    });
}

module.exports = { serveUpload, storeUpload, filePart };
