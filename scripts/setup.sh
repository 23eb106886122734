#!/usr/bin/env bash
# Installs the Debian packages that slau needs, by name; quick when they are all there already.
# Run as root, or as a user with sudo.
#   scripts/setup.sh         what building and running need
#   scripts/setup.sh --dev   also what the tests, CI and the tools need
#   scripts/setup.sh --web   also what the browser edition and its tests need: emscripten and
#                            chromium from Debian, and the test driver puppeteer-core from the npm
#                            registry, as tests/platform/web/package-lock.json pins it (it drives the
#                            system's chromium and downloads no browser)
#   scripts/setup.sh --windows   also what the Windows edition needs: mingw-w64 (its posix thread
#                            model), zlib for it, and wine to run its tests
set -euo pipefail

# Building and running: the compiler and build tools, terminfo, zlib, the console fonts the glyph
# tables are made from, SDL2 for the window, msgfmt for the Russian messages, Boost's headers and
# GMP for the exact arithmetic (with the rest, the Build-Depends of debian/control), and what
# dpkg-buildpackage needs to make the Debian packages.
build=(
  g++ cmake ninja-build pkg-config
  libncurses-dev zlib1g-dev console-setup-linux
  libsdl2-dev
  gettext
  libboost-dev libgmp-dev
  dpkg-dev debhelper
)

# The tests: GoogleTest, libpng (the pictures are read back with a decoder not our own), tmux for
# the terminal, Xvfb and xdotool for the window, the locale definitions for the translation.
tests=(googletest libgtest-dev libgmock-dev libpng-dev tmux xvfb xdotool locales)
# The other builds of CI: clang, and the core on 32-bit x86.
builds=(clang g++-multilib lib32z1-dev)
# Formatting, the fuzz targets' runtime (the clang metapackage's), the number benchmark, the
# peers and tools of the benchmark scripts.
tools=(clang-format libclang-rt-dev libbenchmark-dev python3 dialog xtrace)
# What ships: lintian and hardening-check (devscripts) for the packages, diffoscope for a
# difference between two of their builds, the checks of the manual pages, desktop entry and
# metainfo.
ship=(lintian devscripts diffoscope-minimal groff-base man-db mandoc desktop-file-utils appstream-util)
# The browser edition: its compiler, the browser its tests drive, and npm for the driver.
web=(emscripten chromium)
# The Windows edition: the cross compiler, the target's zlib, and wine (wine64 runs the 64-bit
# programs).
windows=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64)

packages=("${build[@]}")
with_web=0
for argument in "$@"; do
  case $argument in
    --dev) packages+=("${tests[@]}" "${builds[@]}" "${tools[@]}" "${ship[@]}") ;;
    --web)
      with_web=1
      packages+=("${web[@]}")
      # A Node.js from elsewhere (with its own npm) serves as well as Debian's.
      command -v node >/dev/null || packages+=(nodejs)
      command -v npm >/dev/null || packages+=(npm)
      ;;
    --windows) packages+=("${windows[@]}") ;;
    *)
      echo "usage: scripts/setup.sh [--dev] [--web] [--windows]" >&2
      exit 2
      ;;
  esac
done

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

if [ "$with_web" -eq 1 ]; then
  tests_web="$(dirname "$0")/../tests/platform/web"
  if [ ! "$tests_web/node_modules/.package-lock.json" -nt "$tests_web/package-lock.json" ]; then
    PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix "$tests_web" --no-audit --no-fund
  fi
fi
