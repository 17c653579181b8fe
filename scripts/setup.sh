#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12 (as root), then the user interface's
# packages from the lock file. Safe to run again: only what is missing is installed.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_PACKAGES=(build-essential cmake ninja-build pkg-config git ca-certificates
  libgtk-3-dev libwebkit2gtk-4.1-dev libsqlite3-dev libbrotli-dev libsodium-dev
  libcurl4-openssl-dev nlohmann-json3-dev libmicrohttpd-dev)
TEST_PACKAGES=(libgtest-dev libgmock-dev clang libclang-rt-14-dev chromium xvfb xauth
  xdotool x11-utils imagemagick openssl dbus-x11 clang-format xclip)

want=("${BUILD_PACKAGES[@]}")
if [[ "${1:-}" == "--with-tests" ]]; then want+=("${TEST_PACKAGES[@]}"); fi

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "Node.js 20.19 or newer with npm is needed (Debian's nodejs 18 is too old for Vite)." >&2
  exit 1
fi
node -e 'const [a,b]=process.versions.node.split(".").map(Number); process.exit(a>20||(a===20&&b>=19)?0:1)' || {
  echo "Node.js 20.19 or newer is needed, found $(node --version)." >&2
  exit 1
}

# The lock file decides every package; skip the reinstall when nothing changed.
if [[ ! -f node_modules/.package-lock.json || package-lock.json -nt node_modules/.package-lock.json ]]; then
  npm ci --no-audit --no-fund
fi
