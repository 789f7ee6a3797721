#!/usr/bin/env bash
# Fails when a source file includes a header across an edge between areas
# that the layer rules do not allow. The rules are the table under
# "## Layer rules" in docs/architecture.md: one row per area (or group of
# areas) and the areas it may include. An area may always include itself.
#
#   scripts/check-layers.sh [--rules FILE] [SOURCE_DIR]
#
# Areas: src/platform/<part> is "platform/<part>", src/<area> is "<area>",
# a file right in src/ is its name without extension ("main"). In the rules,
# "host" stands for every platform part but platform/window, "*" for every
# area. Both include forms count; includes that name no file of the tree
# (the standard library, other libraries) are not looked at.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
rules="$root/docs/architecture.md"
src="$root/src"
while [ $# -gt 0 ]; do
  case "$1" in
    --rules) rules="$2"; shift 2 ;;
    -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
    *) src="$1"; shift ;;
  esac
done
[ -f "$rules" ] || { echo "check-layers: no rules file $rules" >&2; exit 2; }
[ -d "$src" ] || { echo "check-layers: no source folder $src" >&2; exit 2; }
src="$(cd "$src" && pwd)"

# Every source file (to tell the tree's headers from outside ones), then
# every include, as "FILE:LINE:TEXT".
files="$(cd "$src" && find . -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) | sed 's|^\./||')"
includes="$(cd "$src" && grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*("[^"]+"|<[^>]+>)' \
  --include='*.h' --include='*.hpp' --include='*.cpp' . | sed 's|^\./||' || true)"

awk -v rules="$rules" -v shown="${src#"$root"/}" -v files="$files" '
function trim(s) { gsub(/^[ \t`]+|[ \t`]+$/, "", s); return s }
function area(path,   parts, n) {
  n = split(path, parts, "/")
  if (n == 1) { sub(/\.[^.]*$/, "", parts[1]); return parts[1] }
  if (parts[1] == "platform" && n >= 3) return "platform/" parts[2]
  return parts[1]
}
function normal(path,   parts, n, i, out, k) {
  n = split(path, parts, "/"); k = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "." || parts[i] == "") continue
    if (parts[i] == ".." ) { if (k > 0) k--; continue }
    out[++k] = parts[i]
  }
  path = ""
  for (i = 1; i <= k; i++) path = path (i > 1 ? "/" : "") out[i]
  return path
}
function dirname(path) { return path ~ /\// ? substr(path, 1, match(path, /\/[^\/]*$/) - 1) : "" }
BEGIN {
  n = split(files, list, "\n")
  for (i = 1; i <= n; i++) if (list[i] != "") exists[list[i]] = 1
  # The table: rows between "## Layer rules" and the next heading.
  inside = 0; rows = 0
  while ((getline line < rules) > 0) {
    if (line ~ /^## /) { inside = (line ~ /^## Layer rules/); continue }
    if (!inside || line !~ /^\|/) continue
    split(line, cols, "|")
    from = trim(cols[2]); to = trim(cols[3])
    if (from == "area" || from ~ /^-+$/ || from == "") continue
    rows++
    nf = split(from, froms, ","); nt = split(to, tos, ",")
    for (i = 1; i <= nf; i++) {
      f = trim(froms[i]); known[f] = 1
      for (j = 1; j <= nt; j++) { t = trim(tos[j]); if (t != "" && t != "—" && t != "-") allow[f, t] = 1 }
    }
  }
  if (rows == 0) { print "check-layers: " rules " has no table under \"## Layer rules\"" > "/dev/stderr"; bad = 2; exit 2 }
  # "host": every platform part named in the table but platform/window.
  for (f in known) if (f ~ /^platform\// && f != "platform/window") hostPart[f] = 1
  bad = 0
}
{
  file = $0; sub(/:.*/, "", file)
  rest = substr($0, length(file) + 2); ln = rest; sub(/:.*/, "", ln)
  text = substr(rest, length(ln) + 2)
  quoted = (text ~ /include[ \t]*"/)
  inc = text; sub(/^[^"<]*["<]/, "", inc); sub(/[">].*$/, "", inc)
  target = ""
  if (normal(inc) in exists) target = normal(inc)
  else if (quoted && normal(dirname(file) "/" inc) in exists) target = normal(dirname(file) "/" inc)
  if (target == "") next
  a = area(file); b = area(target)
  if (!(a in known)) {
    if (!(a in reported)) printf "%s/%s:%s: the area %s has no row in the layer rules\n", shown, file, ln, a
    reported[a] = 1; bad = 1; next
  }
  if (a == b || allow[a, "*"] || allow[a, b] || (allow[a, "host"] && (b in hostPart))) next
  printf "%s/%s:%s: %s -> %s is not an allowed edge: %s\n", shown, file, ln, a, b, trim(text)
  bad = 1
}
END {
  if (bad == 1) print "check-layers: see the layer rules in " rules > "/dev/stderr"
  exit bad
}' <<<"$includes"
