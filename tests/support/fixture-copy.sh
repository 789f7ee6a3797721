# What the fixture scripts (tests/<area>/fixture/make-NAME.sh) share, sourced
# after their `set -euo pipefail`: the copy of the shipped assets and the
# change of a line that must stand in a text as shipped. Every complaint
# starts with the script's own name.

fixture_name="$(basename "$0")"

# The shipped assets copied to the folder, which must not be there yet.
copy_assets() {
  local target="$1"
  if [ -e "$target" ]; then
    echo "$fixture_name: $target is already there" >&2
    exit 1
  fi
  cp -R "$(dirname "${BASH_SOURCE[0]}")/../../assets" "$target"
}

# replace_line FILE PATTERN REPLACEMENT WHAT: the line matching the sed
# pattern (anchored at the line's start) replaced; the script stops, saying
# the file has no WHAT, when no line matches.
replace_line() {
  local file="$1" pattern="$2" replacement="$3" what="$4"
  grep -q "^$pattern" "$file" || { echo "$fixture_name: $file has no $what" >&2; exit 1; }
  sed -i "s/^$pattern/$replacement/" "$file"
}
