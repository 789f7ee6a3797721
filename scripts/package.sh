#!/usr/bin/env bash
# Builds the game and makes its Debian package, gorvak_VERSION_ARCH.deb in
# build/package/ (or $GORVAK_BUILD_DIR/package), with the dependencies read
# from the shared libraries it links. lintian then checks it: an error fails
# the script; the warnings left are explained in docs/packaging.md.
# Install it with: dpkg -i build/package/gorvak_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The package holds the game at full speed: each file compiled alone.
bash scripts/build.sh -DGORVAK_UNITY_GAME=0
build_dir="$(cd "${GORVAK_BUILD_DIR:-build}" && pwd)"
out="$build_dir/package"
rm -f "$out"/gorvak_*.deb
(cd "$build_dir" && cpack -G DEB -B "$out" >/dev/null 2>&1) || { echo "cpack failed; run it in $build_dir to see why" >&2; exit 1; }
deb="$(ls "$out"/gorvak_*.deb)"
if command -v lintian >/dev/null; then
  status=0
  findings="$(lintian --fail-on error "$deb" 2>&1)" || status=$?
  # As root, lintian says so on every run; that line is no finding.
  grep -v '^running with root privileges' <<<"$findings" || true
  if [ "$status" -ne 0 ]; then
    echo "lintian found errors in $deb" >&2
    exit 1
  fi
fi
echo "$deb"
