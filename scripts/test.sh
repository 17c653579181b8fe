#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test: the host's GoogleTest suite
# (ctest), the fuzzers for a short while, the data-layer and unit tests (Vitest against headless
# hosts), and the browser and desktop tests (Playwright with Debian's Chromium; each desktop test
# file starts its own Xvfb). At the end, how long each stage took, so that a slow one is seen at once.
set -euo pipefail
cd "$(dirname "$0")/.."
export CHROMIUM_PATH=/usr/bin/chromium

timings=()
# Runs a stage and keeps its duration: `stage <name> <command...>`.
stage() {
  local name=$1 started=$SECONDS status=0
  shift
  echo "== $name"
  "$@" || status=$?
  timings+=("$(printf '%-22s %4ds' "$name" $((SECONDS - started)))")
  return "$status"
}
report() {
  ((${#timings[@]})) || return 0
  echo "== time per stage"
  printf '  %s\n' "${timings[@]}"
  printf '  %-22s %4ds\n' "total" "$SECONDS"
}
trap report EXIT

# A stage's steps stop at the first that fails (errexit does not hold inside `stage`).
checks() {
  npm run --silent typecheck || return
  echo "-- Persian spelling"
  node ui/scripts/check-spelling.mjs ui || return
  echo "-- TypeScript format and lint (Biome)"
  npm run --silent check:format || return
  echo "-- import direction (dependency-cruiser)"
  npm run --silent check:deps
}

build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo || return
  cmake --build build
}

stage "set-up" scripts/setup.sh --with-tests
stage "build" build
stage "checks" checks
stage "host tests" ctest --test-dir build --output-on-failure -j "$(nproc)"

# The fuzzers (their own clang build, then one target at a time) use a core or two: they run
# beside the unit tests, their output kept until both are done.
fuzz_log=$(mktemp)
fuzz_time=$(mktemp)
(
  started=$SECONDS
  status=0
  scripts/fuzz.sh 20 >"$fuzz_log" 2>&1 || status=$?
  echo $((SECONDS - started)) >"$fuzz_time"
  exit "$status"
) &
fuzz_pid=$!
unit_status=0
stage "unit" npm run --silent test:unit || unit_status=$?
fuzz_status=0
wait "$fuzz_pid" || fuzz_status=$?
echo "== fuzzers (beside the unit tests)"
cat "$fuzz_log"
timings+=("$(printf '%-22s %4ds' "fuzzers (beside unit)" "$(cat "$fuzz_time")")")
rm -f "$fuzz_log" "$fuzz_time"
((unit_status == 0)) || exit "$unit_status"
((fuzz_status == 0)) || { echo "the fuzzers failed" >&2; exit "$fuzz_status"; }

stage "browser and desktop" npm run --silent test:e2e
