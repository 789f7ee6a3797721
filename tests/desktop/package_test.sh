#!/usr/bin/env bash
# Makes the Debian package into a temporary folder and checks it: the
# dependencies come from the linked libraries, the game and its data are
# in it, and lintian (when installed) finds no error. It does not install
# the package: dpkg -i changes the machine.
#   package_test.sh BUILD_DIR
set -euo pipefail
build_dir="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(cd "$build_dir" && cpack -G DEB -B "$work" >"$work/cpack.txt" 2>&1) || fail "cpack: $(tail -5 "$work/cpack.txt")"
deb="$(ls "$work"/gorvak_*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libsdl2 libopenal libepoxy libbullet libstdc++; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section)"
contents="$(dpkg-deb -c "$deb")"
for file in ./usr/bin/gorvak ./usr/bin/gorvak-data ./usr/share/gorvak/Texts/Globals.txt \
    ./usr/share/applications/gorvak.desktop ./usr/share/icons/hicolor/256x256/apps/gorvak.png \
    ./usr/share/man/man6/gorvak.6.gz ./usr/share/doc/gorvak/copyright ./usr/share/doc/gorvak/changelog.gz; do
  grep -qF " $file" <<<"$contents" || fail "$file is not in the package"
done
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" >"$work/lintian.txt" 2>&1 || fail "lintian: $(grep '^E:' "$work/lintian.txt")"
else
  echo "lintian is not installed: the package is not checked"
fi
echo "packaged and checked: $(basename "$deb")"
