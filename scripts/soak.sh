#!/usr/bin/env bash
# The soak run: the bot plays every playable mission in turn in one run of
# the game, headless and as fast as the machine goes, going back to the menu
# after each and retrying a failed one twice (one still running after the
# mission's own time is given up and counts as failed), for SECONDS of game
# time (an hour by default). It prints what the game reports in the menu after each
# mission (objects alive, registry entries, resident memory), the peak
# memory and every error line. It fails when the game logged an error, ended
# with a code other than 0 or 3 (3: the last mission was cut short), or when
# the objects alive after a mission differ from those after the first.
#
#   scripts/soak.sh [SECONDS] [-- EXTRA GAME ARGUMENTS]
#
# GORVAK_SOAK_MISSIONS chooses the missions ("1,3,6"; default "all", every
# mission with an entry); GORVAK_SOAK_SEED the seed (default 1). The whole
# log stays in soak.log in the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-3600}"
[ $# -gt 0 ] && shift
[ "${1:-}" = "--" ] && shift
case "$seconds" in
  '' | *[!0-9]*) echo "soak.sh: SECONDS is a whole number of game seconds, not $seconds" >&2; exit 2 ;;
esac
build="${GORVAK_BUILD_DIR:-build}"
game="$build/src/gorvak"
log="$build/soak.log"
profile="$(mktemp -d)"
trap 'rm -rf "$profile"' EXIT
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"

echo "soak: ${GORVAK_SOAK_MISSIONS:-all} missions for $seconds s of game time"
started=$(date +%s)
code=0
/usr/bin/time -f '%M' -o "$profile/peak-kb" "$game" --headless --bot --soak "${GORVAK_SOAK_MISSIONS:-all}" \
  --seed "${GORVAK_SOAK_SEED:-1}" --seconds "$seconds" --profile "$profile/p" "$@" 2>"$log" || code=$?
elapsed=$(($(date +%s) - started))

# "info: [MissionRunner] Soak: after mission 3 (Completed), in the menu: 5234 objects alive,
#  12 registry entries, 412.5 MB resident (peak 450.1 MB)"
figures="$(sed -n 's/.*Soak: after mission \([0-9]*\) (\([A-Za-z]*\)), in the menu: \([0-9]*\) objects alive, \([0-9]*\) registry entries, \([0-9.]*\) MB resident.*/\1 \2 \3 \4 \5/p' "$log")"
printf '%-8s %-10s %8s %11s %13s\n' mission outcome objects registries "resident MB"
[ -n "$figures" ] && printf '%-8s %-10s %8s %11s %13s\n' $figures
missions=$(grep -c . <<<"$figures" || true)
first_objects=$(awk 'NR == 1 { print $3 }' <<<"$figures")
changed=$(awk -v first="$first_objects" '$3 != first { print "mission " $1 " (" NR "th): " $3 }' <<<"$figures")
echo "missions played to their end: $missions in $elapsed s of real time, exit code $code"
echo "completed: $(awk '$2 == "Completed"' <<<"$figures" | grep -c . || true)"
awk 'NR == 1 { first = $5 } { last = $5 } END { if (NR) printf "resident after the first mission: %s MB, after the last: %s MB\n", first, last }' <<<"$figures"
# time writes a line of its own before the figure when the exit code is not 0.
echo "peak memory: $(tail -n 1 "$profile/peak-kb" 2>/dev/null | awk '{ printf "%.1f MB", $1 / 1024 }')"
errors="$(grep '^error: ' "$log" || true)"
echo "error lines: $(grep -c . <<<"$errors" || true)"
[ -n "$errors" ] && echo "$errors"

failed=0
if [ "$missions" -eq 0 ]; then
  echo "soak.sh: no mission came to its end in $seconds s (the log is $log)" >&2
  failed=1
fi
if [ -n "$changed" ]; then
  echo "soak.sh: the objects alive after these missions differ from the $first_objects after the first:" >&2
  echo "$changed" >&2
  failed=1
fi
[ -n "$errors" ] && failed=1
if [ "$code" -ne 0 ] && [ "$code" -ne 3 ]; then
  echo "soak.sh: the game ended with exit code $code (the log is $log)" >&2
  failed=1
fi
exit "$failed"
