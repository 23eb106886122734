#!/usr/bin/env bash
# The browser edition: builds build-web/slau.html without the network (emscripten must fetch
# nothing), checks that it reads the numbers of files as the native build does, then runs it in
# headless chromium, each screen compared with the headless program of a native build. Prints
# the figures (size, first frame, idle cost, comparisons) as JSON.
#   scripts/test-web.sh [NATIVE_BUILD_DIR (build)] [FIGURES_FILE]
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-build}
figures=${2:-}

if [ ! -x "$native/slau" ]; then
  echo "test-web: no $native/slau: build the program first (see README)" >&2
  exit 2
fi
if [ ! -d tests/platform/web/node_modules/puppeteer-core ]; then
  echo "test-web: puppeteer-core is missing: run scripts/setup.sh --web" >&2
  exit 2
fi

offline=()
if unshare -n true 2>/dev/null; then
  offline=(unshare -n)
elif unshare -rn true 2>/dev/null; then
  offline=(unshare -rn)
else
  echo "test-web: no network namespace to build in; building with the network" >&2
fi
cmake --preset web
"${offline[@]}" cmake --build --preset web
scripts/check-web-numbers.sh

timeout 600 node tests/platform/web/browser_session.mjs --html build-web/slau.html --slau "$native/slau" \
  ${figures:+--figures "$figures"}
