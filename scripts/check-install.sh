#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what it put there:
#   - exactly the expected files (the program, its window module and message catalogue when the
#     build has them, the manual pages, desktop entry, icons, metainfo and documents);
#   - the installed desktop entry and metainfo validate;
#   - the installed program finds its module and catalogue from where it is: its --help in a
#     Russian locale is in Russian (the locale made with localedef when the system lacks it).
# Usage: scripts/check-install.sh [build folder, default build]
# Needs the Debian packages desktop-file-utils, appstream-util and locales.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
libdir=$(cache CMAKE_INSTALL_LIBDIR)
expected=(
  bin/slau
  share/applications/slau.desktop
  share/doc/slau/LICENSE share/doc/slau/LICENSE.fonts share/doc/slau/README
  share/man/man1/slau.1.gz share/man/ru/man1/slau.1.gz
  share/metainfo/io.github.slau.slau.metainfo.xml
  share/icons/hicolor/scalable/apps/slau.svg
)
for size in 16 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x$size/apps/slau.png"); done
[ -f "$build/slau-window.so" ] && expected+=("$libdir/slau/slau-window.so")
[ -f "$build/locale/ru/LC_MESSAGES/slau.mo" ] && expected+=(share/locale/ru/LC_MESSAGES/slau.mo)

failures=0
fail() {
  echo "check-install: $*" >&2
  failures=$((failures + 1))
}
if ! difference=$(diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)); then
  fail "the installed files differ from the expected ones (< expected, > installed):"$'\n'"$difference"
fi

out=$(desktop-file-validate "$prefix/share/applications/slau.desktop" 2>&1) || true
grep -qE '(error|warning):' <<<"$out" && fail "desktop-file-validate:"$'\n'"$out"
appstream-util validate --nonet "$prefix/share/metainfo/io.github.slau.slau.metainfo.xml" \
  >/dev/null || fail "appstream-util validate fails"

if [ -f "$prefix/share/locale/ru/LC_MESSAGES/slau.mo" ]; then
  if ! locale -a 2>/dev/null | grep -qix 'ru_RU\.utf-\?8'; then
    # The system lacks the locale: made from the definitions of the package locales, for this
    # check only.
    export LOCPATH="$prefix/locales"
    mkdir -p "$LOCPATH"
    localedef -i ru_RU -f UTF-8 "$LOCPATH/ru_RU.UTF-8" 2>/dev/null ||
      fail "cannot make the locale ru_RU.UTF-8 (Debian package locales)"
  fi
  help=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8 "$prefix/bin/slau" --help)
  [[ $help == "Использование: slau "* ]] || fail "LANG=ru_RU.UTF-8 slau --help is not in Russian:"$'\n'"$help"
fi

if [ -f "$prefix/$libdir/slau/slau-window.so" ]; then
  # No display: the module is loaded and its window refuses, rather than the loading failing.
  out=$(env -u WAYLAND_DISPLAY DISPLAY=:65000 "$prefix/bin/slau" --window 2>&1 </dev/null) && status=0 || status=$?
  [[ $status -eq 2 && $out == "slau: the window cannot be opened: "* && $out != *module* ]] ||
    fail "the installed program does not load its window module (status $status): $out"
fi

[ "$failures" -eq 0 ] || exit 1
echo "check-install: ${#expected[@]} files installed as expected, validated, Russian messages found"
