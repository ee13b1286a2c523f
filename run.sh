#!/usr/bin/env bash
# Installs what is missing, builds, and starts the client.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROW_TESTS=OFF >/dev/null
cmake --build build --target kestrow
settings="${KESTROW_SETTINGS:-settings/kestrow.example.json}"
exec build/src/kestrow --settings "$settings" "$@"
