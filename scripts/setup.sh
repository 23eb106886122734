#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing slau need; quick when they are
# all there already. Run as root, or as a user with sudo.
set -euo pipefail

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

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
