#!/usr/bin/env bash
# Installs what is missing, builds, and starts the client.
# With the example settings (a server on 127.0.0.1) and nothing listening
# there, it first starts the local demo server and stops it when the client
# exits; --no-demo, or KESTROW_SETTINGS naming another file, skips that.
set -euo pipefail
cd "$(dirname "$0")"
example=settings/kestrow.example.json
settings="${KESTROW_SETTINGS:-$example}"
demo=1
args=()
for a in "$@"; do
  if [ "$a" = "--no-demo" ]; then demo=0; else args+=("$a"); fi
done
[ "$(realpath -m "$settings")" = "$(realpath -m "$example")" ] || demo=0

tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROW_TESTS=OFF >/dev/null
cmake --build build --target kestrow

# The configuration address of the example names the demo server's port.
port=$(sed -n 's|.*"http://127\.0\.0\.1:\([0-9]*\)/config".*|\1|p' "$example" | head -n 1)
listening() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
if [ "$demo" = 1 ] && [ -n "$port" ] && ! listening "$port"; then
  if [ ! -d demo/node_modules/socket.io ] || [ ! -d demo/node_modules/pngjs ]; then
    (cd demo && npm ci --omit=dev --no-audit --no-fund --loglevel=error)
  fi
  node demo/server.js --port "$port" >/dev/null &
  server=$!
  client=""
  # Whichever way this ends (the window closed, Ctrl+C, a kill), both go.
  stop() {
    if [ -n "$client" ]; then kill "$client" 2>/dev/null || true; fi
    kill "$server" 2>/dev/null || true
    wait 2>/dev/null || true
  }
  trap stop EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  for _ in $(seq 100); do
    listening "$port" && break
    kill -0 "$server" 2>/dev/null || { echo "the demo server did not start" >&2; exit 1; }
    sleep 0.1
  done
  echo "demo server on 127.0.0.1:$port (players kept in ${XDG_DATA_HOME:-$HOME/.local/share}/kestrow-demo)"
  build/src/kestrow --settings "$settings" ${args[@]+"${args[@]}"} &
  client=$!
  status=0
  wait "$client" || status=$?
  client=""
  exit "$status"
fi
exec build/src/kestrow --settings "$settings" ${args[@]+"${args[@]}"}
