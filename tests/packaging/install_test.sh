#!/usr/bin/env bash
# Installs the game as a package would, and checks what the desktop, a software centre and `man` read of it:
# install_test.sh BUILD_FOLDER
set -euo pipefail
export LC_ALL=C.UTF-8
build=$1
project=$(dirname "$(realpath "$0")")/../..
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
entry=$share/applications/org.rebote.rebote.desktop
metainfo=$share/metainfo/org.rebote.rebote.metainfo.xml
manual=$share/man/man6/rebote.6.gz

desktop-file-validate "$entry" || fail "the desktop entry is not valid"
program=$(sed -n 's/^Exec=//p' "$entry")
[[ -x $prefix/bin/$program ]] || fail "the desktop entry starts $program, which is not installed"
[[ -s $share/icons/hicolor/256x256/apps/$(sed -n 's/^Icon=//p' "$entry").png ]] || fail "the entry's icon is missing"

appstreamcli validate --no-net --pedantic "$metainfo" || fail "the metainfo is not valid"
grep -q "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "$metainfo" ||
  fail "the metainfo does not launch the desktop entry"
grep -q "<release version=\"$("$prefix/bin/rebote" --version | awk '{ print $2 }')\"" "$metainfo" ||
  fail "the metainfo does not list this version"
# As a packager who publishes the screenshots would have it.
cmake -DTEMPLATE="$project/packaging/org.rebote.rebote.metainfo.xml.in" -DOUT="$prefix/shots.xml" -DVERSION=1 \
  -DSCREENSHOTS_URL=https://example.org/rebote/ -P "$project/packaging/metainfo.cmake"
appstreamcli validate --no-net --pedantic "$prefix/shots.xml" || fail "the metainfo with screenshots is not valid"
for shot in $(grep -o '[a-z_]*\.jpg' "$prefix/shots.xml"); do
  [[ -s $project/docs/screenshots/$shot ]] || fail "the metainfo lists $shot, which docs/screenshots lacks"
done

warnings=$(MANWIDTH=100 man --warnings -l "$manual" 2>&1 >"$prefix/manual.txt") || fail "man cannot show the manual"
[[ -z $warnings ]] || fail "the manual has faults: $warnings"
for flag in $("$prefix/bin/rebote" --help | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,'); do
  grep -qe "$flag\b" "$prefix/manual.txt" || fail "the manual does not tell of $flag"
done
echo "The installed entry, metainfo and manual are sound."
