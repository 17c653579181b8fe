#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program. Arguments go to the program:
#   scripts/run.sh            the desktop window
#   scripts/run.sh --serve    the headless mode (prints "serving http://127.0.0.1:<port>/ key=<key>")
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target vorna-invoice
if [[ " $* " != *" --serve "* && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display: starting the window under Xvfb (use --serve for the headless mode)."
  exec xvfb-run -a build/host/vorna-invoice "$@"
fi
exec build/host/vorna-invoice "$@"
