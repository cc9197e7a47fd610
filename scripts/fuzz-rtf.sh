#!/usr/bin/env bash
# Builds the RTF reader's libFuzzer target with clang and runs it for a
# bounded time. Usage: scripts/fuzz-rtf.sh [seconds] (default 60).
# Findings land in build-fuzz/crashes/; each one becomes a fixture test.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
CXX=clang++ CC=clang cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUELVAR_WITH_FUZZ=ON -DQUELVAR_WITH_GUI=OFF -DQUELVAR_WITH_TESTS=OFF \
  -DQUELVAR_WITH_BENCH=OFF >/dev/null
cmake --build build-fuzz --target rtf_reader_fuzz
mkdir -p build-fuzz/corpus build-fuzz/crashes
seeds=(tests/richedit/fixtures)
[ -d ../shared/corpus ] && seeds+=(../shared/corpus)
build-fuzz/fuzz/rtf_reader_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 -artifact_prefix=build-fuzz/crashes/ build-fuzz/corpus "${seeds[@]}"
