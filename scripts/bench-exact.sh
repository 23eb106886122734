#!/usr/bin/env bash
# Times the exact solver and fit (tools/exact_benchmark.cpp) beside the single arithmetic they
# replaced, natively and, when emscripten and node are there, as WebAssembly under node, which
# runs the browser edition's code at the browser's speed. Prints a table of microseconds per
# call; the goals are 1000 natively and 10000 in the browser.
#   scripts/bench-exact.sh
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sources=(tools/exact_benchmark.cpp linear/exact_elimination.cpp linear/exact_number.cpp
         linear/exact_rounding.cpp approximation/normal_equations.cpp)
flags=(-std=c++20 -O2 -ffp-contract=off -I.)

# Natively with GMP's integers, as the program is built where GMP is there.
gmp=()
[ -e /usr/include/gmp.h ] || [ -e "/usr/include/$(gcc -print-multiarch 2>/dev/null)/gmp.h" ] &&
  gmp=(-DSLAU_WITH_GMP -lgmp)
${CXX:-c++} "${flags[@]}" "${sources[@]}" "${gmp[@]}" -o "$work/native"
"$work/native" >"$work/native.txt"
if command -v em++ >/dev/null && command -v node >/dev/null; then
  # Only boost itself from the build machine's headers, as the browser build takes it.
  mkdir "$work/boost-headers"
  ln -s /usr/include/boost "$work/boost-headers/boost"
  # Debian's emscripten finds its JavaScript modules (acorn) in /usr/share/nodejs.
  NODE_PATH=/usr/share/nodejs:${NODE_PATH:-} em++ "${flags[@]}" -isystem "$work/boost-headers" -fno-exceptions "${sources[@]}" \
    linear/exact_no_exceptions.cpp -sENVIRONMENT=node -sSINGLE_FILE=1 -o "$work/web.js"
  node "$work/web.js" >"$work/web.txt"
else
  echo "bench-exact: no em++ or node: the browser column is left out" >&2
  : >"$work/web.txt"
fi

printf '%-24s %12s %12s %12s %12s\n' case "exact (us)" "single (us)" "web exact" "web single"
join -a 1 <(sort "$work/native.txt") <(sort "$work/web.txt") |
  while read -r name exact single web_exact web_single; do
    printf '%-24s %12s %12s %12s %12s\n' "$name" "$exact" "$single" "${web_exact:--}" \
      "${web_single:--}"
  done
