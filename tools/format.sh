#!/usr/bin/env bash
# Formats our C++ sources with the repository's .clang-format.
#   tools/format.sh           rewrite every tracked source in place
#   tools/format.sh --check   change nothing; list the files the formatter would
#                             change and fail when there is one
#   tools/format.sh [--check] FILE...   the same for the files named
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
formatter="${CLANG_FORMAT:-clang-format}"
command -v "$formatter" >/dev/null || { echo "format: $formatter not found (apt install clang-format)" >&2; exit 2; }
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v '^tests/peer/')
fi
if [ "$check" = 0 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -r -P "$(nproc)" "$formatter" -i --style=file
  exit 0
fi
bad=0
for f in "${files[@]}"; do
  if ! "$formatter" --style=file "$f" | cmp -s - "$f"; then
    echo "would reformat: $f"
    bad=1
  fi
done
exit $bad
