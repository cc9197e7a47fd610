#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Quelvar and opens its window with the
# bundled sample document. Without a display it converts the sample with
# quelvar-convert instead and says where the page is.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" Release >/dev/null
bin="$root/build/release"
work="$root/build/sample"
mkdir -p "$work"
cp "$root/samples/ukazka.rtf" "$work/ukazka.rtf"

if [ -x "$bin/main/quelvar" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  echo "Opening the Quelvar window with $work/ukazka.rtf; press Převést to convert it."
  exec "$bin/main/quelvar" "$work/ukazka.rtf"
fi

echo "No display found, so the window cannot open here; converting the sample from the command line."
"$bin/cli/quelvar-convert" "$work/ukazka.rtf"
echo "The page is $work/ukazka.htm"
