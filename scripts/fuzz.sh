#!/usr/bin/env bash
# Builds the fuzz targets of the game's readers with clang's libFuzzer (ASan
# and UBSan on) straight from the sources, no CMake, into build-fuzz/, and
# runs them from their seed corpora in tests/fuzz/corpus/<target>/.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS (default 20) is the whole run, shared evenly by the targets named
# (default: all of them), at least one second each: the test command's short
# run gives each a few seconds, `scripts/fuzz.sh 1800` half a night's worth
# of minutes, `scripts/fuzz.sh 600 content` ten minutes to one target.
# Exits non-zero when a fuzzer finds a crash, a hang or a leak; the input
# that did it is left in build-fuzz/artifacts/<target>/.
#
#   CXX_FUZZ=clang++-15 scripts/fuzz.sh 60
set -euo pipefail
shopt -s nullglob

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build-fuzz"
cxx="${CXX_FUZZ:-clang++}"
jobs="${GORVAK_JOBS:-$(nproc)}"

# Each target: its reader, the file it starts from under tests/fuzz, and the
# longest input it is given.
all_targets=(data_text content mission_progress localization sprite_sheet animation sound_recipe
             input_config store_file)
# A sprite sheet draws every shape at 16 samples a pixel: longer texts take
# seconds an input under the sanitizers, and say no more.
declare -A max_len=([sprite_sheet]=512)

seconds="${1:-20}"
case "$seconds" in
  ''|*[!0-9]*) echo "usage: $0 [SECONDS] [TARGET...] (targets: ${all_targets[*]})" >&2; exit 2 ;;
esac
shift || true
targets=("$@")
[ "${#targets[@]}" -gt 0 ] || targets=("${all_targets[@]}")
for target in "${targets[@]}"; do
  if [ ! -f "$root/tests/fuzz/${target}_fuzz.cpp" ]; then
    echo "fuzz.sh: no target $target (targets: ${all_targets[*]})" >&2
    exit 2
  fi
done
per_target=$(( seconds / ${#targets[@]} ))
[ "$per_target" -ge 1 ] || per_target=1

if ! command -v "$cxx" >/dev/null 2>&1; then
  echo "fuzz.sh: $cxx not found (install clang and libclang-rt-dev, see scripts/setup.sh)" >&2
  exit 2
fi

# The readers and what they stand on, built once into one archive; each
# target takes from it only what it uses.
src="$root/src"
library=(
  "$src"/platform/core/*.cpp
  "$src"/platform/text/*.cpp
  "$src/platform/resources/ContentFiles.cpp"
  "$src/platform/resources/ContentLexer.cpp"
  "$src/platform/resources/ObjectFileReader.cpp"
  "$src/platform/resources/PhysicMaterialFiles.cpp"
  "$src/platform/resources/SettingsFile.cpp"
  "$src/platform/resources/ResourceStore.cpp"
  "$src/platform/resources/ValueText.cpp"
  "$src"/platform/animation/{AnimationClip,AnimatorController,ClipFile,ControllerFile,FigureDescription}.cpp
  "$src/platform/audio/SoundRecipe.cpp"
  "$src/platform/input/InputConfig.cpp"
  "$src"/platform/physics/*.cpp
  "$src/platform/storage/PersistentStore.cpp"
  "$src"/platform/ui/{SpriteSheet,SpriteShapes}.cpp
  "$src"/data/*.cpp
  "$src"/missions/{MissionData,MissionProgress}.cpp
  "$src/interface/KLocalization.cpp"
)
# Line tables are all a fuzzer's report needs to name the line.
flags=(-std=c++20 -gline-tables-only -O1 -fno-omit-frame-pointer
       -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
       -ffunction-sections -fdata-sections
       -DGLM_FORCE_RADIANS -DGLM_ENABLE_EXPERIMENTAL
       -DGORVAK_VERSION='"fuzz"' -DGORVAK_DEFAULT_ASSETS_DIR="\"$root/assets\""
       -I"$src" -I"$root/tests/fuzz" -isystem /usr/include/SDL2 -isystem /usr/include/bullet
       -isystem /usr/include/stb -Wno-potentially-evaluated-expression)
system_libs=(-lSDL2 -lBulletDynamics -lBulletCollision -lLinearMath -lepoxy -lopenal)

mkdir -p "$out/objects"

# The standard library and glm, which nearly every source reads, are parsed
# once into a precompiled header; it is made again when this script changes
# (the list and the flags live here) or a system header is newer than it.
pch_source="$out/objects/common.h"
pch="$out/objects/common.h.pch"
pch_headers=(algorithm array cmath cstdint filesystem fstream functional map memory optional set
             sstream string string_view unordered_map vector glm/glm.hpp glm/gtc/quaternion.hpp)
if [ ! -f "$pch" ] || [ "${BASH_SOURCE[0]}" -nt "$pch" ] ||
   [ -n "$(find /usr/include/c++ /usr/include/glm -newer "$pch" -print -quit 2>/dev/null)" ]; then
  printf '#include <%s>\n' "${pch_headers[@]}" >"$pch_source"
  "$cxx" "${flags[@]}" -x c++-header "$pch_source" -o "$pch"
fi

# The newest header (the fuzz targets share the tests' temporary folder):
# an object older than it is built again.
newest_header="$(find "$src" "$root/tests/fuzz" "$root/tests/TestTempDir.h" -name '*.h' -printf '%T@ %p\n' | sort -n | tail -1 | cut -d' ' -f2-)"

# Compiles a source into build-fuzz/objects when it or a header changed,
# at most $jobs at a time.
running=0
failed=0
compile() {
  local source="$1" object="$2"
  if [ -f "$object" ] && [ "$object" -nt "$source" ] && [ "$object" -nt "$newest_header" ] &&
     [ "$object" -nt "$pch" ]; then return; fi
  "$cxx" "${flags[@]}" -include-pch "$pch" -c "$source" -o "$object" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
}

objects=()
for source in "${library[@]}"; do
  object="$out/objects/$(basename "$(dirname "$source")")_$(basename "${source%.cpp}").o"
  objects+=("$object")
  compile "$source" "$object"
done
for target in "${targets[@]}"; do
  compile "$root/tests/fuzz/${target}_fuzz.cpp" "$out/objects/${target}_fuzz.o"
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
if [ "$failed" != 0 ]; then
  echo "fuzz.sh: build failed" >&2
  exit 2
fi

archive="$out/libreaders.a"
for object in "${objects[@]}"; do
  if [ ! -f "$archive" ] || [ "$object" -nt "$archive" ]; then
    rm -f "$archive"
    ar rcs "$archive" "${objects[@]}"
    break
  fi
done

# The targets are linked side by side, with mold when it is there.
link_flags=(-Wl,--gc-sections)
command -v mold >/dev/null 2>&1 && link_flags+=(-fuse-ld=mold)
for target in "${targets[@]}"; do
  bin="$out/${target}_fuzz"
  if [ ! -f "$bin" ] || [ "$out/objects/${target}_fuzz.o" -nt "$bin" ] || [ "$archive" -nt "$bin" ]; then
    "$cxx" "${flags[@]}" "$out/objects/${target}_fuzz.o" "$archive" "${link_flags[@]}" "${system_libs[@]}" -o "$bin" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
      wait -n || failed=1
      running=$((running - 1))
    fi
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
if [ "$failed" != 0 ]; then
  echo "fuzz.sh: linking failed" >&2
  exit 2
fi

status=0
for target in "${targets[@]}"; do
  bin="$out/${target}_fuzz"
  mkdir -p "$out/corpus/$target" "$out/artifacts/$target"
  dict=()
  [ -f "$root/tests/fuzz/$target.dict" ] && dict=(-dict="$root/tests/fuzz/$target.dict")
  echo "== fuzzing $target for ${per_target}s"
  # The first corpus folder collects new inputs; the seeds stay untouched.
  if ! "$bin" \
      -max_total_time="$per_target" \
      -timeout=10 \
      -rss_limit_mb=2048 \
      -max_len="${max_len[$target]:-4096}" \
      "${dict[@]}" \
      -artifact_prefix="$out/artifacts/$target/" \
      -print_final_stats=1 \
      "$out/corpus/$target" "$root/tests/fuzz/corpus/$target" 2>"$out/$target.log"; then
    tail -n 60 "$out/$target.log" >&2
    echo "fuzz.sh: $target failed; the input is in $out/artifacts/$target/" >&2
    status=1
  else
    grep -E '^stat::number_of_executed_units' "$out/$target.log" || true
  fi
done
exit "$status"
