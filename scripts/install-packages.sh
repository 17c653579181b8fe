#!/usr/bin/env bash
# The user interface's packages from the lock file. Build trees share one node_modules: the
# install runs one at a time, and not at all when node_modules already holds this lock file,
# so a second tree never wipes the packages while another tree's build is using them.
set -euo pipefail
cd "$(dirname "$0")/.."
marker=node_modules/.package-lock.json
exec 9>node_modules.lock
flock 9
if [[ -f $marker && $marker -nt package-lock.json && $marker -nt package.json ]]; then
  exit 0
fi
npm ci --no-audit --no-fund
