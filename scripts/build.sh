#!/usr/bin/env bash
# Configures and builds the game, its tools, tests and benchmarks into
# build/ (or $GORVAK_BUILD_DIR). Extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${GORVAK_BUILD_DIR:-build}"
jobs="${GORVAK_JOBS:-$(nproc)}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
ninja -C "$build_dir" -j "$jobs"
