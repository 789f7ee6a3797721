#!/usr/bin/env bash
# The include check. The game's own tree keeps to the layer rules; a small
# tree that does passes; the same tree with one include across a forbidden
# edge fails, naming the file, the line and the edge. The cases are checked
# against the rules in docs/architecture.md, so a rule loosened there by
# mistake fails here.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
check="$root/scripts/check-layers.sh"
rules="$root/docs/architecture.md"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
  echo "FAILED: $*"
  failed=1
}

# FILE (below src/) | the header it includes | what the message must say
forbidden=(
  "data/Bad.h|startup/Start.h|src/data/Bad.h:4: data -> startup is not an allowed edge"
  "data/Bad.h|../startup/Start.h|src/data/Bad.h:4: data -> startup is not an allowed edge"
  "data/Bad.h|camera/CameraManager.h|src/data/Bad.h:4: data -> camera is not an allowed edge"
  "data/Bad.h|<camera/CameraManager.h>|src/data/Bad.h:4: data -> camera is not an allowed edge: #include <camera/CameraManager.h>"
  "data/Bad.h|interface/Panel.h|src/data/Bad.h:4: data -> interface is not an allowed edge"
  "platform/core/Bad.h|data/Data.h|src/platform/core/Bad.h:4: platform/core -> data is not an allowed edge"
  "platform/render/Bad.h|missions/Mission.h|src/platform/render/Bad.h:4: platform/render -> missions is not an allowed edge"
  "platform/render/Bad.h|platform/app/Engine.h|src/platform/render/Bad.h:4: platform/render -> platform/app is not an allowed edge"
  "platform/core/Bad.h|platform/render/Camera.h|src/platform/core/Bad.h:4: platform/core -> platform/render is not an allowed edge"
  "camera/Bad.h|startup/Start.h|src/camera/Bad.h:4: camera -> startup is not an allowed edge"
  "camera/Bad.h|platform/window/Window.h|src/camera/Bad.h:4: camera -> platform/window is not an allowed edge"
  "toys/Bad.h|data/Data.h|src/toys/Bad.h:4: the area toys has no row in the layer rules"
)

run_check() {  # TREE: prints the check's output, returns its exit code
  bash "$check" --rules "$rules" "$1/src" 2>&1
}

if ! out="$(bash "$check" 2>&1)"; then fail "the game's own tree breaks the layer rules:"$'\n'"$out"; fi

tree="$work/clean"
cp -r "$here/check-layers-tree" "$tree"
if ! out="$(run_check "$tree")"; then fail "the clean tree fails:"$'\n'"$out"; fi

for row in "${forbidden[@]}"; do
  IFS='|' read -r file header message <<<"$row"
  tree="$work/case"
  rm -rf "$tree"
  cp -r "$here/check-layers-tree" "$tree"
  mkdir -p "$(dirname "$tree/src/$file")"
  case "$header" in
    "<"*) line="#include $header" ;;
    *) line="#include \"$header\"" ;;
  esac
  printf '#pragma once\n\n#include <string>\n%s\n' "$line" >"$tree/src/$file"
  out="$(run_check "$tree")"
  code=$?
  [ "$code" -eq 1 ] || fail "$file including $header: exit $code, not 1"
  [[ "$out" == *"$message"* ]] || fail "$file including $header: the message does not say \"$message\":"$'\n'"$out"
done

# Rules without the table must not pass everything.
printf '# Nothing here\n' >"$work/empty.md"
if bash "$check" --rules "$work/empty.md" "$here/check-layers-tree/src" >/dev/null 2>&1; then
  fail "a rules file without a table passes"
fi

[ "$failed" -eq 0 ] && echo "check-layers: all cases behave"
exit "$failed"
