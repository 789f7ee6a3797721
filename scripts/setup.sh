#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test.
# As root it installs what is missing with apt-get; otherwise it prints the
# exact command to run and stops.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config mold
  clang libclang-rt-dev
  libsdl2-dev libbullet-dev libopenal-dev libglm-dev nlohmann-json3-dev
  libstb-dev libepoxy-dev librecast-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libgl1-mesa-dri libegl-mesa0 libosmesa6 xvfb xauth
  desktop-file-utils appstream lintian dpkg-dev file man-db groff-base
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
