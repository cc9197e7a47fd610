#!/usr/bin/env bash
# Builds a release and prints conversion speed and memory on generated
# documents; arguments go to the benchmark (e.g. --sizes 10 --modes mixed).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" Release >/dev/null
"$root/build/release/bench/quelvar_bench" --dir "$root/build/bench-documents" "$@"
