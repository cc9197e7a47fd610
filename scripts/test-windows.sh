#!/usr/bin/env bash
# Builds Quelvar for 64-bit Windows (build/win64, mingw-w64) and tests it
# under Wine in a private prefix: the engine's and the window model's tests,
# the worked examples byte for byte from quelvar-convert.exe, the pages of
# ../shared/corpus against the Linux build's (skipped without the corpus),
# the zip, whose programs must run by themselves, and the window
# (tests/win32/window-test.sh).
#   scripts/test-windows.sh [LINUX_CONVERT]   (default: build/release's)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
linux_convert="$(realpath "${1:-$root/build/release/cli/quelvar-convert}")"
started=$SECONDS

bash "$root/scripts/build.sh" Win64
source "$root/tests/win32/wine-prefix.sh"
echo "Wine prefix ready after $((SECONDS - started)) s"

ctest --test-dir "$root/build/win64" --output-on-failure --parallel "$(nproc)"

convert_exe="$root/build/win64/cli/quelvar-convert.exe"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$root/tests/win32/check.sh"

# Relative names: the Windows program sees them under the drive of its folder.
examples="$root/tests/convert/examples"
mkdir "$work/examples"
cp "$examples"/*.rtf "$work/examples/"
(cd "$work/examples" && wine "$convert_exe" -q ./*.rtf)
for page in "$examples"/*.htm; do
  check "worked example $(basename "$page")" cmp "$page" "$work/examples/$(basename "$page")"
done

# Names beyond the code page, a folder made by -d, and "*.rtf" expanded by
# the program itself, as cmd.exe leaves it.
mkdir "$work/names"
cp "$examples/bullet-list.rtf" "$work/names/Příloha č. 1.rtf"
cp "$examples/one-paragraph.rtf" "$work/names/žluťoučký kůň.rtf"
(cd "$work/names" && wine "$convert_exe" -q -d "výstup" '*.rtf')
check "a Czech name's page in a Czech folder" \
  cmp "$examples/bullet-list.htm" "$work/names/výstup/Příloha č. 1.htm"
check "every name that *.rtf stands for" \
  cmp "$examples/one-paragraph.htm" "$work/names/výstup/žluťoučký kůň.htm"

corpus="$root/../shared/corpus"
if compgen -G "$corpus/*.rtf" >/dev/null; then
  mkdir "$work/corpus" "$work/windows" "$work/linux"
  cp "$corpus"/*.rtf "$work/corpus/"
  (cd "$work/corpus" && "$linux_convert" -q -d ../linux ./*.rtf) || true
  (cd "$work/corpus" && wine "$convert_exe" -q -d ../windows ./*.rtf) || true
  check "the corpus gives the same pages" diff <(ls "$work/linux") <(ls "$work/windows")
  for page in "$work/linux"/*.htm; do
    check "corpus page $(basename "$page")" cmp "$page" "$work/windows/$(basename "$page")"
  done
else
  echo "corpus pages skipped: no $corpus"
fi
zip=$(bash "$root/scripts/package-windows.sh")
# The zip's programs run from its folder alone: nothing beside them is needed.
mkdir "$work/unpacked"
(cd "$work/unpacked" && python3 -m zipfile -e "$zip" .)
unpacked_version() {
  wine "$work/unpacked"/quelvar-*/quelvar-convert.exe --version | tr -d '\r' | head -1 |
    grep -q '^quelvar-convert'
}
check "the zip's quelvar-convert.exe runs by itself" unpacked_version
converted=0
summary "quelvar-convert.exe and the zip" || converted=$?

window=0
bash "$root/tests/win32/window-test.sh" "$root/build/win64/win32/quelvar.exe" "$linux_convert" ||
  window=$?
wineserver -k || true
echo "$zip"
echo "Windows build and tests took $((SECONDS - started)) s"
[ "$converted" -eq 0 ] && [ "$window" -eq 0 ]
