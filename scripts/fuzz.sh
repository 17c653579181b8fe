#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (a build tree of its own) and runs them, side by side,
# for the given number of seconds on a corpus kept in that tree.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
targets=(fuzz_bridge_request fuzz_page_resolve fuzz_scope fuzz_asset_route fuzz_sql_args)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang >/dev/null
cmake --build build-fuzz --target "${targets[@]}"
# Every target at once, each on its own corpus: the time is the same for each, and what each
# found is printed in the targets' order.
logs=$(mktemp -d)
pids=()
for name in "${targets[@]}"; do
  bin=$(find build-fuzz -type f -name "$name" -perm -u+x | head -n 1)
  [[ -n "$bin" ]] || { echo "fuzz target $name was not built" >&2; exit 1; }
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  "$bin" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 "$corpus" >"$logs/$name" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  name=${targets[$i]}
  target_status=0
  wait "${pids[$i]}" || target_status=$?
  echo "-- $name (${seconds}s)"
  if ((target_status == 0)); then tail -n 2 "$logs/$name"; else cat "$logs/$name"; status=$target_status; fi
done
rm -rf "$logs"
exit "$status"
