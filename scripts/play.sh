#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to
# the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec "${GORVAK_BUILD_DIR:-build}/src/gorvak" "$@"
