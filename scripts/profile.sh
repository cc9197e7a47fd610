#!/usr/bin/env bash
# Makes the counts of the profile-guided release build: builds the command
# line instrumented in build/profile, converts the generated training
# documents to both pages, and leaves the counts in build/profile/counts.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build/profile"
counts="$dir/counts"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUELVAR_WITH_GUI=OFF \
  -DQUELVAR_WITH_TESTS=OFF -DQUELVAR_WITH_BENCH=OFF -DQUELVAR_PROFILE=generate \
  -DQUELVAR_PROFILE_DIR="$counts" >/dev/null
cmake --build "$dir" --parallel --target quelvar-convert >/dev/null
# Counts add up over runs: only this training's may remain.
rm -rf "$counts" "$dir/training" "$dir/pages"
python3 -B "$root/tools/make_training.py" "$dir/training"
convert="$dir/cli/quelvar-convert"
"$convert" -q -d "$dir/pages/html4" "$dir"/training/*
"$convert" -q --to=html5 -d "$dir/pages/html5" "$dir"/training/*
