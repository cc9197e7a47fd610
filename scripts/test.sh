#!/usr/bin/env bash
# Sets up a fresh Debian machine, then builds and runs every test twice: in a
# release build and under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"
for type in Release Asan; do
  echo "== $type build"
  bash "$root/scripts/build.sh" "$type" -DQUELVAR_WITH_BENCH=OFF
  dir="$root/build/$(echo "$type" | tr '[:upper:]' '[:lower:]')"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs"
done
bash "$root/scripts/package-check.sh"
