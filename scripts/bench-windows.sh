#!/usr/bin/env bash
# The Windows edition under wine against the native program: keys per second of a headless
# replay, and the start-up of slau.exe against a minimal mingw-w64 console program.
#   scripts/bench-windows.sh [native-build] [windows-build] [keys]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native=$(realpath "${1:-$root/build}")/slau
windows=$(realpath "${2:-$root/build-windows}")/slau.exe
count=${3:-200000}
export WINEPREFIX=${WINEPREFIX:-$(dirname "$windows")/wine-prefix} WINEDEBUG=-all
[ -d "$WINEPREFIX" ] || wineboot -i >/dev/null 2>&1
work=$(mktemp -d)
# One wineserver for every run, as on a machine where wine is in use: no run pays for its start.
# One that was already running serves; one started here is ended at the end.
started_server=0
wineserver -p </dev/null >/dev/null 2>&1 && started_server=1
trap '[ "$started_server" = 0 ] || wineserver -k; rm -rf "$work"' EXIT
cd "$work"

# Moves of the marker in the main menu, each a redraw of the screen.
awk -v n="$count" 'BEGIN { for (i = 0; i < n / 2; i++) printf "{Down}{Up}"; print "" }' >keys.txt
calc() { awk "BEGIN { print $1 }"; }
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s.%N)
  calc "$end - $start"
}
# The median of runs, alternated between the two programs so that a busy machine weighs on both.
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
printf 'int main(void) { return 0; }\n' >minimal.c
x86_64-w64-mingw32-gcc -O2 -static minimal.c -o minimal.exe
wine minimal.exe </dev/null >/dev/null 2>&1  # the prefix warm; its services keep no output open

runs=5
for _ in $(seq "$runs"); do
  seconds "$native" --headless --keys-file keys.txt >>native.times
  seconds wine "$windows" --headless --keys-file keys.txt >>wine.times
done
native_time=$(median <native.times)
wine_time=$(median <wine.times)
printf 'headless replay of %s keys: native %.0f keys/s, wine %.0f keys/s (%.2fx)\n' "$count" \
  "$(calc "$count / $native_time")" "$(calc "$count / $wine_time")" \
  "$(calc "$wine_time / $native_time")"

runs=30
for _ in $(seq "$runs"); do
  seconds wine ./minimal.exe >>minimal.times
  seconds wine "$windows" --version >>slau.times
done
minimal=$(median <minimal.times)
slau=$(median <slau.times)
printf 'start-up under wine: minimal program %.0f ms, slau.exe --version %.0f ms (%.2fx)\n' \
  "$(calc "$minimal * 1000")" "$(calc "$slau * 1000")" \
  "$(calc "$slau / $minimal")"
