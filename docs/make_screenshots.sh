#!/usr/bin/env bash
# Takes docs/main-window.png and docs/about-dialog.png on a virtual 96 dpi
# screen. Run from the repository after building into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target quelvar-screenshots
HOME="$(mktemp -d)" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" build/tests/main/quelvar-screenshots docs
