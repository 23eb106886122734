#!/usr/bin/env bash
# What a student does: 48 measured points and a system of 10 equations into the program, and the
# graph as a picture. Prints, as a Markdown table, the keys typed by hand before the correction
# question (with --points and --system: none; without them every key of every number, counted
# from a recording of the same entry), the time to that question, and the size of the graph's
# PNG. Usage: scripts/measure-entry-files.sh [BINARY] (default build/slau); an earlier build is
# measured the same way, where its options allow.
set -uo pipefail
slau=$(realpath "${1:-build/slau}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# 48 points of a spreadsheet in a Russian locale; a system with 10 equations.
{
  echo "X;Y"
  for k in $(seq 1 48); do printf '%d,%d;%d,%03d\n' $((k / 4)) $((k % 4 * 25)) $((k * k)) $((k * 37 % 1000)); done
} >points.csv
for i in $(seq 1 10); do
  for j in $(seq 1 11); do printf '%s%d.%d' "$([ "$j" -gt 1 ] && echo ' ')" $((i == j ? 20 : i + j)) $j; done
  echo
done >system.txt

# The keys of the entry a person types: those the program read up to the question.
typed_keys() {
  "$slau" --headless "$@" --record record.keys --dump /dev/null 2>/dev/null || return 1
  tr -d '\n' <record.keys | sed 's/{[A-Za-z0-9]*}/K/g' | tr -d '\n' | wc -m
}

milliseconds() {
  local start end
  start=$(date +%s%N)
  "$slau" --headless "$@" --dump /dev/null 2>/dev/null || return 1
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

echo "| measure | value |"
echo "| --- | --- |"
if keys=$(typed_keys --points points.csv); then
  echo "| keys a person types for 48 points without a file (all read up to the question) | $keys |"
  echo "| keys a person types for them with --points | 0 |"
  echo "| time from start to the question, 48 points from the file | $(milliseconds --points points.csv) ms |"
else
  echo "| --points | not known to this build |"
fi
if keys=$(typed_keys --system system.txt); then
  echo "| keys a person types for 10 equations without a file | $keys |"
  echo "| keys a person types for them with --system | 0 |"
  echo "| time from start to the question, 10 equations from the file | $(milliseconds --system system.txt) ms |"
else
  echo "| --system | not known to this build |"
fi

# The graph of three points, as a picture.
"$slau" --headless --keys '{Down}{Enter}0{Enter}1{Enter}1{Enter}3{Enter}2{Enter}5{End}n1{Enter}ynyay{Left}{Enter}' \
  --dump /dev/null --dump-png graph.png
size=$(od -An -tu1 -j16 -N8 graph.png |
  awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
echo "| the graph's PNG (--dump-png; the picture key writes the same) | $size |"
