#!/usr/bin/env bash
# Makes the Debian package from a built tree and checks it: its file list, its
# dependencies, metadata and manual page, and the program inside it: --version, a wrong option,
# an offscreen start to its first frame against the test peer with the settings it
# finds by itself, a second start that hands over to the first, and a start with
# the installed example settings.
#   packaging/check-package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
src=$(realpath "$2")
work=$(mktemp -d)
client=""
cleanup() {
  if [ -n "$client" ]; then kill "$client" 2>/dev/null || true; fi
  if [ -n "${PEER_PID:-}" ]; then
    exec {PEER[1]}>&- 2>/dev/null || true  # the peer ends with its stdin
    wait "$PEER_PID" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "package check: $*" >&2
  for f in "$work"/*.log; do [ -f "$f" ] && { echo "--- $f" >&2; tail -n 20 "$f" >&2; }; done
  exit 1
}

cpack -G DEB -B "$work/pkg" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 || fail "cpack failed"
deb=$(ls "$work"/pkg/kestrow_*.deb)

dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort >"$work/files"
diff -u "$src/packaging/package-files.txt" "$work/files" || fail "the package's files differ from packaging/package-files.txt"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6widgets6 libqt6multimedia6 libssl3; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >"$work/appstream.log" 2>&1 ||
  fail "the AppStream metadata does not validate"
if ldd "$root/usr/lib/kestrow/libkestrow_media.so" | grep -q "not found"; then fail "the media module lacks a library"; fi

bin="$root/usr/bin/kestrow"
version=$(dpkg-deb -f "$deb" Version)
[ "$("$bin" --version)" = "kestrow $version" ] || fail "--version does not say kestrow $version"
# The manual page: every option the program lists, and no warning from groff where it is installed.
manpage="$root/usr/share/man/man6/kestrow.6.gz"
for opt in $("$bin" --help | grep -o -- '--[a-z-]*' | sort -u); do
  zcat "$manpage" | sed 's/\\-/-/g' | grep -q -- "$opt" || fail "the manual page lacks $opt"
done
if command -v groff >/dev/null; then
  zcat "$manpage" | groff -man -Tutf8 -ww -z 2>"$work/man.log" || true
  [ ! -s "$work/man.log" ] || fail "the manual page has groff warnings: $(cat "$work/man.log")"
fi
rc=0
"$bin" --no-such-option >/dev/null 2>"$work/usage.log" || rc=$?
[ "$rc" = 2 ] && grep -q "Usage:" "$work/usage.log" || fail "an unknown option exits $rc without the usage"

# A user of its own: folders under the work folder, no display.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_DIRS="$work/etc/xdg"
export XDG_DATA_DIRS="$root/usr/share" QT_QPA_PLATFORM=offscreen KESTROW_MARK_FIRST_FRAME=1 KESTROW_NO_AUDIO=1
unset KESTROW_SETTINGS
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

coproc PEER { exec node "$src/tests/peer/peer.js" --exit-with-stdin --port 0 2>"$work/peer.log"; }
read -r -t 15 line <&"${PEER[0]}" || fail "the test peer did not start"
port=$(sed -n 's/.*"port":\([0-9]*\).*/\1/p' <<<"$line")
node -e '
  const [port] = process.argv.slice(1);
  const body = JSON.stringify({doc: {host_local: "127.0.0.1", port: port, proto: "http"}});
  const r = require("http").request({host: "127.0.0.1", port, path: "/_ctl/config", method: "POST",
    headers: {"Content-Type": "application/json"}}, (res) => process.exit(res.statusCode === 200 ? 0 : 1));
  r.on("error", () => process.exit(1));
  r.end(body);' "$port" || fail "the test peer took no configuration"
peerState() {
  node -e 'require("http").get({host: "127.0.0.1", port: process.argv[1], path: "/_ctl/state"}, (res) => {
    let s = ""; res.on("data", (d) => s += d); res.on("end", () => console.log(s)); });' "$port"
}

# The settings the program finds by itself: the user's, naming the peer.
mkdir -p "$XDG_CONFIG_HOME/kestrow/kestrow"
sed "s/127\.0\.0\.1:3000/127.0.0.1:$port/g" "$root/usr/share/kestrow/kestrow.example.json" \
  >"$XDG_CONFIG_HOME/kestrow/kestrow/settings.json"

# Waits for the started client's first frame; then for `want` in its log.
firstFrame() {
  local out=$1 log=$2 want=$3
  for _ in $(seq 200); do
    grep -q first-frame "$out" && grep -qF "$want" "$log" && return 0
    kill -0 "$client" 2>/dev/null || fail "the client ended before its first frame"
    sleep 0.1
  done
  fail "no first frame with \"$want\" in the log"
}
"$bin" >"$work/first.out" 2>"$work/first.log" &
client=$!
firstFrame "$work/first.out" "$work/first.log" "(the user's settings); server 127.0.0.1:$port"
for _ in $(seq 100); do
  [[ "$(peerState)" == *'"connected":1'* ]] && break
  sleep 0.1
done
[[ "$(peerState)" == *'"connected":1'* ]] || fail "the client did not reach the test peer"

rc=0
timeout 10 "$bin" >"$work/second.out" 2>"$work/second.log" || rc=$?
[ "$rc" = 0 ] || fail "a second start exited $rc"
grep -q "already runs" "$work/second.log" || fail "a second start did not hand over to the first"
kill -0 "$client" 2>/dev/null || fail "the first client ended when the second started"
kill "$client"
wait "$client" 2>/dev/null || true
client=""

# With no settings of the user's or the system's, the installed example.
rm "$XDG_CONFIG_HOME/kestrow/kestrow/settings.json"
"$bin" >"$work/example.out" 2>"$work/example.log" &
client=$!
firstFrame "$work/example.out" "$work/example.log" "(the installed example settings); server 127.0.0.1:3000"
echo "package check: $(basename "$deb") passed"
