#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh "$@"
if [ -f tests/peer/package-lock.json ]; then (cd tests/peer && npm ci --no-audit --no-fund --loglevel=error); fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROW_TESTS=ON >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
if [ "${1:-}" = "--fuzz" ]; then tests/fuzz/run.sh; fi
