#!/usr/bin/env bash
# Plays every scenario in tests/scenarios/ natively and as WebAssembly under Node.js, each in a
# fresh data directory with the flags CTest gives it, and fails when the two print different
# lines or leave with different codes, naming the first line that differs.
#
#   bash tests/web/compare_scenarios.sh [build/ironhall] [build-web/ironhall-headless]
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
native="${1:-$root/build/ironhall}"
web="${2:-$root/build-web/ironhall-headless}"
work="$(mktemp -d "${TMPDIR:-/tmp}/ironhall-web-scenarios.XXXXXX")"
trap 'rm -rf "$work"' EXIT
jobs="${IH_WEB_JOBS:-4}"

compare_one() {
  local script="$1" native="$2" web="$3" work="$4"
  local name checks=()
  name="$(basename "$script" .ihs)"
  # As in CMakeLists.txt: the whole game also checks the gym's rules after every frame.
  [ "$name" = full_game ] && checks=(--check-invariants)
  local side code
  for side in native web; do
    local program="$native"
    [ "$side" = web ] && program="$web"
    "$program" --headless "${checks[@]}" --script "$script" --data-dir "$work/$name.$side" --seed 1 \
      >"$work/$name.$side.out" 2>&1
    echo $? >"$work/$name.$side.code"
  done
  # The data directory's path is the only thing the two runs may print differently.
  sed -i "s#$work/$name\.\(native\|web\)#DATA#g" "$work/$name.native.out" "$work/$name.web.out"
  if ! cmp -s "$work/$name.native.out" "$work/$name.web.out"; then
    # One line per scenario, so the sorted report keeps each one whole.
    local first native_line web_line
    first="$(cmp "$work/$name.native.out" "$work/$name.web.out" 2>/dev/null | sed -n 's/.* line \([0-9]*\).*/\1/p')"
    first="${first:-1}"
    native_line="$(sed -n "${first}p" "$work/$name.native.out")"
    web_line="$(sed -n "${first}p" "$work/$name.web.out")"
    echo "DIFFERS $name: line $first is \"$native_line\" natively and \"$web_line\" as wasm"
    return 1
  fi
  if ! cmp -s "$work/$name.native.code" "$work/$name.web.code"; then
    echo "DIFFERS $name: exit code $(cat "$work/$name.native.code") natively, $(cat "$work/$name.web.code") as wasm"
    return 1
  fi
  echo "same $name (exit $(cat "$work/$name.web.code"))"
}
export -f compare_one

scripts=("$root"/tests/scenarios/*.ihs)
printf '%s\n' "${scripts[@]}" |
  xargs -P "$jobs" -I{} bash -c 'compare_one "$@"' _ {} "$native" "$web" "$work" >"$work/report.txt"
sort "$work/report.txt"
failed="$(grep -c '^DIFFERS' "$work/report.txt" || true)"
total="${#scripts[@]}"
echo "$((total - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
