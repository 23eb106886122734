#!/usr/bin/env bash
# Checks the documents that ship with the program: the manual pages (groff, mandoc, lexgrog),
# the desktop entry, the AppStream metainfo, the icon sizes, and that every option of
# `slau --help` is documented in both manual pages and both READMEs.
#
# Usage: scripts/check-docs.sh [path of the built slau]   (default: build/slau)
# Needs the Debian packages groff-base, man-db, mandoc, desktop-file-utils, appstream-util.
set -euo pipefail
cd "$(dirname "$0")/.."
slau=${1:-build/slau}

failures=0
fail() {
  echo "check-docs: $*" >&2
  failures=$((failures + 1))
}

need() {
  command -v "$1" >/dev/null || {
    echo "check-docs: $1 is missing (Debian package $2)" >&2
    exit 2
  }
}
need groff groff-base
need lexgrog man-db
need mandoc mandoc
need desktop-file-validate desktop-file-utils
need appstream-util appstream-util

pages=(man/slau.1 man/ru/slau.1)
for page in "${pages[@]}"; do
  out=$(groff -k -man -Tutf8 -ww -z "$page" 2>&1) || fail "$page: groff failed"
  [ -z "$out" ] || fail "$page: groff warns:"$'\n'"$out"
  # STYLE notes are below warnings; mandoc counts a Cyrillic letter as 8 bytes of line length.
  out=$(mandoc -Tlint -W warning "$page" 2>&1) || fail "$page: mandoc warns:"$'\n'"$out"
  lexgrog "$page" >/dev/null || fail "$page: lexgrog finds no NAME line"
done

# Hints pass (two main categories, Education and Science, are meant); errors and warnings do not.
if ! out=$(desktop-file-validate data/slau.desktop 2>&1) || grep -qE '(error|warning):' <<<"$out"
then
  fail "slau.desktop:"$'\n'"$out"
fi

appstream-util validate --nonet data/io.github.slau.slau.metainfo.xml >/dev/null ||
  fail "metainfo does not validate: appstream-util validate --nonet data/*.metainfo.xml"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in 16 32 48 64 128 256; do
  png=data/icons/hicolor/${size}x${size}/apps/slau.png
  if [ ! -f "$png" ]; then
    fail "$png is missing (scripts/make-icons.sh)"
    continue
  fi
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$width $height" = "$size $size" ] || fail "$png is ${width}x${height}, not ${size}x${size}"
done

if [ -x "$slau" ]; then
  options=$("$slau" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
  for option in $options; do
    # The manual pages write each hyphen of an option as \-.
    escaped=${option//-/\\-}
    for page in "${pages[@]}"; do
      grep -qF -- "$escaped" "$page" || fail "$page does not mention $option"
    done
    for readme in README.md README.ru.md; do
      grep -qF -- "$option" "$readme" || fail "$readme does not mention $option"
    done
  done
else
  fail "$slau is not built: the options cannot be compared with the manual pages"
fi

if [ "$failures" -gt 0 ]; then
  echo "check-docs: $failures problem(s)" >&2
  exit 1
fi
echo "check-docs: manual pages, desktop entry, metainfo, icons and options agree"
