#!/usr/bin/env bash
# The browser build reads the numbers of files through the C library (its standard library has
# no floating std::from_chars): tools/file_number_digest.cpp built natively and with emscripten
# (run in node) must print the same lines.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sources=(tools/file_number_digest.cpp platform/entry/decimal_reading.cpp
         platform/entry/number_keys.cpp console/numbers/number_parse.cpp)
c++ -std=c++20 -O2 -ffp-contract=off -I. "${sources[@]}" -o "$work/native"
NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH} \
  em++ -std=c++20 -O2 -ffp-contract=off -I. "${sources[@]}" -sSINGLE_FILE=1 -o "$work/web.js"
"$work/native" > "$work/native.txt"
node "$work/web.js" > "$work/web.txt"
if cmp -s "$work/native.txt" "$work/web.txt"; then
  echo "check-web-numbers: $(wc -l < "$work/native.txt") numbers, the same in both builds"
else
  diff "$work/native.txt" "$work/web.txt" | head -20
  echo "check-web-numbers: the builds differ" >&2
  exit 1
fi
