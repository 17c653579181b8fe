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

# A stage that runs beside the next ones: `beside <name> <command...>` starts it with its output
# kept aside; `joined <name>` waits for it, prints that output and keeps its duration. Fails as
# the stage failed.
declare -A beside_pid beside_log beside_time
beside() {
  local name=$1
  shift
  beside_log[$name]=$(mktemp)
  beside_time[$name]=$(mktemp)
  (
    started=$SECONDS
    status=0
    "$@" >"${beside_log[$name]}" 2>&1 || status=$?
    echo $((SECONDS - started)) >"${beside_time[$name]}"
    exit "$status"
  ) &
  beside_pid[$name]=$!
}
joined() {
  local name=$1 status=0
  wait "${beside_pid[$name]}" || status=$?
  echo "== $name"
  cat "${beside_log[$name]}"
  timings+=("$(printf '%-22s %4ds' "$name" "$(cat "${beside_time[$name]}")")")
  rm -f "${beside_log[$name]}" "${beside_time[$name]}"
  ((status == 0)) || echo "$name failed" >&2
  return "$status"
}

stage "set-up" scripts/setup.sh --with-tests
# The checks read only the sources, and use a core while the build keeps the others busy.
beside "checks (beside build)" checks
build_status=0
stage "build" build || build_status=$?
joined "checks (beside build)"
((build_status == 0)) || exit "$build_status"

# The fuzzers (their own clang build, then every target at once for a fixed time) run beside the
# host tests and the unit tests.
beside "fuzzers (beside unit)" scripts/fuzz.sh 20
host_status=0
stage "host tests" ctest --test-dir build --output-on-failure -j "$(nproc)" || host_status=$?
unit_status=0
((host_status != 0)) || stage "unit" npm run --silent test:unit || unit_status=$?
joined "fuzzers (beside unit)"
((host_status == 0)) || exit "$host_status"
((unit_status == 0)) || exit "$unit_status"

stage "browser and desktop" npm run --silent test:e2e
