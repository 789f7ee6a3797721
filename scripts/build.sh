#!/usr/bin/env bash
# Configures and builds the game, its tools, tests and benchmarks into
# build/ (or $GORVAK_BUILD_DIR). Extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${GORVAK_BUILD_DIR:-build}"
jobs="${GORVAK_JOBS:-$(nproc)}"

# A folder configured by another generator (say, Unix Makefiles) cannot be
# reused by Ninja: configure it afresh, which drops its cache.
fresh=()
cache="$build_dir/CMakeCache.txt"
if [ -f "$cache" ]; then
  generator="$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$cache")"
  if [ "$generator" != "Ninja" ]; then
    echo "build.sh: $build_dir was made by \"$generator\"; configuring it afresh for Ninja" >&2
    fresh=(--fresh)
  fi
fi
cmake "${fresh[@]}" -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
ninja -C "$build_dir" -j "$jobs"
