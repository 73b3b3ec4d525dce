#!/usr/bin/env bash
# The windowed start, on SDL's dummy video driver (no display needed): the engine starts on another thread
# while the window is made. Home's first frame is drawn whole (its rasters land in the raster store, and
# are noted for the next start, which reads them back meanwhile) and the run ends there, the store closed;
# a start scene that does not exist ends the run with its name, the window closed.
set -u
kitchen=$1
content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
fail() { echo "$*"; exit 1; }

"$kitchen" --content "$content" --scene Home --prefs "$work/prefs.db" --raster-cache "$work/rasters" \
    --exit-when-drawn >"$work/home.log" 2>&1 || { cat "$work/home.log"; fail "the start to Home failed"; }
rasters=$(find "$work/rasters" -name '*.rgba' 2>/dev/null | wc -l)
[ "$rasters" -gt 0 ] || fail "Home's first frame kept no rasters"
[ -s "$work/prefs.db" ] || fail "the store was not opened"
# The run ends the process without taking the window down, but only once the store is closed (its log of
# changes folded back into the file).
[ ! -e "$work/prefs.db-wal" ] || fail "the store was left open at the end of the run"
# What the first frame drew is noted for the next start, which reads it back beside its window.
[ -n "$(find "$work/rasters" -name '*.note')" ] || fail "the first frame's rasters were not noted"
"$kitchen" --content "$content" --scene Home --prefs "$work/prefs.db" --raster-cache "$work/rasters" \
    --exit-when-drawn >"$work/again.log" 2>&1 || { cat "$work/again.log"; fail "the second start to Home failed"; }

if "$kitchen" --content "$content" --scene Nowhere --prefs "$work/prefs.db" --exit-when-drawn >"$work/bad.log" 2>&1; then
    fail "an unknown start scene ran"
fi
grep -q "Cannot load scene 'Nowhere'" "$work/bad.log" || { cat "$work/bad.log"; fail "the unknown scene was not named"; }
echo "Home drawn with $rasters rasters; the unknown scene refused"
