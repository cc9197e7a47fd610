#!/usr/bin/env bash
# Builds the Debian package with Debian's hardening flags (dpkg-buildflags:
# fortify, stack protector, relro, bindnow) in a build folder of its own and
# prints the package's path. --without-window makes quelvar-cli instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
gui=ON
build="$root/build/package"
if [ "${1:-}" = --without-window ]; then
  gui=OFF
  build="$root/build/package-cli"
fi
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUELVAR_WITH_GUI="$gui" \
  -DQUELVAR_WITH_TESTS=OFF -DQUELVAR_WITH_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" --parallel >/dev/null
rm -rf "$build/package"
made="$(cpack --config "$build/CPackConfig.cmake" -B "$build/package" 2>&1)" ||
  { echo "package: cpack failed: $made" >&2; exit 1; }
ls "$build"/package/*.deb
