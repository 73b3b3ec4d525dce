#!/usr/bin/env bash
# Builds the game and starts it; arguments go to the kitchen program (e.g. --fullscreen, --headless ...).
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

scripts/setup.sh

if [ ! -f app/CMakeLists.txt ]; then
    echo "play: there is no kitchen program in this tree yet (app/ has no CMakeLists.txt)." >&2
    exit 1
fi

cmake --preset default >/dev/null
cmake --build --preset default --target kitchen -j "$(nproc)"
exec build/default/app/kitchen "$@"
