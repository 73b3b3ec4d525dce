#!/usr/bin/env bash
# Configures, builds and runs every test, first in the default build, then under ASan+UBSan.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

usage() {
    echo "usage: scripts/test.sh [--quick]"
    echo "  --quick  skip the ASan+UBSan build"
}

presets=(default asan)
for arg in "$@"; do
    case "$arg" in
        --quick) presets=(default) ;;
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
stage "setup" scripts/setup.sh
for preset in "${presets[@]}"; do
    stage "$preset: configure" cmake --preset "$preset"
    stage "$preset: build" cmake --build --preset "$preset" -j "$jobs"
    stage "$preset: test" ctest --preset "$preset" -j "$jobs"
done
echo "==> all passed (${presets[*]}) in $(seconds_since "$run_start")"
