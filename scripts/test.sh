#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test: the host's GoogleTest suite
# (ctest), the fuzzers for a short while, the data-layer and unit tests (Vitest against headless
# hosts), and the browser and desktop tests (Playwright with Debian's Chromium, Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --with-tests
export CHROMIUM_PATH=/usr/bin/chromium

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
npm run --silent typecheck

echo "== Persian spelling"
node ui/scripts/check-spelling.mjs ui

echo "== TypeScript format and lint (Biome)"
npm run --silent check:format

echo "== import direction (dependency-cruiser)"
npm run --silent check:deps

echo "== host tests"
ctest --test-dir build --output-on-failure -j "$(nproc)"

echo "== fuzzers"
scripts/fuzz.sh 20

echo "== unit and data-layer tests"
npm run --silent test:unit

echo "== browser and desktop tests"
xvfb-run -a -s "-screen 0 1920x1080x24" npm run --silent test:e2e
