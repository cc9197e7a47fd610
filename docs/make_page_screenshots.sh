#!/usr/bin/env bash
# Takes docs/exact-page.png and docs/structured-page.png: one corpus document
# (a table, a picture, a link and a footnote) as the exact page and as the
# structured page, in headless Chromium. Run from the repository after
# building into build/release; the document can be given as the argument.
set -euo pipefail
cd "$(dirname "$0")/.."
source="${1:-../shared/corpus/pandoc217-czech.rtf}"
convert=build/release/cli/quelvar-convert
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$convert" -q -o "$work/exact.htm" "$source"
"$convert" -q --to=html5 -o "$work/structured.htm" "$source"
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
for page in exact structured; do
  chromium --headless "${sandbox[@]}" --disable-gpu --hide-scrollbars --window-size=640,900 \
    --screenshot="$PWD/docs/$page-page.png" "file://$work/$page.htm" 2>/dev/null
done
