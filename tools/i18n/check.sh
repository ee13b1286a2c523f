#!/usr/bin/env bash
# The catalogues against the sources: lupdate reads every tr() text of src/ into
# copies of translations/kestrow_{hi,pa}.ts, and the check fails when a text has
# no finished translation in either (a new or changed text, or one left unfinished).
#   tools/i18n/check.sh            check, changing nothing
#   tools/i18n/check.sh --update   bring the catalogues themselves up to date with the
#                                  sources (new texts enter unfinished), then check
set -euo pipefail
cd "$(dirname "$0")/../.."
lupdate="${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}"
[ -x "$lupdate" ] || { echo "i18n: lupdate not found (apt install qt6-l10n-tools)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for lang in hi pa; do
  ts="translations/kestrow_$lang.ts"
  target="$work/kestrow_$lang.ts"
  [ "${1:-}" = "--update" ] && target="$ts" || cp "$ts" "$target"
  "$lupdate" -silent -locations none -no-obsolete -source-language en -target-language "${lang}_IN" src -ts "$target"
  python3 - "$target" "$lang" <<'PY' || status=1
import sys, xml.etree.ElementTree as ET
path, lang = sys.argv[1], sys.argv[2]
root = ET.parse(path).getroot()
total, missing = 0, []
for ctx in root.findall("context"):
    for msg in ctx.findall("message"):
        total += 1
        tr = msg.find("translation")
        text = "".join(tr.itertext()) if tr is not None else ""
        if tr is None or tr.get("type") in ("unfinished", "vanished", "obsolete") or not text.strip():
            missing.append(f"{ctx.findtext('name')}: {msg.findtext('source')!r}")
print(f"i18n {lang}: {total} texts, {len(missing)} without a finished translation")
for m in missing:
    print(f"  {m}")
sys.exit(1 if missing else 0)
PY
done
exit $status
