#!/usr/bin/env bash
# The options quelvar-convert --help lists and those its manual page names
# must be the same set, so neither documents an option the other lacks.
set -euo pipefail
convert="$1"
page="$2"
options() { grep -oE -- '(^|[^-[:alnum:]])--?[[:alpha:]][-[:alpha:]]*' | sed 's/^[^-]*//' | sort -u; }
# A wide page keeps groff from hyphenating an option across lines.
diff <("$convert" --help | options) <(MANWIDTH=1000 man -l "$page" | options) >&2 ||
  { echo "help-in-man: --help (<) and $page (>) name different options" >&2; exit 1; }
