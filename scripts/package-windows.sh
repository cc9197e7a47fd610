#!/usr/bin/env bash
# Packs the Windows build (build/win64, made by scripts/build.sh Win64) into
# build/win64/quelvar-<version>-win64.zip: quelvar.exe, quelvar-convert.exe,
# README.txt in Czech and English, and the licence. Both programs are linked
# statically and need nothing beside them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/win64"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name="quelvar-$version-win64"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/$name"
cp "$build/win32/quelvar.exe" "$build/cli/quelvar-convert.exe" \
  "$build/win32/generated/README.txt" "$stage/$name/"
sed 's/$/\r/' "$root/LICENSE" >"$stage/$name/LICENSE.txt"
rm -f "$build/$name.zip"
(cd "$stage" && python3 -m zipfile -c "$build/$name.zip" "$name")
echo "$build/$name.zip"
