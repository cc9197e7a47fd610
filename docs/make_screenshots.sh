#!/usr/bin/env bash
# Retakes docs/main-window.png, docs/about-dialog.png and docs/open-dialog.png
# on a virtual 96 dpi screen, from the release build (scripts/build.sh), with
# the sample document in the Dokumenty folder of a fresh home of a Czech user.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
[ -f build/release/CMakeCache.txt ] || bash scripts/build.sh Release
cmake --build build/release --target quelvar-screenshots

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/dorvath"
mkdir -p "$HOME/Dokumenty"
cp samples/ukazka.rtf "$HOME/Dokumenty/"
cd "$HOME/Dokumenty"
LANG=cs_CZ.UTF-8 XDG_CONFIG_HOME="$HOME/.config" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
  "$root/build/release/tests/main/quelvar-screenshots" "$root/docs" ukazka.rtf
