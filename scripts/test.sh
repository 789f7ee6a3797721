#!/usr/bin/env bash
# Installs what is missing, checks the layer rules of the includes, builds
# everything with warnings as errors and runs every test: the unit tests, a
# short fuzzing run of every reader, a headless run of the game, and the unit
# tests and a headless run again under AddressSanitizer and
# UndefinedBehaviorSanitizer (a clang build).
set -euo pipefail
cd "$(dirname "$0")/.."
echo "== layer rules"
bash scripts/check-layers.sh
bash scripts/setup.sh
# The game at its release level with every warning an error; the test
# programs' own code at -O1, debug information of lines only and the game's
# files compiled in batches, which make the build far faster (docs/ci.md).
bash scripts/build.sh -DGORVAK_WERROR=ON -DGORVAK_DEBUG_INFO=lines -DGORVAK_TEST_OPTIMIZE=-O1 -DGORVAK_UNITY_GAME=8
build_dir="${GORVAK_BUILD_DIR:-build}"

echo "== headless run"
profile="$(mktemp -d)"
trap 'rm -rf "$profile"' EXIT
"$build_dir/src/gorvak" --headless --frames 600 --seed 1 --profile "$profile" --log-level warning

echo "== fuzzing the data reader"
bash scripts/fuzz.sh "${GORVAK_FUZZ_SECONDS:-20}"

echo "== unit tests"
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
ctest --test-dir "$build_dir" --output-on-failure --timeout 300 -j "${GORVAK_JOBS:-$(nproc)}"

echo "== under AddressSanitizer and UndefinedBehaviorSanitizer"
bash scripts/sanitizers.sh
