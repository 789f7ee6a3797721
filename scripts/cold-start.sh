#!/usr/bin/env bash
# Measures the cold start: seconds from the process start to the first frame
# drawn of a scene, as the game itself reports it with --stats, over several
# runs on two cores with software OpenGL, and prints each run and the median.
#
#   scripts/cold-start.sh [window|offscreen|headless] [SCENE] [RUNS] [-- EXTRA GAME ARGUMENTS]
#
# SCENE is the scene whose first frame ends the start-up ("Loading" after the
# start-up scene; "Game" with -- --view-scene Game). "window" needs a display;
# "offscreen" draws in SDL's off-screen window.
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-offscreen}"
scene="${2:-Loading}"
runs="${3:-5}"
shift $(($# < 3 ? $# : 3))
[ "${1:-}" = "--" ] && shift
game="${GORVAK_BUILD_DIR:-build}/src/gorvak"
profile="$(mktemp -d)"
trap 'rm -rf "$profile"' EXIT

arguments=(--frames 5 --stats)
case "$mode" in
  headless) arguments+=(--headless) ;;
  offscreen) export SDL_VIDEODRIVER=offscreen ;;
  window) ;;
  *) echo "cold-start.sh: the mode is window, offscreen or headless, not $mode" >&2; exit 2 ;;
esac
export LP_NUM_THREADS=2 SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"

figures=()
for run in $(seq "$runs"); do
  rm -rf "$profile/run"
  line="$(taskset -c 0,1 "$game" "${arguments[@]}" --profile "$profile/run" "$@" 2>/dev/null |
    grep -F "first frame of scene \"$scene\"" || true)"
  if [ -z "$line" ]; then
    echo "cold-start.sh: run $run never drew the scene \"$scene\"" >&2
    exit 1
  fi
  figure="$(sed -n 's/.* \([0-9.]*\) s after the process started/\1/p' <<<"$line")"
  echo "run $run: $figure s"
  figures+=("$figure")
done
printf '%s\n' "${figures[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "median of %d runs: %s s\n", NR, v[int((NR + 1) / 2)] }'
