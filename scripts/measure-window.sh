#!/usr/bin/env bash
# Measures the window console of slau on a private X server (Xvfb):
#   1. the CPU the process uses while the menu waits for a key for 10 s, and the same on a screen
#      where a prompt and the cursor blink (the coefficient entry of the linear system);
#   2. the frames drawn per key: the image requests that slau sends to the X server, counted with
#      xtrace, for keys that move the menu highlight and for keys that change nothing.
# Usage: scripts/measure-window.sh [path/to/slau] [seconds to wait, default 10]
set -euo pipefail

slau=$(realpath "${1:-build/slau}")
wait_seconds=${2:-10}
[[ -x $slau ]] || { echo "no executable $slau (build it first)" >&2; exit 2; }
for tool in Xvfb xdotool xtrace; do
  command -v "$tool" >/dev/null || { echo "$tool is needed (apt-get install xvfb xdotool xtrace)" >&2; exit 2; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A server on a free display number; it writes the number when it is ready.
Xvfb -displayfd 5 -screen 0 1600x1000x24 -nolisten tcp -noreset 5>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 500); do [[ -s $work/display ]] && break; sleep 0.01; done
display=":$(tr -d '\n' <"$work/display")"
[[ $display != ":" ]] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
x() { DISPLAY=$display timeout 10 xdotool "$@"; }

# utime + stime in clock ticks (fields 14 and 15), and the nanoseconds on the CPU (schedstat).
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
nanoseconds() { awk '{ print $1 }' "/proc/$1/schedstat"; }
measure() {  # pid, what is on the screen
  local ticks_before ns_before ticks_after ns_after tick_ms
  ticks_before=$(ticks "$1"); ns_before=$(nanoseconds "$1")
  sleep "$wait_seconds"
  ticks_after=$(ticks "$1"); ns_after=$(nanoseconds "$1")
  tick_ms=$(awk -v hz="$(getconf CLK_TCK)" 'BEGIN { print 1000 / hz }')
  awk -v t="$((ticks_after - ticks_before))" -v ms="$tick_ms" -v ns="$((ns_after - ns_before))" \
    -v what="$2" -v s="$wait_seconds" 'BEGIN {
      printf "%s, %d s: utime+stime %d ticks (%.0f ms), on the CPU %.3f ms (schedstat)\n",
        what, s, t, t * ms, ns / 1e6
    }'
}

echo "== CPU while waiting for a key ($slau --window on Xvfb $display)"
(cd "$work" && DISPLAY=$display exec "$slau" --window </dev/null >"$work/slau.log" 2>&1) &
slau_pid=$!
pids+=("$slau_pid")
window=$(x search --sync --onlyvisible --class '^slau$' | head -n 1)
sleep 0.5
awk '{ printf "start to the waiting menu: %.3f ms on the CPU\n", $1 / 1e6 }' "/proc/$slau_pid/schedstat"
measure "$slau_pid" "the menu (nothing blinks)"
x windowfocus --sync "$window" key --delay 100 Return 2 Return
sleep 0.5
measure "$slau_pid" "the coefficient entry (a prompt and the cursor blink)"
kill "$slau_pid"

echo "== frames drawn per key (image requests to the X server, counted by xtrace)"
fake=$((${display#:} + 100))
(cd "$work" && exec xtrace -d "$display" -D ":$fake" -n -o "$work/trace" -- "$slau" --window \
  </dev/null >"$work/xtrace.log" 2>&1) &
pids+=($!)
window=$(x search --sync --onlyvisible --class '^slau$' | head -n 1)
pids+=("$(x getwindowpid "$window")")
sleep 0.5
images() { grep -c -E 'PutImage' "$work/trace" || true; }
count_keys() {  # what, keys...
  local what=$1 before after
  shift
  before=$(images)
  x windowfocus --sync "$window" key --delay 150 "$@"
  sleep 0.5
  after=$(images)
  awk -v n="$#" -v f="$((after - before))" -v what="$what" \
    'BEGIN { printf "%s: %d keys, %d frames, %.2f frames per key\n", what, n, f, f / n }'
}
echo "before the first key: $(images) frames (the empty window, the menu, the first exposure)"
count_keys "Down and Up (each moves the highlight)" Down Down Down Up Up Down Down Up Up Up
count_keys "x, F1, Left (the menu ignores them)" x F1 Left x F1 Left
