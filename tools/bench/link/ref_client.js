#!/usr/bin/env node
// The reference JS socket.io-client receiving the peer's flood, for bench_link.
//   node ref_client.js --url http://127.0.0.1:PORT --seconds N --start-delay MS --envelopes FILE [--rate N]
// Prints one JSON line: {frames, seconds, cpuUserUs, cpuSystemUs}, counted from the first "res" on.
'use strict';
const http = require('http');
const { io } = require('socket.io-client');

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const seconds = Number(args.seconds || 5);
const startDelay = Number(args['start-delay'] || 200);
// --envelopes FILE: a JSON list of envelopes the peer sends in turn.
const envelopes = JSON.parse(require('fs').readFileSync(args.envelopes, 'utf8'));

function post(path, body) {
    const u = new URL(path, args.url);
    const data = JSON.stringify(body);
    const req = http.request(u, { method: 'POST', headers: { 'Content-Type': 'application/json' } });
    req.on('error', (e) => fail('control: ' + e.message));
    req.end(data);
}
function fail(msg) {
    process.stderr.write(msg + '\n');
    process.exit(1);
}

const socket = io(args.url, { transports: ['websocket'], reconnection: false });
let frames = 0;
let first = null;
let check = 0;
socket.on('res', (env) => {
    if (frames === 0) first = { t: process.hrtime.bigint(), cpu: process.cpuUsage() };
    frames++;
    if (env.en) check++;
});
socket.on('flood_done', () => {
    const t = process.hrtime.bigint();
    const cpu = process.cpuUsage(first ? first.cpu : undefined);
    const out = {
        frames: Math.max(0, frames - 1),
        seconds: first ? Number(t - first.t) / 1e9 : 0,
        cpuUserUs: cpu.user,
        cpuSystemUs: cpu.system,
        checked: check,
    };
    process.stdout.write(JSON.stringify(out) + '\n');
    socket.close();
    process.exit(0);
});
// --rate N: N envelopes a second instead of a flood.
const rate = Number(args.rate || 0);
socket.on('connect', () => post('/_ctl/flood', { envelopes, seconds, startDelayMs: startDelay, rate }));
socket.on('connect_error', (e) => fail('connect: ' + e.message));
setTimeout(() => fail('no flood_done in time'), (seconds + 30) * 1000);
