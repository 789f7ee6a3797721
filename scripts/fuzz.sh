#!/usr/bin/env bash
# Builds the data-text reader's fuzz target with clang's libFuzzer (ASan and
# UBSan on) straight from the sources, no CMake, into build-fuzz/, and runs
# it for SECONDS (default 20) from the seed corpus in tests/fuzz/corpus/.
# Exits non-zero when the fuzzer finds a crash, a hang or a leak; the input
# that did it is left in build-fuzz/artifacts/.
#
#   scripts/fuzz.sh [SECONDS]
#   CXX_FUZZ=clang++-15 scripts/fuzz.sh 60
set -euo pipefail

seconds="${1:-20}"
case "$seconds" in
  ''|*[!0-9]*) echo "usage: $0 [SECONDS]" >&2; exit 2 ;;
esac

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build-fuzz"
cxx="${CXX_FUZZ:-clang++}"
name=data_text
bin="$out/${name}_fuzz"

sources=(
  "$root/tests/fuzz/data_text_fuzz.cpp"
  "$root/tests/fuzz/LogStub.cpp"
  "$root/src/data/DataDictionary.cpp"
  "$root/src/data/DataJson.cpp"
  "$root/src/data/DicEntry.cpp"
  "$root/src/data/TextLoader.cpp"
  "$root/src/data/TextPosition.cpp"
)
flags=(-std=c++20 -g -O1 -fno-omit-frame-pointer
       -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
       -I"$root/src")

if ! command -v "$cxx" >/dev/null 2>&1; then
  echo "fuzz.sh: $cxx not found (install clang and libclang-rt-dev, see scripts/setup.sh)" >&2
  exit 2
fi

mkdir -p "$out/objects" "$out/corpus/$name" "$out/artifacts"

# Rebuild an object when its source or any data header is newer.
headers=("$root"/src/data/*.h "$root/src/platform/core/Log.h")
objects=()
pids=()
for src in "${sources[@]}"; do
  obj="$out/objects/$(basename "${src%.cpp}").o"
  objects+=("$obj")
  stale=0
  if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ]; then
    stale=1
  else
    for h in "${headers[@]}"; do
      if [ "$h" -nt "$obj" ]; then stale=1; break; fi
    done
  fi
  if [ "$stale" = 1 ]; then
    "$cxx" "${flags[@]}" -c "$src" -o "$obj" &
    pids+=($!)
  fi
done
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
if [ "$status" != 0 ]; then
  echo "fuzz.sh: build failed" >&2
  exit 2
fi
relink=0
[ -f "$bin" ] || relink=1
for obj in "${objects[@]}"; do
  if [ "$obj" -nt "$bin" ]; then relink=1; fi
done
if [ "$relink" = 1 ]; then
  "$cxx" "${flags[@]}" "${objects[@]}" -o "$bin"
fi

# The first corpus directory collects new inputs; the seeds stay untouched.
exec "$bin" \
  -max_total_time="$seconds" \
  -timeout=10 \
  -rss_limit_mb=2048 \
  -max_len=4096 \
  -dict="$root/tests/fuzz/$name.dict" \
  -artifact_prefix="$out/artifacts/" \
  -print_final_stats=1 \
  "$out/corpus/$name" "$root/tests/fuzz/corpus/$name"
