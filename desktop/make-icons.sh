#!/usr/bin/env bash
# Draws the desktop icons with the game's own renderer (tools/gorvak-icon)
# into desktop/icons/, one PNG per size the desktop entry ships. Run it
# after building when the hero's look changes, and commit the pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
tool="${GORVAK_BUILD_DIR:-build}/tools/gorvak-icon"
for size in 48 128 256; do
  SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null "$tool" "$size" "desktop/icons/gorvak-$size.png"
done
