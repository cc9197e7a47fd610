#!/usr/bin/env bash
# Builds the Debian packages, with the window (quelvar) and without it
# (quelvar-cli), each in its own hardened build folder, and checks each as a
# user gets it: lintian --pedantic finds nothing, unpacked into a scratch root
# its programs run, desktop entry validated, manual pages rendered, its
# control data read. Prints one PASS or FAIL line.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
trap 'status=$?; rm -rf "${unpacked:-}"; [ $status -eq 0 ] && echo "package-check: PASS" || echo "package-check: FAIL"' EXIT
fail() { echo "package-check: $*" >&2; exit 1; }

# lintian reads the package as a user: as root it would only warn about that.
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
lint() {
  local deb="$1" copy report
  copy="$(mktemp -d)"
  chmod 755 "$copy"
  install -m 644 "$deb" "$copy/"
  report="$(cd "$copy" && HOME="$copy" "${as_user[@]}" \
    lintian --info --display-experimental --pedantic "$copy/$(basename "$deb")" 2>&1)" || true
  rm -rf "$copy"
  [ -z "$report" ] || fail "lintian on $(basename "$deb"):"$'\n'"$report"
}

# check PACKAGE MODE [package.sh option]: builds the package and checks it.
check() {
  local name="$1" mode="$2"
  shift 2
  deb="$(bash "$root/scripts/package.sh" "$@")" || fail "building $name failed"
  [ "$(basename "$deb")" = "${name}_2.00_$(dpkg --print-architecture).deb" ] ||
    fail "expected the package $name, got $deb"
  lint "$deb"

  unpacked="$(mktemp -d)"
  dpkg -x "$deb" "$unpacked"
  bash "$root/tests/packaging/check-installed.sh" "$unpacked" "$mode"
  rm -rf "$unpacked"

  info="$(dpkg-deb -I "$deb")"
  depends="$(sed -n 's/^ Depends: //p' <<<"$info")"
  needed=(libc6 libstdc++6 libwmf-0.2-7)  # libwmf draws the structured page's metafiles
  [ "$mode" = cli ] || needed+=(libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n)
  for lib in "${needed[@]}"; do
    [[ ", $depends," == *", $lib"[\ ,]* ]] || fail "$deb: Depends lacks $lib: $depends"
  done
  for field in Maintainer Section Description Conflicts; do
    grep -q "^ $field: ." <<<"$info" || fail "$deb: the control data has no $field"
  done
  # Maintainer scripts could create files that removing the package leaves behind.
  members="$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep . | sort | tr '\n' ' ')"
  [ "$members" = "control md5sums " ] || fail "$deb: unexpected control members: $members"
}

check quelvar gui
check quelvar-cli cli --without-window
