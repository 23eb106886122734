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
trap 'rm -rf "$work"' EXIT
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
native_time=$(seconds "$native" --headless --keys-file keys.txt)
wine_time=$(seconds wine "$windows" --headless --keys-file keys.txt)
printf 'headless replay of %s keys: native %.0f keys/s, wine %.0f keys/s (%.2fx)\n' "$count" \
  "$(calc "$count / $native_time")" "$(calc "$count / $wine_time")" \
  "$(calc "$wine_time / $native_time")"

printf 'int main(void) { return 0; }\n' >minimal.c
x86_64-w64-mingw32-gcc -O2 -static minimal.c -o minimal.exe
runs=20
start_up() {
  local total=0
  for _ in $(seq "$runs"); do total=$(calc "$total + $(seconds wine "$@")"); done
  calc "$total / $runs"
}
wine minimal.exe  # the prefix and wineserver warm
minimal=$(start_up ./minimal.exe)
slau=$(start_up "$windows" --version)
printf 'start-up under wine: minimal program %.0f ms, slau.exe --version %.0f ms (%.2fx)\n' \
  "$(calc "$minimal * 1000")" "$(calc "$slau * 1000")" \
  "$(calc "$slau / $minimal")"
