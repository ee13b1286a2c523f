#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   ./test.sh              the suite
#   ./test.sh --fuzz       the suite, then each fuzz target briefly (clang)
#   ./test.sh --werror     warnings of our own code fail the build (always on when CI is set)
#   ./test.sh --sanitize   the suite built with AddressSanitizer and UndefinedBehaviorSanitizer
#                          (float-to-int overflow included) in its own folder, build-sanitize
set -euo pipefail
cd "$(dirname "$0")"
fuzz=0
sanitize=0
werror=OFF
for a in "$@"; do
  case "$a" in
    --fuzz) fuzz=1 ;;
    --sanitize) sanitize=1 ;;
    --werror) werror=ON ;;
  esac
done
if [ -n "${CI:-}" ]; then werror=ON; fi
if [ "$fuzz" = 1 ]; then tools/deps.sh --fuzz; else tools/deps.sh; fi
# The test peer and the demo server, each from its own lock.
for dir in tests/peer demo; do
  if [ -f "$dir/package-lock.json" ]; then (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error); fi
done
if [ "$sanitize" = 1 ]; then
  san="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer"
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROW_TESTS=ON \
    -DCMAKE_CXX_FLAGS="$san" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
  cmake --build build-sanitize
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0"
  export LSAN_OPTIONS="suppressions=$PWD/tests/sanitize/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
  exit 0
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROW_TESTS=ON -DKESTROW_WERROR="$werror" >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
if [ "$fuzz" = 1 ]; then tests/fuzz/run.sh; fi
