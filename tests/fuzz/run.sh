#!/usr/bin/env bash
# Builds the fuzz target with clang, AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs it for a bounded time over the seed corpus. A crash fails the run.
# clang 14 cannot build some coroutines with the function-type check under
# coverage, so that one check of UndefinedBehaviorSanitizer is left out.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${FUZZ_SECONDS:-60}"
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROW_TESTS=OFF \
  -DKESTROW_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined -fsanitize=fuzzer-no-link" \
  >/dev/null
cmake --build "$build" --target fuzz_frame
work=$(mktemp -d)
cp tests/fuzz/corpus/* "$work"/
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
"$build"/tests/fuzz/fuzz_frame -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -artifact_prefix="$build"/ "$work" 2>&1 | tail -n 15
echo "fuzz: no crash in ${seconds}s"
