#!/usr/bin/env bash
# Builds the game and its unit tests with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (or $GORVAK_ASAN_BUILD_DIR),
# then runs there the menu and a mission headless, a check of every file of
# assets/ and the unit tests. Any fault the sanitizers find (a bad read or
# write, a leak, undefined behaviour) ends its program with an error, so the
# run fails. The tools are built too (gorvak-data checks the assets here);
# the benchmarks are not, as they hold no tests and CI must stay short on
# two cores.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
build_dir="${GORVAK_ASAN_BUILD_DIR:-build-asan}"
jobs="${GORVAK_JOBS:-$(nproc)}"

export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-gl-driver.supp"
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

# At -O1, as the sanitizers are meant to run: clang's warnings do not
# depend on the level, -O2 would only take longer to build, and line tables
# are all the reports need to name the line.
GORVAK_BUILD_DIR="$build_dir" bash scripts/build.sh \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DGORVAK_WERROR=ON -DGORVAK_SANITIZE=ON -DGORVAK_BENCH=OFF -DGORVAK_TOOLS=ON -DGORVAK_UNITY_GAME=8 \
  -DGORVAK_DEBUG_INFO=lines "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -DNDEBUG"

# The GL driver is loaded when a test opens its first window and unloaded
# when the last one closes; what it still held then can neither be told
# apart from a leak nor be named. Loaded from the start, it stays: its
# memory stays reachable and any true leak of it carries its name.
multiarch="$(gcc -print-multiarch 2>/dev/null || true)"
for driver in "/usr/lib/$multiarch/dri/swrast_dri.so" /usr/lib64/dri/swrast_dri.so /usr/lib/dri/swrast_dri.so; do
  if [ -f "$driver" ]; then
    export LD_PRELOAD="$driver${LD_PRELOAD:+:$LD_PRELOAD}"
    break
  fi
done
if [ -z "${LD_PRELOAD:-}" ]; then
  echo "sanitizers.sh: no software GL driver (swrast_dri.so) found; tests that draw may report its memory" >&2
fi

echo "== headless runs under the sanitizers"
profile="$(mktemp -d)"
trap 'rm -rf "$profile"' EXIT
"$build_dir/src/gorvak" --headless --frames 600 --seed 1 --profile "$profile" --log-level warning
# Twenty seconds of the first mission: the city, the hero, enemies that
# spawn, hunt and shoot, the HUD and the radar.
"$build_dir/src/gorvak" --headless --mission 1 --frames 1200 --seed 1 --profile "$profile" --log-level warning

echo "== every file of assets/ checked under the sanitizers"
find assets -type f -print0 | xargs -0 "$build_dir/tools/gorvak-data" check

echo "== unit tests under the sanitizers"
# Installing and packaging are the plain build's tests; here they would only
# package instrumented binaries. The plays of the built game in processes of
# their own (label "run") are the plain build's too: here they would take
# most of the time on two cores. The mission above stands for them.
ctest --test-dir "$build_dir" --output-on-failure --timeout 300 -j "$jobs" -LE 'install|run'
