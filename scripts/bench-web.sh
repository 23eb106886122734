#!/usr/bin/env bash
# The browser edition's first frame and file size side by side with a trivial canvas page, in
# headless chromium (found on PATH or in SLAU_CHROMIUM), medians of alternating runs, at full
# speed and at 4x CPU throttling. More pages (an older slau.html) can be given to compare.
# Not a timed test: the figures depend on the machine.
# Usage: scripts/bench-web.sh [build-web/slau.html] [more.html ...]   (RUNS=9 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- build-web/slau.html
for page in "$@"; do
  [ -f "$page" ] || { echo "bench-web: no $page (scripts/test-web.sh builds it)" >&2; exit 2; }
done
if [ ! -d tests/web/node_modules/puppeteer-core ]; then
  echo "bench-web: puppeteer-core is missing: run scripts/setup.sh --web" >&2
  exit 2
fi
exec node tests/platform/web/first_frame.mjs --runs "${RUNS:-9}" "$@"
