#!/usr/bin/env bash
# Configures, builds and runs every test, first in the default build, then under ASan+UBSan; then builds
# the fuzz targets and runs each for a short smoke time (FUZZ_SECONDS, 30 unless told).
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

usage() {
    echo "usage: scripts/test.sh [--quick] [--no-fuzz] [--web]"
    echo "  --quick    only the default build: no ASan+UBSan build and no fuzzing"
    echo "  --no-fuzz  skip the fuzz targets' smoke run"
    echo "  --web      then build the browser version and test it in headless Chromium"
}

presets=(default asan)
fuzz=true
web=false
for arg in "$@"; do
    case "$arg" in
        --quick) presets=(default); fuzz=false ;;
        --no-fuzz) fuzz=false ;;
        --web) web=true ;;
        -h | --help) usage; exit 0 ;;
        *) usage >&2; exit 2 ;;
    esac
done

jobs=$(nproc)

micros() { echo "${EPOCHREALTIME/./}"; }

seconds_since() {
    local elapsed=$(($(micros) - $1))
    printf '%d.%01d s' $((elapsed / 1000000)) $((elapsed % 1000000 / 100000))
}

# Runs one stage, prints how long it took, and stops the whole run with the stage's status on failure.
stage() {
    local name=$1 start status=0
    shift
    echo "==> $name"
    start=$(micros)
    "$@" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "==> $name FAILED (exit $status) after $(seconds_since "$start")" >&2
        exit "$status"
    fi
    echo "==> $name done in $(seconds_since "$start")"
}

run_start=$(micros)
if $fuzz; then stage "setup" scripts/setup.sh --fuzz; else stage "setup" scripts/setup.sh; fi
for preset in "${presets[@]}"; do
    stage "$preset: configure" cmake --preset "$preset"
    stage "$preset: build" cmake --build --preset "$preset" -j "$jobs"
    stage "$preset: test" ctest --preset "$preset" -j "$jobs"
done
if $fuzz; then
    stage "fuzz: build and smoke run" env FUZZ_BUILD_JOBS="$jobs" scripts/fuzz.sh "${FUZZ_SECONDS:-30}"
    presets+=(fuzz)
fi
if $web; then
    stage "web: setup" scripts/setup.sh --web
    stage "web: build" scripts/web.sh
    stage "web: test tools" npm --prefix tests/web install --no-audit --no-fund --silent
    stage "web: browser tests" node tests/web/browser_test.mjs build/web
    presets+=(web)
fi
echo "==> all passed (${presets[*]}) in $(seconds_since "$run_start")"
