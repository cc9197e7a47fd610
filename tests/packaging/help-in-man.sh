#!/usr/bin/env bash
# The options quelvar-convert --help lists and those its manual page lists
# as entries must be the same set, so neither documents one the other lacks.
set -euo pipefail
convert="$1"
page="$2"
# Entries: two to six spaces then a dash in --help (six for a long option
# alone), the page's indent then a dash.
options() { grep -E "^ {$1}-" | grep -oE -- '(^|[^-[:alnum:]])--?[[:alpha:]][-[:alpha:]]*' | sed 's/^[^-]*//' | sort -u; }
# A wide page keeps groff from hyphenating an option across lines.
diff <("$convert" --help | options 2,6) <(MANWIDTH=1000 man -l "$page" | options 7) >&2 ||
  { echo "help-in-man: --help (<) and $page (>) name different options" >&2; exit 1; }
