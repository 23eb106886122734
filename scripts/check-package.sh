#!/usr/bin/env bash
# Builds the Debian packages slau and slau-window from a clean clone of this repository's HEAD
# with `dpkg-buildpackage -us -uc -b`, in a temporary folder (its outputs go beside the clone,
# nothing is written outside that folder), and checks them:
#   - each package's files, and the Depends, Suggests and Multi-Arch fields (no SDL2 for slau);
#   - xz compression, documents over 4 KB compressed, every directory 0755;
#   - hardening-check of the program and of the window module: PIE, stack protector, fortify,
#     RELRO and BIND_NOW;
#   - the --help of the packaged program within 80 columns, in English and in Russian;
#   - lintian --pedantic -E -I on the .changes: no error, warning or pedantic tag (what lintian
#     only notes, its info tags, is shown).
# With --twice a second clone in another folder is built under umask 0002 (the first under
# 0022), and the .deb files of the two builds must be the same bytes.
# Usage: scripts/check-package.sh [--twice]
# DEB_BUILD_OPTIONS and DEB_*FLAGS_APPEND are passed on to the build (nocheck leaves the unit
# tests out; parallel=N is set to the number of processors unless given).
# Needs the Debian packages dpkg-dev, debhelper, the Build-Depends of debian/control, lintian,
# devscripts (hardening-check) and locales; diffoscope shows a difference of --twice if present.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
twice=0
case ${1:-} in
  --twice) twice=1 ;;
  "") ;;
  *) echo "usage: scripts/check-package.sh [--twice]" >&2; exit 2 ;;
esac
options=${DEB_BUILD_OPTIONS:-}
[[ $options == *parallel=* ]] || options="$options parallel=$(nproc)"
[ -z "$(git -C "$root" status --porcelain)" ] ||
  echo "check-package: the working tree has changes; the packages are built from HEAD only" >&2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# build <folder> <umask>: clones HEAD into <folder>/slau and builds the packages beside it.
build() {
  mkdir -p "$work/$1"
  local status=0
  (umask "$2" && git clone -q "$root" "$work/$1/slau" && cd "$work/$1/slau" &&
    DEB_BUILD_OPTIONS=$options dpkg-buildpackage -us -uc -b >"$work/$1/build.log" 2>&1) ||
    status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$work/$1/build.log" >&2
    echo "check-package: dpkg-buildpackage failed (status $status) in $work/$1 (umask $2), kept" >&2
    trap - EXIT
    exit 1
  fi
}
build first 0022
[ "$twice" -eq 0 ] || build second/elsewhere 0002

failures=0
fail() {
  echo "check-package: $*" >&2
  failures=$((failures + 1))
}
cd "$work/first"
slau=$(ls slau_*.deb)
window=$(ls slau-window_*.deb)
for package in "$slau" "$window"; do
  echo "check-package: $package, $(stat -c %s "$package") bytes"
  dpkg-deb -f "$package" Package Version Architecture Multi-Arch Depends Suggests Installed-Size
  [[ $(ar t "$package") == *data.tar.xz* ]] || fail "$package is not compressed with xz"
  listing=$(dpkg-deb -c "$package")
  odd=$(awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { print $1, $6 }' <<<"$listing")
  [ -z "$odd" ] || fail "$package has directories that are not 0755:"$'\n'"$odd"
  big=$(awk '$6 ~ /^\.\/usr\/share\/doc\// && $6 !~ /(\.gz|copyright)$/ && $3 > 4096 { print $6 }' <<<"$listing")
  [ -z "$big" ] || fail "$package has uncompressed documents over 4 KB: $big"
done

# has <package> <file pattern>... / lacks <package> <file pattern>...: extended regexes over the
# package's file list (without the leading ./).
files_of() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||'; }
has() {
  local package=$1 pattern
  shift
  for pattern; do grep -Eqx "$pattern" <(files_of "$package") || fail "$package lacks $pattern"; done
}
lacks() {
  local package=$1 pattern
  shift
  for pattern; do ! grep -Eqx "$pattern" <(files_of "$package") || fail "$package has $pattern"; done
}
has "$slau" usr/bin/slau usr/share/man/man1/slau.1.gz usr/share/man/ru/man1/slau.1.gz \
  usr/share/locale/ru/LC_MESSAGES/slau.mo 'usr/share/doc/slau/README(\.gz)?' \
  usr/share/doc/slau/copyright usr/share/doc/slau/changelog.gz
lacks "$slau" 'usr/lib/.*' 'usr/share/(applications|icons|metainfo)/.*' 'usr/local/.*' \
  'usr/share/doc/slau/(README\.md|README\.ru\.md|LICENSE.*)'
has "$window" 'usr/lib/[^/]+/slau/slau-window\.so' usr/share/applications/slau.desktop \
  usr/share/metainfo/io.github.slau.slau.metainfo.xml usr/share/icons/hicolor/scalable/apps/slau.svg \
  usr/share/icons/hicolor/48x48/apps/slau.png usr/share/doc/slau-window/copyright
lacks "$window" usr/bin/slau 'usr/share/(man|locale)/.*' 'usr/local/.*'

version=$(dpkg-deb -f "$slau" Version)
depends_slau=$(dpkg-deb -f "$slau" Depends)
depends_window=$(dpkg-deb -f "$window" Depends)
[[ $depends_slau == *libc6* && $depends_slau == *libtinfo* ]] || fail "slau Depends lacks libc6 or libtinfo: $depends_slau"
[[ $depends_slau != *sdl* && $depends_slau != *slau-window* ]] || fail "slau depends on the window: $depends_slau"
[ "$(dpkg-deb -f "$slau" Suggests)" = slau-window ] || fail "slau does not suggest slau-window"
[ "$(dpkg-deb -f "$slau" Multi-Arch)" = foreign ] || fail "slau is not Multi-Arch: foreign"
[[ $depends_window == *"slau (= $version)"* ]] || fail "slau-window does not depend on slau (= $version): $depends_window"
[[ $depends_window == *libsdl2-2.0-0* ]] || fail "slau-window does not depend on SDL2: $depends_window"

mkdir -p tree
dpkg-deb -x "$slau" tree
dpkg-deb -x "$window" tree
for binary in tree/usr/bin/slau tree/usr/lib/*/slau/slau-window.so; do
  # PIE, the stack protector, fortify, RELRO and BIND_NOW; a shared object is not an
  # executable, its PIE line says so and is ignored. Control flow protection is not asked for:
  # Debian 12 builds its packages without it, and its C start files lack it.
  out=$(hardening-check --nocfprotection "$binary" 2>&1) || fail "hardening-check ${binary#tree}:"$'\n'"$out"
  echo "$out"
done

# The help as the packaged program gives it, in characters (the Russian one needs its locale,
# made with localedef when the system lacks it).
if ! locale -a 2>/dev/null | grep -qix 'ru_RU\.utf-\?8'; then
  export LOCPATH=$work/locales
  mkdir -p "$LOCPATH"
  localedef -i ru_RU -f UTF-8 "$LOCPATH/ru_RU.UTF-8" 2>/dev/null ||
    fail "cannot make the locale ru_RU.UTF-8 (Debian package locales)"
fi
for lang in C.UTF-8 ru_RU.UTF-8; do
  help=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=$lang tree/usr/bin/slau --help)
  [ "$lang" = C.UTF-8 ] || [[ $help == "Использование: slau "* ]] || fail "the help in $lang is not in Russian"
  width=$(LC_ALL=C.UTF-8 wc -L <<<"$help")
  echo "check-package: --help in $lang: $(wc -l <<<"$help") lines, the widest $width columns"
  [ "$width" -le 80 ] || fail "the help in $lang is wider than 80 columns"
done

# Root is warned about by lintian itself; that line says nothing about the packages.
status=0
out=$(lintian --pedantic -E -I --color never --fail-on error,warning,pedantic ./*.changes 2>&1) ||
  status=$?
grep -v '^running with root privileges' <<<"$out" || true
[ "$status" -eq 0 ] || fail "lintian finds errors, warnings or pedantic tags"

if [ "$twice" -eq 1 ]; then
  for package in ./*.deb; do
    if cmp -s "$package" "$work/second/elsewhere/$package"; then
      echo "check-package: $package: the same bytes from both builds ($(sha256sum <"$package" | cut -c1-16))"
    else
      fail "$package differs between the two builds"
      ! command -v diffoscope >/dev/null || diffoscope "$package" "$work/second/elsewhere/$package" | head -n 80 >&2 || true
    fi
  done
fi

[ "$failures" -eq 0 ] || exit 1
echo "check-package: the packages hold what they should and depend on what they link; hardened;" \
  "help within 80 columns; lintian: no error, warning or pedantic tag"
