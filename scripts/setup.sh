#!/usr/bin/env bash
# Makes sure the Debian packages the build needs are present. Silent when they are.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    nlohmann-json3-dev libsqlite3-dev libcli11-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    fonts-comic-neue fonts-dejavu-core
    xvfb xdotool
)
# The browser build (scripts/web.sh) and its tests (--web): the compiler, what unpacks Debian source
# packages, tclsh for SQLite's one-file source, and the browser. The fuzz targets (--fuzz, which
# scripts/test.sh and scripts/fuzz.sh ask for): clang 14 and its libFuzzer and sanitizer runtimes.
for arg in "$@"; do
    case "$arg" in
        --web)
            packages+=(emscripten dpkg-dev tcl chromium)
            command -v npm >/dev/null 2>&1 || packages+=(npm)
            ;;
        --fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
        *) echo "usage: scripts/setup.sh [--web] [--fuzz]" >&2; exit 2 ;;
    esac
done

if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "setup: dpkg-query not found; this project builds on Debian 12 with these packages:" >&2
    echo "  ${packages[*]}" >&2
    exit 1
fi

missing=()
for package in "${packages[@]}"; do
    # A package that was removed but not purged still has a status line, so look for "installed" itself.
    if ! dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed; then
        missing+=("$package")
    fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"
else
    echo "setup: missing Debian packages; install them with:" >&2
    echo "sudo apt-get install ${missing[*]}"
    exit 1
fi
