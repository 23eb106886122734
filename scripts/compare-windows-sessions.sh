#!/usr/bin/env bash
# Runs the same headless sessions with the native program and with slau.exe under wine, each in
# a folder of its own, and compares what they leave: the exit status, standard output (the
# dump), standard error and every file. Prints a table; fails when a session differs.
#   scripts/compare-windows-sessions.sh [native-build] [windows-build]
# One wine prefix (made once), the sessions in parallel.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native=$(realpath "${1:-$root/build}")/slau
windows=$(realpath "${2:-$root/build-windows}")/slau.exe
export WINEPREFIX=${WINEPREFIX:-$(dirname "$windows")/wine-prefix} WINEDEBUG=-all
[ -d "$WINEPREFIX" ] || wineboot -i >/dev/null 2>&1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

graph='{Down}{Enter}0{Enter}0{Enter}10{Enter}100{End}n1{Enter}yNyay{Left}{Enter}'
leave='{Up}{Enter}x'
# name | preparation (run in the session's folder) | arguments
sessions=(
  "two graphs in one run||--headless --keys '$graph{Esc}{Left}{Enter}'"
  "EKR1 already there|printf old >EKR1|--headless --keys '$graph'"
  "--record|:|--headless --keys '$graph' --record rec.txt"
  "Cyrillic file name|printf '0;0\n10;100\n' >точки.csv|--headless --points=точки.csv"
  "missing Cyrillic file||--headless --points=нет.csv"
  "hand-over, status 7|make_nmg|--headless --keys '$leave'"
  "hand-over, no NMG.EXE||--headless --keys '$leave'"
  "--help||--help"
  "Russian message|export LANG=ru_RU.UTF-8 LANGUAGE=ru|--bogus"
  "--report|printf '0;1\n1;3\n2;5\n' >points.csv|--headless --keys '$graph' --report=report.jsonl"
  "batch fit to standard output|printf '0;1\n1;3\n2;5\n' >points.csv|--points=points.csv --fit=1 --relative --report=-"
  "batch solve, singular|printf '1 3 2\n1 3 2\n' >system.txt|--system=system.txt --solve --report=-"
)

# The follow-on program ends with 7 on both systems.
nmg_source="$work/nmg.c"
printf '#include <stdio.h>\nint main(void){FILE*f=fopen("handed.txt","wb");fputs("handed\\n",f);fclose(f);return 7;}\n' >"$nmg_source"
x86_64-w64-mingw32-gcc -O2 -static "$nmg_source" -o "$work/nmg.exe"
printf '#!/bin/sh\necho handed >handed.txt\nexit 7\n' >"$work/nmg.sh"

run_session() {  # index system
  local index=$1 system=$2
  IFS='|' read -r name prepare arguments <<<"${sessions[$index]}"
  local folder="$work/$index/$system"
  mkdir -p "$folder"
  (
    cd "$folder"
    make_nmg() {
      if [ "$system" = native ]; then install -m 755 "$work/nmg.sh" NMG.EXE
      else cp "$work/nmg.exe" NMG.EXE; fi
    }
    eval "${prepare:-:}"
    local program=("$native")
    [ "$system" = windows ] && program=(wine "$windows")
    set +e
    eval "\"\${program[@]}\" $arguments" >../"$system".out 2>../"$system".err
    echo $? >../"$system".status
    rm -f NMG.EXE
  )
}

for index in "${!sessions[@]}"; do
  run_session "$index" native &
  run_session "$index" windows &
done
wait

failed=0
printf '%-24s %-8s %-8s %-10s %s\n' session native wine output "files and messages"
for index in "${!sessions[@]}"; do
  IFS='|' read -r name _ _ <<<"${sessions[$index]}"
  folder="$work/$index"
  verdict=same
  cmp -s "$folder/native.out" "$folder/windows.out" || verdict=DIFFERENT
  files=same
  diff -r "$folder/native" "$folder/windows" >/dev/null || files=DIFFERENT
  # The system's own wording of an error (strerror) may differ; the rest of the line may not.
  cmp -s "$folder/native.err" "$folder/windows.err" || files="$files, messages DIFFERENT"
  status_n=$(cat "$folder/native.status") status_w=$(cat "$folder/windows.status")
  [ "$status_n" = "$status_w" ] && [ "$verdict" = same ] && [ "$files" = same ] || failed=1
  printf '%-24s %-8s %-8s %-10s %s (%s bytes out, %s files)\n' "$name" "$status_n" "$status_w" \
    "$verdict" "$files" "$(wc -c <"$folder/native.out")" "$(ls "$folder/native" | wc -l)"
  [ "$files" = same ] || diff "$folder/native.err" "$folder/windows.err" | head -4 || true
done
exit $failed
