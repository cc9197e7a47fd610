#!/usr/bin/env bash
# Retakes docs/windows-main-window.png and docs/windows-about-dialog.png:
# quelvar.exe of build/win64 in a Wine desktop of its own on a virtual X
# screen, so that Wine draws captions and frames as Windows does. The main
# window opens in the desktop's top-left corner, the about box centred below
# it; each picture is cut out of the desktop by trimming its plain background.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tests/win32/wine-prefix.sh"
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 800x700x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'wineserver -k 2>/dev/null || true; kill $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

wineserver -k 2>/dev/null || true
wine reg delete 'HKCU\Software\Dorvath\Quelvar\2.00' /f >/dev/null 2>&1 || true
# As on a Czech user's Windows, whose code page 1250 gives "MS Sans Serif" its
# Central European letters. Only the names here are ASCII: without the
# build machine's own cs_CZ locale, Wine would misread others.
env LC_ALL=cs_CZ.UTF-8 wine explorer /desktop=Quelvar,600x600 "$root/build/win64/win32/quelvar.exe" \
  'C:\Dokumenty\dopis.rtf' >/dev/null 2>&1 &
desktop=$(xdotool search --sync --limit 1 --name '^Quelvar - ')
sleep 3
import -window "$desktop" "$work/main.png"
convert "$work/main.png" -trim +repage "$root/docs/windows-main-window.png"
height=$(identify -format %h "$root/docs/windows-main-window.png")
# A click on "O aplikaci...", the third of the four buttons along the bottom.
width=$(identify -format %w "$root/docs/windows-main-window.png")
xdotool mousemove --window "$desktop" $((width * 62 / 100)) $((height - 20)) click 1
sleep 2
import -window "$desktop" "$work/about.png"
convert "$work/about.png" -crop "600x$((600 - height))+0+$height" +repage -trim +repage \
  "$root/docs/windows-about-dialog.png"
echo "written: docs/windows-main-window.png docs/windows-about-dialog.png"
