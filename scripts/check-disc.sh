#!/usr/bin/env bash
# Checks the disc image: its file list against packaging/disc-contents.txt,
# the execute bits the programs need, every link of the start page, then the
# launcher against the image's files as the disc's root, and the trainer run
# straight from a read-only copy of the disc.
#
#   scripts/check-disc.sh [IMAGE]
#
# IMAGE defaults to build/dev/disc/RadioStudyDisc.iso. The launcher check
# is a test program of the dev build (build/dev/tests/launcher).
set -euo pipefail
cd "$(dirname "$0")/.."

image=$(realpath "${1:-build/dev/disc/RadioStudyDisc.iso}")
check=build/dev/tests/launcher/launcher_disc_check
fail() { echo "check-disc: $*" >&2; exit 1; }
[ -f "$image" ] || fail "no disc image at $image"
[ -x "$check" ] || fail "$check is missing: build the dev preset first"

work=$(mktemp -d /var/tmp/check-disc.XXXXXX)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT

echo "== File list"
version=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
sed -e "s/@VERSION@/$version/g" -e "s/@ARCH@/$arch/g" packaging/disc-contents.txt \
  | grep -v '^#' | sort >"$work/expected"
xorriso -indev "$image" -find / -type f -exec lsdl -- 2>/dev/null \
  | awk '{print $NF}' | sed "s/^'//; s/'$//; s|^/||" | sort >"$work/actual"
if ! diff -u "$work/expected" "$work/actual"; then
  fail "the disc's files differ from packaging/disc-contents.txt (- expected, + on the disc)"
fi
echo "$(wc -l <"$work/actual") files as listed"

echo "== Extracting"
xorriso -osirrox on -indev "$image" -extract / "$work/disc" >/dev/null 2>&1 || fail "cannot extract $image"
for f in autorun programs/pelbry/pelbry programs/dovetone/dovetone programs/leafgate/leafgate; do
  [ -x "$work/disc/$f" ] || fail "$f is not executable on the disc"
done
label=$(xorriso -indev "$image" -pvd_info 2>/dev/null | sed -n 's/^Volume Id *: *//p')
echo "volume label: $label"

echo "== Start page links"
links=$(grep -o -E '(href|src)="[^"#]+' "$work/disc/index.htm" | sed -E 's/^(href|src)="//' | sort -u)
for link in $links; do
  case $link in
    *://*) fail "index.htm links outside the disc: $link" ;;
  esac
  [ -e "$work/disc/$link" ] || fail "index.htm links to $link, which is not on the disc"
done
echo "$(echo "$links" | wc -l) links, all on the disc"

echo "== The launcher against the disc's files"
chmod -R a-w "$work/disc"
DISC_ROOT=$work/disc QT_QPA_PLATFORM=offscreen "$check" -silent || fail "the launcher did not open the start page"

echo "== autorun without a usable Leafgate"
# A desktop without Qt 6 cannot start the launcher; autorun must then hand the
# start page to the desktop's opener itself. An unknown Qt platform stands in
# for the missing libraries, and a stand-in xdg-open records its argument.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$@" >"%s"\n' "$work/opened" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
PATH=$work/bin:$PATH QT_QPA_PLATFORM=none "$work/disc/autorun" >/dev/null 2>&1 || true
[ "$(cat "$work/opened" 2>/dev/null)" = "$work/disc/index.htm" ] \
  || fail "autorun did not open index.htm when Leafgate could not run"
echo "autorun opened index.htm itself"

echo "== The trainer straight from the read-only disc"
mkdir -p "$work/home"
xvfb-run -a -s '-ac -screen 0 1280x1024x24' \
  scripts/first-window.sh pelbry Pelbry build/dev/check/disc-pelbry.png \
    --refuse "Pelbry cannot start" -- \
  env HOME="$work/home" "$work/disc/programs/pelbry/pelbry" \
  || fail "pelbry did not start from the disc"
echo "check-disc: the disc image is complete and its launcher opens index.htm"
