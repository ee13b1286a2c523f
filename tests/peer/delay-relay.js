'use strict';
// A TCP relay that holds every byte for a fixed time in each direction: in
// order, nothing dropped, an end passed on after the bytes before it. Prints
// "port N" once listening; stops when its stdin ends.
//   node delay-relay.js --listen HOST --target HOST:PORT --delay MS
const net = require('net');

function option(name, fallback) {
  const i = process.argv.indexOf('--' + name);
  return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}
const listenHost = option('listen', '127.0.0.1');
const [targetHost, targetPortText] = option('target', '').split(':');
const targetPort = Number(targetPortText);
const delayMs = Number(option('delay', '0'));
if (!targetHost || !Number.isInteger(targetPort) || !Number.isFinite(delayMs) || delayMs < 0) {
  process.stderr.write('usage: --listen HOST --target HOST:PORT --delay MS\n');
  process.exit(2);
}

// One direction: chunks leave `delayMs` after they came, in the order they came.
function pipeDelayed(from, to) {
  const queue = [];
  let timer = null;
  const drain = () => {
    timer = null;
    const now = Date.now();
    while (queue.length && queue[0].at <= now) {
      const item = queue.shift();
      if (to.destroyed) return;
      if (item.end) to.end();
      else to.write(item.chunk);
    }
    if (queue.length) timer = setTimeout(drain, queue[0].at - now);
  };
  const add = (item) => {
    queue.push({ at: Date.now() + delayMs, ...item });
    if (!timer) timer = setTimeout(drain, delayMs);
  };
  from.on('data', (chunk) => add({ chunk }));
  from.on('end', () => add({ end: true }));
  // A reset or a failure on one side reaches the other after the same delay.
  from.on('error', () => setTimeout(() => to.destroy(), delayMs));
}

const server = net.createServer({ allowHalfOpen: true }, (client) => {
  const upstream = net.connect({ host: targetHost, port: targetPort, allowHalfOpen: true });
  client.setNoDelay(true);
  upstream.setNoDelay(true);
  pipeDelayed(client, upstream);
  pipeDelayed(upstream, client);
  upstream.on('error', () => {});
  client.on('error', () => {});
});
server.listen(0, listenHost, () => process.stdout.write(`port ${server.address().port}\n`));
process.stdin.resume();
process.stdin.on('end', () => process.exit(0));
