// Profiles, buddies, support and the e-mail registration, and a picture
// server that takes the profile picture upload.
//
//   POST /_ctl/profile/set     {profiles: {userId: record}}   records "userProfile" answers
//   POST /_ctl/profile/upload  {mode}    how the next uploads are answered:
//       "pre" (default) 200 <pre>{"image":NAME}</pre>, "plain" 200 {"image":NAME},
//       "500" a server error, "notjson" 200 with an HTML page, "noimage" 200 {}
//   GET  /_ctl/profile/uploads  every upload: {fields, file: {field, filename, contentType, size}, name}
//
//   POST /pics/uploadImage     the multipart upload (text "method", file "sampleFile")
//   GET  /pics/NAME            an uploaded picture
'use strict';

const state = { profiles: {}, mode: 'pre', uploads: [], files: new Map(), seq: 0 };

function ok(en, data) {
    return { en, status: 'success', message: 'ok', data };
}

function record(id) {
    const p = state.profiles[id];
    if (p) return p;
    return { _id: id, userName: 'Player ' + id, pp: '3', chips: 0, countryCode: 'IN', referralCode: id.toUpperCase(),
             if: 0, existingRq: false, LudoStatastics: { gamePlayed: 0, gameWon: 0, killOpp: 0, killedByOpp: 0 } };
}

// The parts of a multipart/form-data body: [{name, filename, contentType, data}]
function parseMultipart(body, contentType) {
    const m = /boundary=(?:"([^"]+)"|([^;]+))/i.exec(contentType || '');
    if (!m) return [];
    const boundary = Buffer.from('--' + (m[1] || m[2]));
    const parts = [];
    let at = body.indexOf(boundary);
    while (at >= 0) {
        const start = at + boundary.length;
        if (body.slice(start, start + 2).toString() === '--') break;
        const next = body.indexOf(boundary, start);
        if (next < 0) break;
        const chunk = body.slice(start + 2, next - 2);  // drop the CRLF after the boundary and before the next
        const split = chunk.indexOf('\r\n\r\n');
        const head = chunk.slice(0, split).toString('utf8');
        const disp = /content-disposition:[^\r\n]*/i.exec(head);
        const name = disp && /name="([^"]*)"/.exec(disp[0]);
        const filename = disp && /filename="([^"]*)"/.exec(disp[0]);
        const type = /content-type:\s*([^\r\n]+)/i.exec(head);
        parts.push({ name: name ? name[1] : '', filename: filename ? filename[1] : undefined,
                     contentType: type ? type[1].trim() : undefined, data: chunk.slice(split + 4) });
        at = next;
    }
    return parts;
}

function upload(req, res) {
    const chunks = [];
    req.on('data', (c) => chunks.push(c));
    req.on('end', () => {
        const parts = parseMultipart(Buffer.concat(chunks), req.headers['content-type']);
        const fields = {};
        let file = null;
        for (const p of parts) {
            if (p.filename === undefined) fields[p.name] = p.data.toString('utf8');
            else file = { field: p.name, filename: p.filename, contentType: p.contentType, size: p.data.length, data: p.data };
        }
        const name = 'up-' + (++state.seq) + '.png';
        if (file) state.files.set(name, file.data);
        state.uploads.push({ fields, file: file && { field: file.field, filename: file.filename,
                                                     contentType: file.contentType, size: file.size }, name,
                             png: !!file && file.data.slice(1, 4).toString() === 'PNG' });
        const send = (status, type, text) => {
            res.writeHead(status, { 'Content-Type': type, 'Content-Length': Buffer.byteLength(text) });
            res.end(text);
        };
        if (state.mode === '500') return send(500, 'application/json', '{"error":"disk full"}');
        if (state.mode === 'notjson') return send(200, 'text/html', '<html><body>Bad gateway</body></html>');
        if (state.mode === 'noimage') return send(200, 'application/json', '{}');
        const json = JSON.stringify({ image: name });
        send(200, 'text/html', state.mode === 'plain' ? json : '<pre>' + json + '</pre>');
    });
}

function picture(req, res) {
    const name = decodeURIComponent(req.url.split('?')[0].slice('/pics/'.length));
    const data = state.files.get(name);
    if (!data) {
        res.writeHead(404);
        return res.end();
    }
    res.writeHead(200, { 'Content-Type': 'image/png', 'Content-Length': data.length });
    res.end(data);
}

module.exports = {
    onRequest(api, socket, entry) {
        const d = entry.data || {};
        switch (entry.en) {
        case 'userProfile':
            api.reply(socket, ok('userProfile', record(String(d.userId || ''))));
            return true;
        case 'UMP':
            api.reply(socket, ok('UMP', { un: d.un }));
            return true;
        case 'changeProfile':
            api.reply(socket, ok('changeProfile', { pp: d.pp }));
            return true;
        case 'updateCC':
        case 'addBuddy':
        case 'removeBuddy':
            return true;  // the client reads no answer
        case 'submitFeedback':
            api.reply(socket, ok('submitFeedback', {}));
            return true;
        case 'GameRegister':
            api.reply(socket, { en: 'GAME_LOGIN', status: 'success', token: 'tok-reg',
                                data: { _id: 'reg-1', userName: d.un, mobile: d.mobile, email: d.email, ult: 'guest',
                                        chips: 1000, referralCode: 'REG1', new: true } });
            return true;
        default:
            return false;
        }
    },
    control: {
        'POST /_ctl/profile/set': (b) => {
            Object.assign(state.profiles, b.profiles || {});
            return { profiles: Object.keys(state.profiles).length };
        },
        'POST /_ctl/profile/upload': (b) => {
            state.mode = String(b.mode || 'pre');
            return { mode: state.mode };
        },
        'GET /_ctl/profile/uploads': () => state.uploads,
    },
    http: {
        'POST /pics/uploadImage': upload,
        'GET /pics/*': picture,
    },
    reset() {
        state.profiles = {};
        state.mode = 'pre';
        state.uploads = [];
        state.files = new Map();
    },
};
