#!/usr/bin/env bash
# Converts every file given with two builds of quelvar-convert and reports
# any page that differs by a byte; for changes meant to leave output alone.
#   scripts/compare-pages.sh OLD_CONVERT NEW_CONVERT FILE...
set -euo pipefail
old=$1 new=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/old" "$work/new"
"$old" -q -d "$work/old" "$@" >/dev/null
"$new" -q -d "$work/new" "$@" >/dev/null
if diff -rq "$work/old" "$work/new"; then
  echo "$(ls "$work/new" | wc -l) pages identical"
else
  exit 1
fi
