#!/usr/bin/env bash
# Builds the Debian package from a release build and checks it as a user gets
# it: unpacked into a scratch root, its programs run, desktop entry validated,
# manual pages rendered, its control data read. Prints one PASS or FAIL line.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/release"
trap 'status=$?; rm -rf "${unpacked:-}"; [ $status -eq 0 ] && echo "package-check: PASS" || echo "package-check: FAIL"' EXIT
fail() { echo "package-check: $*" >&2; exit 1; }

bash "$root/scripts/build.sh" Release -DQUELVAR_WITH_BENCH=OFF >/dev/null
rm -rf "$build/package"
made="$(cpack --config "$build/CPackConfig.cmake" -B "$build/package" 2>&1)" || fail "cpack failed: $made"
deb="$build/package/quelvar_2.00_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb; cpack made: $(ls "$build/package")"

mode=cli
[ -x "$build/main/quelvar" ] && mode=gui
unpacked="$(mktemp -d)"
dpkg -x "$deb" "$unpacked"
bash "$root/tests/packaging/check-installed.sh" "$unpacked" "$mode"

info="$(dpkg-deb -I "$deb")"
depends="$(sed -n 's/^ Depends: //p' <<<"$info")"
needed=(libc6 libstdc++6)
[ "$mode" = gui ] && needed+=(libqt6widgets6 qt6-qpa-plugins)
for lib in "${needed[@]}"; do
  [[ ", $depends," == *", $lib"[\ ,]* ]] || fail "Depends lacks $lib: $depends"
done
for field in Maintainer Section Description; do
  grep -q "^ $field: ." <<<"$info" || fail "the control data has no $field"
done
# Maintainer scripts could create files that removing the package leaves behind.
members="$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep . | sort | tr '\n' ' ')"
[ "$members" = "control md5sums " ] || fail "unexpected control members: $members"
