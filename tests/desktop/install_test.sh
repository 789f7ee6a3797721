#!/usr/bin/env bash
# Installs the build into a temporary prefix and plays the installed game
# from a folder that is neither the source nor the build tree; then checks
# the desktop entry, the metainfo, the icons and that the manual page names
# every option the help shows.
#   install_test.sh BUILD_DIR
set -euo pipefail
build_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

for file in bin/gorvak bin/gorvak-data share/gorvak/Texts/Globals.txt share/applications/gorvak.desktop \
    share/man/man6/gorvak.6.gz share/man/man6/gorvak-data.6.gz share/doc/gorvak/copyright; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
ls "$prefix"/share/metainfo/*.metainfo.xml >/dev/null || fail "no metainfo"

# Width and height are the big-endian words at bytes 16 to 23 of a PNG.
for size in 48 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/gorvak.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{ print ($1*16777216 + $2*65536 + $3*256 + $4), ($5*16777216 + $6*65536 + $7*256 + $8) }')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$icon is ${width}x${height}"
done

# A copy of the prefix elsewhere, the original gone: the game finds its
# data beside its own binary, wherever that is.
moved="$work/elsewhere/usr"
mkdir -p "$(dirname "$moved")"
mv "$prefix" "$moved"
run="$work/run"
mkdir -p "$run"
cd "$run"
"$moved/bin/gorvak" --version | grep -qx "gorvak [0-9.]*" || fail "--version"
"$moved/bin/gorvak" --headless --frames 60 --profile "$run/profile" 2>"$run/err.txt" ||
  fail "the installed game did not run: $(tail -5 "$run/err.txt")"
grep -qF "[Main] Assets from $moved/share/gorvak" "$run/profile/gorvak.log" ||
  fail "the installed game did not load its own data: $(grep 'Assets from' "$run/profile/gorvak.log")"
if "$moved/bin/gorvak" --headless --frames 1 --profile "$run/profile" --assets "$run/nothing" 2>"$run/err.txt"; then
  fail "--assets with no data in it started"
fi
grep -q "no game data in $run/nothing" "$run/err.txt" || fail "no message for missing data: $(cat "$run/err.txt")"

# The manual page and the help name the same options.
help_options="$("$moved/bin/gorvak" --help | grep -o '^  --[a-z-]*' | tr -d ' ' | sort)"
man_options="$(zcat "$moved/share/man/man6/gorvak.6.gz" | grep -E '^\.B[IR]? \\-\\-' |
  sed -E 's/^\.B[IR]? //; s/\\-/-/g; s/[ "].*//' | sort)"
[ -n "$help_options" ] || fail "no options read from --help"
[ "$help_options" = "$man_options" ] ||
  fail "the manual page and --help differ: $(diff <(echo "$help_options") <(echo "$man_options") || true)"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$moved/share/applications/gorvak.desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate is not installed: the desktop entry is not checked"
fi
metainfo="$(ls "$moved"/share/metainfo/*.metainfo.xml)"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli: $(appstreamcli validate --no-net "$metainfo")"
else
  echo "appstreamcli is not installed: the metainfo is not checked"
fi
echo "installed, played and checked under $moved"
