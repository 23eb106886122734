#!/usr/bin/env bash
# Builds the Debian package of a build configured with -DCMAKE_INSTALL_PREFIX=/usr and checks it:
# its control fields, its files (dpkg-deb -c: what an install puts in place under /usr, and the
# copyright file and changelog) and lintian (no error and no warning; what lintian only notes is
# shown).
# Usage: scripts/check-package.sh [build folder, default build-release]
# Needs the Debian packages dpkg-dev (dpkg-shlibdeps), file and lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}

rm -f "$build"/slau_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log"; exit 1; }
package=$(ls "$build"/slau_*.deb)
echo "check-package: $package, $(stat -c %s "$package") bytes"
dpkg-deb -f "$package" Package Version Architecture Section Depends Installed-Size

failures=0
fail() {
  echo "check-package: $*" >&2
  failures=$((failures + 1))
}
files=$(dpkg-deb -c "$package" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort)
for file in usr/bin/slau usr/share/doc/slau/copyright usr/share/doc/slau/changelog.gz \
  usr/share/man/man1/slau.1.gz usr/share/man/ru/man1/slau.1.gz \
  usr/share/applications/slau.desktop usr/share/metainfo/io.github.slau.slau.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/slau.svg usr/share/locale/ru/LC_MESSAGES/slau.mo; do
  grep -qx "$file" <<<"$files" || fail "$file is not in the package"
done
grep -q '^usr/lib/.*/slau/slau-window\.so$' <<<"$files" || fail "the window module is not in the package"
grep -q '^usr/local/' <<<"$files" && fail "files under /usr/local in the package"
[[ $(dpkg-deb -f "$package" Depends) == *libsdl2* ]] || fail "no dependency on SDL2"

# Root is warned about by lintian itself; that line says nothing about the package.
status=0
out=$(lintian --pedantic -E -I --color never --fail-on error,warning "$package" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$out" || true
[ "$status" -eq 0 ] || fail "lintian finds errors or warnings"
[ "$failures" -eq 0 ] || exit 1
echo "check-package: the package holds what it should; lintian: no error, no warning"
