#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs each over its seed corpus for a bounded time. A crash fails the run.
#   tests/fuzz/run.sh                    each target FUZZ_SECONDS (default 60) in CI
#   FUZZ_SECONDS=1200 FUZZ_WORK=/tmp/fz tests/fuzz/run.sh   a long run that keeps its corpus
# clang 14 cannot build some coroutines with the function-type check under
# coverage, so that one check of UndefinedBehaviorSanitizer is left out.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${FUZZ_SECONDS:-60}"
targets="${FUZZ_TARGETS:-fuzz_decode fuzz_envelope fuzz_dispatch}"
build="${FUZZ_BUILD:-build-fuzz}"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROW_TESTS=OFF \
  -DKESTROW_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize=function -fno-sanitize-recover=undefined,float-cast-overflow -fsanitize=fuzzer-no-link" \
  >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" --target $targets
work="${FUZZ_WORK:-$(mktemp -d)}"
export QT_QPA_PLATFORM=offscreen KESTROW_NO_AUDIO=1 ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
for t in $targets; do
  seeds="tests/fuzz/corpus/${t#fuzz_}"
  mkdir -p "$work/$t"
  cp -n "$seeds"/* "$work/$t"/ 2>/dev/null || true
  echo "== $t (${seconds}s)"
  # Nesting bombs need room: inputs up to 300 kB.
  "$build"/tests/fuzz/"$t" -max_total_time="$seconds" -max_len=300000 -timeout=20 -rss_limit_mb=4096 \
    -dict=tests/fuzz/kestrow.dict -print_final_stats=1 -artifact_prefix="$build/$t-" "$work/$t" 2>&1 |
    grep -E "DONE|stat::number_of_executed_units|ERROR|SUMMARY|Test unit written" | tail -n 6
  status=${PIPESTATUS[0]}
  if [ "$status" -ne 0 ]; then echo "fuzz: $t failed"; exit 1; fi
done
echo "fuzz: no crash in ${seconds}s per target"
