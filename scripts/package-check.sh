#!/usr/bin/env bash
# Builds the Debian package from a release build, and from one without the
# window, and checks each as a user gets it: unpacked into a scratch root, its
# programs run, desktop entry validated, manual pages rendered, its control
# data read. Prints one PASS or FAIL line.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
trap 'status=$?; rm -rf "${unpacked:-}"; [ $status -eq 0 ] && echo "package-check: PASS" || echo "package-check: FAIL"' EXIT
fail() { echo "package-check: $*" >&2; exit 1; }

# check BUILD_DIR MODE: packages the build and checks the package (gui or cli).
check() {
  local build="$1" mode="$2"
  rm -rf "$build/package"
  made="$(cpack --config "$build/CPackConfig.cmake" -B "$build/package" 2>&1)" || fail "cpack failed: $made"
  deb="$build/package/quelvar_2.00_$(dpkg --print-architecture).deb"
  [ -f "$deb" ] || fail "no $deb; cpack made: $(ls "$build/package")"

  unpacked="$(mktemp -d)"
  dpkg -x "$deb" "$unpacked"
  bash "$root/tests/packaging/check-installed.sh" "$unpacked" "$mode"
  rm -rf "$unpacked"

  info="$(dpkg-deb -I "$deb")"
  depends="$(sed -n 's/^ Depends: //p' <<<"$info")"
  needed=(libc6 libstdc++6)
  [ "$mode" = cli ] || needed+=(libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n)
  for lib in "${needed[@]}"; do
    [[ ", $depends," == *", $lib"[\ ,]* ]] || fail "$deb: Depends lacks $lib: $depends"
  done
  for field in Maintainer Section Description; do
    grep -q "^ $field: ." <<<"$info" || fail "$deb: the control data has no $field"
  done
  # Maintainer scripts could create files that removing the package leaves behind.
  members="$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep . | sort | tr '\n' ' ')"
  [ "$members" = "control md5sums " ] || fail "$deb: unexpected control members: $members"
}

bash "$root/scripts/build.sh" Release -DQUELVAR_WITH_BENCH=OFF >/dev/null
check "$root/build/release" gui

nogui="$root/build/nogui"
cmake -S "$root" -B "$nogui" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUELVAR_WITH_GUI=OFF \
  -DQUELVAR_WITH_TESTS=OFF -DQUELVAR_WITH_BENCH=OFF >/dev/null
cmake --build "$nogui" --parallel >/dev/null
check "$nogui" cli
