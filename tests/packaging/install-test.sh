#!/usr/bin/env bash
# Installs the build BUILD_DIR into a scratch root the way a package would and
# checks the tree (MODE gui or cli).
set -euo pipefail
build="$1"
mode="$2"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
bash "$(dirname "$0")/check-installed.sh" "$root" "$mode"
