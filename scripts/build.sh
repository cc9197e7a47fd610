#!/usr/bin/env bash
# Configures and builds one build type into build/<type> (default Release).
# Win64 is a Release cross build for 64-bit Windows with mingw-w64.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
type="${1:-Release}"
shift || true
dir="$root/build/$(echo "$type" | tr '[:upper:]' '[:lower:]')"
if [ "$type" = Win64 ]; then
  set -- -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" "$@"
  type=Release
elif [ "$type" = Release ]; then
  # The reader's branches follow the text: built with counts from a training
  # run, it reads formatted text a tenth faster.
  bash "$root/scripts/profile.sh"
  set -- -DQUELVAR_PROFILE=use -DQUELVAR_PROFILE_DIR="$root/build/profile/counts" "$@"
fi
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
cmake --build "$dir" --parallel
