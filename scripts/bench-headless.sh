#!/usr/bin/env bash
# Measures a headless replay of a long session: 1000 approximation cycles from the main menu
# (three points, the options, the fit, a graph, back to the menu), 27 000 keys, each cycle with
# a graph; and the same cycles without the graph (24 000 keys). Each program given is run in
# turn, RUNS times (5 by default), in a fresh directory; the table gives the median.
#   scripts/bench-headless.sh [program ...]       (default: build/slau)
#   RUNS=9 scripts/bench-headless.sh /tmp/old/slau build/slau
#   SLAU_ARGS=--report=r.jsonl scripts/bench-headless.sh
# SLAU_ARGS: each program is also run with these arguments (in the run's own directory), in
# turn with the runs without them, and gets a row of its own.
# The directories lie in memory (/dev/shm) where there is one: every graph rewrites EKR1 and
# EKR2, and on a disk file system the 2000 rewritten files can cost more than the program.
# BENCH_DIR=. measures on the disk instead.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-5}
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=(build/slau)

base=${BENCH_DIR:-}
[ -n "$base" ] || { [ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm; } || base=${TMPDIR:-/tmp}
work=$(mktemp -d -p "$base")
trap 'rm -rf "$work"' EXIT
echo "runs: $runs, in $base"

# One cycle: Down, Enter (approximation); the points (1, 1), (2, 4), (3, 9) and End; N (no
# correction); order 2, confirmed; A0 free, confirmed; absolute deviations, confirmed; then Left,
# Enter (the graph) and a key back, and Right, Enter (leave) to the menu.
points='{Down}{Enter}1{Enter}1{Enter}2{Enter}4{Enter}3{Enter}9{End}N2{Enter}YNYAY'
graph='{Left}{Enter}x'
leave='{Right}{Enter}'
for ((i = 0; i < 1000; ++i)); do printf '%s' "$points$graph$leave"; done >"$work/graph.keys"
for ((i = 0; i < 1000; ++i)); do printf '%s' "$points$leave"; done >"$work/text.keys"

# Microseconds of one run of the program on the keys, in a directory of its own (the graph
# writes EKR1 and EKR2 there).
run_once() {
  local program=$1 keys=$2 extra=$3 dir start end
  dir=$(mktemp -d -p "$work")
  start=$(date +%s%N)
  # shellcheck disable=SC2086 # the extra arguments are words
  (cd "$dir" && "$program" --headless --keys-file "$keys" --dump /dev/null $extra)
  end=$(date +%s%N)
  rm -rf "$dir"
  echo $(((end - start) / 1000))
}

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# The programs take turns, so that a change in the machine's load falls on all of them alike.
variants=("")
[ -z "${SLAU_ARGS:-}" ] || variants+=("$SLAU_ARGS")
declare -A with without
for ((r = 0; r < runs; ++r)); do
  # Every other round in the reverse order: a run costs more or less after another's.
  order=("${variants[@]}")
  ((r % 2 == 0)) || order=("${variants[@]: -1}" "${variants[@]:0:${#variants[@]}-1}")
  for program in "${programs[@]}"; do
    for extra in "${order[@]}"; do
      row="$program${extra:+ $extra}"
      with[$row]+="$(run_once "$(realpath "$program")" "$work/graph.keys" "$extra") "
      without[$row]+="$(run_once "$(realpath "$program")" "$work/text.keys" "$extra") "
    done
  done
done

printf '%-36s %14s %10s %16s %10s\n' program "with graph" "keys/s" "without graph" "keys/s"
for program in "${programs[@]}"; do
  for extra in "${variants[@]}"; do
    row="$program${extra:+ $extra}"
    with_us=$(tr ' ' '\n' <<<"${with[$row]}" | grep . | median)
    without_us=$(tr ' ' '\n' <<<"${without[$row]}" | grep . | median)
    awk -v p="$row" -v w="$with_us" -v t="$without_us" 'BEGIN {
      printf "%-36s %11.1f ms %10d %13.1f ms %10d\n", p, w / 1000, 27000 * 1e6 / w, t / 1000,
        24000 * 1e6 / t }'
  done
done
