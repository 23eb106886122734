#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing slau need; quick when they are
# all there already. Run as root, or as a user with sudo.
#   --web  also what the browser edition and its tests need: emscripten and chromium from Debian,
#          and the test driver puppeteer-core from the npm registry, as tests/web/package-lock.json
#          pins it (it drives the system's chromium and downloads no browser).
set -euo pipefail

web=0
for argument in "$@"; do
  case $argument in
    --web) web=1 ;;
    *)
      echo "usage: scripts/setup.sh [--web]" >&2
      exit 2
      ;;
  esac
done

packages=(
  g++ cmake ninja-build pkg-config clang-format
  g++-multilib lib32z1-dev
  clang libclang-rt-14-dev
  libncurses-dev
  console-setup-linux zlib1g-dev libpng-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  tmux
  dialog  # the peer that scripts/bench-terminal.sh measures the terminal against
  libsdl2-dev xvfb xdotool
)
if [ "$web" -eq 1 ]; then
  packages+=(emscripten chromium)
  # A Node.js from elsewhere (with its own npm) serves as well as Debian's.
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if [ "$web" -eq 1 ]; then
  tests_web="$(dirname "$0")/../tests/web"
  if [ ! "$tests_web/node_modules/.package-lock.json" -nt "$tests_web/package-lock.json" ]; then
    PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix "$tests_web" --no-audit --no-fund
  fi
fi
