#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   --fuzz    also build and briefly run the fuzz targets (clang)
#   --werror  warnings of our own code fail the build (always on when CI is set)
set -euo pipefail
cd "$(dirname "$0")"
fuzz=0
werror=OFF
for a in "$@"; do
  case "$a" in
    --fuzz) fuzz=1 ;;
    --werror) werror=ON ;;
  esac
done
if [ -n "${CI:-}" ]; then werror=ON; fi
if [ "$fuzz" = 1 ]; then tools/deps.sh --fuzz; else tools/deps.sh; fi
# The test peer and the demo server, each from its own lock.
for dir in tests/peer demo; do
  if [ -f "$dir/package-lock.json" ]; then (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error); fi
done
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROW_TESTS=ON -DKESTROW_WERROR="$werror" >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
if [ "$fuzz" = 1 ]; then tests/fuzz/run.sh; fi
