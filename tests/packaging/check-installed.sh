#!/usr/bin/env bash
# Checks an installed Quelvar tree as a user gets it: ROOT holds usr/ as the
# package would put it on /. MODE is gui (window, desktop entry, icons) or cli.
# Prints what is wrong and exits 1 on the first fault.
set -euo pipefail
root="$1"
mode="$2"
sample="$(cd "$(dirname "$0")/../.." && pwd)/samples/ukazka.rtf"
fail() { echo "check-installed: $*" >&2; exit 1; }

icon_sizes=(16 32 48 64 128 256)
package=quelvar-cli
[ "$mode" = cli ] || package=quelvar
expected=(usr/bin/quelvar-convert usr/share/man/man1/quelvar-convert.1.gz
  "usr/share/doc/$package/copyright" "usr/share/doc/$package/changelog.gz")
if [ "$mode" = gui ]; then
  expected+=(usr/bin/quelvar usr/share/man/man1/quelvar.1.gz
    usr/share/applications/quelvar.desktop usr/share/icons/hicolor/scalable/apps/quelvar.svg)
  for n in "${icon_sizes[@]}"; do expected+=("usr/share/icons/hicolor/${n}x${n}/apps/quelvar.png"); done
fi
# Exactly these files: a missing one breaks the desktop, a stray one would be
# left behind by nothing or clash with another package.
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . ! -type d | sed 's|^\./||' | sort) >&2 ||
  fail "installed files differ from the expected list (< expected, > installed)"

for exe in "$root"/usr/bin/*; do
  ! ldd "$exe" | grep -q 'not found' || fail "$exe needs a library the system does not have"
  # A run path would let the program find libraries only in the build tree.
  ! readelf -d "$exe" | grep -qE 'RPATH|RUNPATH' || fail "$exe carries a run path"
done

for png in "$root"/usr/share/icons/hicolor/*/apps/quelvar.png; do
  [ -e "$png" ] || continue
  size="$(basename "$(dirname "$(dirname "$png")")")"
  file "$png" | grep -q "${size/x/ x } *," || fail "$png is not $size: $(file -b "$png")"
done

for page in "$root"/usr/share/man/man1/*.1.gz; do
  warnings="$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "$page renders with warnings: $warnings"
done

desktop="$root/usr/share/applications/quelvar.desktop"
if [ -e "$desktop" ]; then
  report="$(desktop-file-validate "$desktop" 2>&1)" && [ -z "$report" ] || fail "$desktop: $report"
  exec_name="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
  [ -x "$root/usr/bin/$exec_name" ] || fail "the desktop entry starts $exec_name, which is not installed"
fi

grep -q "^Copyright: .* The Quelvar developers" "$root/usr/share/doc/$package/copyright" ||
  fail "the copyright file does not name the copyright holder"
zcat "$root/usr/share/doc/$package/changelog.gz" | head -1 | grep -q "^$package (" ||
  fail "the changelog is not the $package package's"
for exe in "$root"/usr/bin/*; do
  ! readelf -S "$exe" | grep -q '\.comment' || fail "$exe keeps its .comment section"
done

convert="$root/usr/bin/quelvar-convert"
version="$("$convert" --version)" || fail "quelvar-convert --version failed"
[[ "$version" == "quelvar-convert (Quelvar) "[0-9]*$'\n'*"MIT"* ]] ||
  fail "quelvar-convert --version printed '$version'"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$sample" "$work/ukazka.rtf"
"$convert" -q "$work/ukazka.rtf" || fail "the installed quelvar-convert could not convert the sample"
grep -q 'charset=windows-1250' "$work/ukazka.htm" || fail "the sample's page does not declare Windows-1250"
