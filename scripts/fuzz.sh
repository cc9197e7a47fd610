#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time:
# the RTF reader, then the whole conversion (load and walk).
# Usage: scripts/fuzz.sh [seconds per target] (default 60).
# Findings land in build-fuzz/crashes/; each one becomes a fixture test.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
CXX=clang++ CC=clang cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUELVAR_WITH_FUZZ=ON -DQUELVAR_WITH_GUI=OFF -DQUELVAR_WITH_TESTS=OFF \
  -DQUELVAR_WITH_BENCH=OFF >/dev/null
cmake --build build-fuzz --target rtf_reader_fuzz conversion_fuzz structured_page_fuzz
mkdir -p build-fuzz/crashes
seeds=(tests/richedit/fixtures tests/convert/examples)
[ -d ../shared/corpus ] && seeds+=(../shared/corpus)
for target in rtf_reader_fuzz conversion_fuzz structured_page_fuzz; do
  mkdir -p "build-fuzz/corpus-$target"
  echo "== $target, $seconds s"
  status=0
  build-fuzz/fuzz/$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -artifact_prefix=build-fuzz/crashes/ "build-fuzz/corpus-$target" "${seeds[@]}" \
    >"build-fuzz/$target.log" 2>&1 || status=$?
  grep -E '^Done|ERROR|SUMMARY|Test unit written' "build-fuzz/$target.log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz: $target FAILED (see build-fuzz/$target.log)"
    exit 1
  fi
done
echo "fuzz: PASS"
