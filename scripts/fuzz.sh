#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (a build tree of its own) and runs each for the given
# number of seconds on a corpus kept in that tree.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
targets=(fuzz_bridge_request fuzz_page_resolve fuzz_scope fuzz_asset_route fuzz_sql_args)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang >/dev/null
cmake --build build-fuzz --target "${targets[@]}"
for name in "${targets[@]}"; do
  bin=$(find build-fuzz -type f -name "$name" -perm -u+x | head -n 1)
  [[ -n "$bin" ]] || { echo "fuzz target $name was not built" >&2; exit 1; }
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  echo "-- $name (${seconds}s)"
  "$bin" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 "$corpus" 2>&1 | tail -n 2
done
