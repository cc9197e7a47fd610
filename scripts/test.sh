#!/usr/bin/env bash
# Sets up a fresh Debian machine, then builds and runs every test twice: in a
# release build (with the benchmarks, built but not run) and under
# AddressSanitizer and UndefinedBehaviorSanitizer; fuzzes the reader and the
# conversion for a short while; builds and checks the Debian package; builds
# the Windows programs with mingw-w64, tests them under Wine and packs their zip.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"
run_tests() {
  local type="$1"
  shift
  echo "== $type build"
  bash "$root/scripts/build.sh" "$type" "$@"
  ctest --test-dir "$root/build/$(echo "$type" | tr '[:upper:]' '[:lower:]')" \
    --output-on-failure --parallel "$jobs"
}
run_tests Release
run_tests Asan -DQUELVAR_WITH_BENCH=OFF
bash "$root/scripts/fuzz.sh" 20
bash "$root/scripts/package-check.sh"
echo "== Windows build"
bash "$root/scripts/test-windows.sh" "$root/build/release/cli/quelvar-convert"
