#!/usr/bin/env bash
# Cold start of the game to the first frame of Home, as a whole process, against the floor (a bare program
# that rasterises Home's sprites once and opens the store), run alternately so both see the same machine.
# The game reads its rasters back from a raster cache filled by a first, untimed run.
# With --window both open a window on $DISPLAY (start Xvfb first on a machine without one) and the game
# quits once Home's first complete frame is on screen.
# Usage: bench/cold_start.sh [--window] [RUNS]   (from a configured default build)
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."
window=
if [[ ${1:-} == --window ]]; then window=1; shift; fi
runs=${1:-15}
build=build/default
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [[ -n $window ]]; then
    game=("$build/app/kitchen" --content content --scene Home --prefs "$work/prefs.db"
          --raster-cache "$work/rasters" --exit-when-drawn)
    floor=("$build/bench/bench_start_floor" content Home "$work/prefs.db" --window)
else
    game=("$build/app/kitchen" --headless --content content --scene Home --prefs "$work/prefs.db"
          --raster-cache "$work/rasters" --screenshot "$work/home.bmp")
    floor=("$build/bench/bench_start_floor" content Home "$work/prefs.db")
fi
"${game[@]}" >/dev/null 2>&1  # fills the raster cache and makes the store

micros() { echo "${EPOCHREALTIME/./}"; }
time_one() {
    local start
    start=$(micros)
    "$@" >/dev/null 2>&1
    echo $(($(micros) - start))
}
games=() floors=()
for ((i = 0; i < runs; i++)); do
    games+=("$(time_one "${game[@]}")")
    floors+=("$(time_one "${floor[@]}")")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
g=$(median "${games[@]}")
f=$(median "${floors[@]}")
awk -v g="$g" -v f="$f" -v n="$runs" -v w="$window" 'BEGIN {
    printf "cold start to the first frame of Home%s over %d alternated runs: game %.1f ms, floor %.1f ms, ratio %.2f\n",
           (w ? " in a window" : ""), n, g / 1000, f / 1000, g / f }'
