#!/usr/bin/env bash
# Every text marked for translation in the sources has its translation in
# each .ts file of the tree (haverlet_en.ts: every text that counts has its
# English forms): lupdate, run on a copy, finds no text that is new or
# unfinished. Usage: complete.sh LUPDATE SOURCE_DIR TS_FILE...
set -euo pipefail
lupdate=$1
sources=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  # The program's own English holds only the forms of the texts that count.
  only=()
  [ "$(basename "$ts")" = haverlet_en.ts ] && only=(-pluralonly)
  "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h "$sources" "${only[@]}" -ts "$copy"
  # An entry without a translation, shown with its source text.
  missing=$(python3 - "$copy" <<'PY'
import sys, xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter('context'):
    name = context.findtext('name')
    for message in context.iter('message'):
        t = message.find('translation')
        # A text that counts has one form per plural of the language, each filled in.
        forms = [t.text] if t is None or message.get('numerus') != 'yes' else [f.text for f in t.iter('numerusform')]
        if t is None or t.get('type') in ('unfinished', 'vanished', 'obsolete') or not all((f or '').strip() for f in forms) or not forms:
            print(f"{name}: {message.findtext('source')!r}")
PY
)
  if [ -n "$missing" ]; then
    echo "$(basename "$ts"): texts without a translation (cmake --build build -t update_translations, then translate):"
    echo "$missing"
    status=1
  fi
  if ! cmp -s "$ts" "$copy"; then
    echo "$(basename "$ts") is not up to date with the sources (cmake --build build -t update_translations):"
    diff "$ts" "$copy" | head -40 || true
    status=1
  fi
done
exit $status
