#!/usr/bin/env bash
# The game in a web browser (WebAssembly).
#   scripts/web.sh         builds the libraries once (cached in build/web-deps), then the game into build/web
#   scripts/web.sh deps    only the libraries
#   scripts/web.sh serve   builds, then serves build/web on http://localhost:${PORT:-8080}
# The libraries are built from the Debian source packages of the versions the desktop build links, so
# both builds run the same SDL, SDL_image, SDL_ttf, SDL_mixer, SQLite, libpng, zlib and freetype.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."
root=$PWD
deps=$root/build/web-deps
prefix=$deps/prefix
jobs=${JOBS:-$(nproc)}

# emscripten's JavaScript tools need Debian's node modules, which a node from elsewhere does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

log() { echo "web: $*"; }

# The source package and version behind an installed desktop -dev package.
source_of() { dpkg-query -W -f='${source:Package} ${source:Version}' "$1"; }

have_deb_src() { apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package: libsdl2$'; }

ensure_deb_src() {
    have_deb_src && return
    if [ "$(id -u)" -ne 0 ]; then
        echo "web: apt has no deb-src entries; add them for this Debian release, run apt-get update, retry" >&2
        exit 1
    fi
    log "adding deb-src entries beside the deb ones"
    local list=/etc/apt/sources.list.d/kitchen-deb-src
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$list.sources"
    else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$list.list"
    fi
    apt-get update -qq
}

# Unpacks the source package behind a desktop -dev package into $deps/src/NAME and prints its folder.
# The exact version the desktop links is taken when the archive still has it, else the newest Debian
# revision of the same upstream release (a security update of the same code).
fetch() {
    local dev=$1 name=$2 pkg version upstream dir
    read -r pkg version <<<"$(source_of "$dev")"
    dir=$deps/src/$name-${version#*:}
    if [ ! -d "$dir" ]; then
        mkdir -p "$deps/download" "$deps/src"
        (
            cd "$deps/download"
            if ! apt-get source --download-only -qq "$pkg=$version" >/dev/null 2>&1; then
                upstream=${version#*:}
                upstream=${upstream%-*}
                local candidate
                version=
                for candidate in $(apt-cache showsrc "$pkg" | awk '/^Version:/ {print $2}' |
                    grep -F -- "$upstream-" | sort -rV); do
                    if apt-get source --download-only -qq "$pkg=$candidate" >/dev/null 2>&1; then
                        version=$candidate
                        break
                    fi
                done
                [ -n "$version" ] || { echo "web: no source package $pkg $upstream to download" >&2; exit 1; }
            fi
            dpkg-source --no-check -x "$(ls -t "${pkg}_${version#*:}".dsc | head -1)" "$dir" >/dev/null
        ) >&2
    fi
    echo "$dir"
}

cmake_dep() {  # cmake_dep NAME SOURCE [cmake options...]
    local name=$1 src=$2
    shift 2
    emcmake cmake -S "$src" -B "$deps/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF "$@" >"$deps/log/$name.log" 2>&1
    cmake --build "$deps/build/$name" -j "$jobs" >>"$deps/log/$name.log" 2>&1
    cmake --install "$deps/build/$name" >>"$deps/log/$name.log" 2>&1
}

# zlib's CMake file wants the Windows resources that Debian's tarball leaves out; its few sources build
# directly.
build_zlib() {
    local src=$1 out=$deps/build/zlib
    mkdir -p "$out" "$prefix/include" "$prefix/lib"
    # Without the gz* file functions: libpng and freetype only inflate and deflate in memory.
    for c in adler32 compress crc32 deflate infback inffast inflate inftrees trees uncompr zutil; do
        emcc -O2 -c "$src/$c.c" -o "$out/$c.o" &
    done
    wait
    emar rcs "$prefix/lib/libz.a" "$out"/*.o
    cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
    mkdir -p "$prefix/lib/pkgconfig"
    printf 'Name: zlib\nDescription: zlib for WebAssembly\nVersion: 1\nLibs: -L%s/lib -lz\nCflags: -I%s/include\n' \
        "$prefix" "$prefix" >"$prefix/lib/pkgconfig/zlib.pc"
}

# SQLite's sources become the one-file amalgamation with the host's compiler and tclsh first.
build_sqlite() {
    local src=$1 out=$deps/build/sqlite
    mkdir -p "$out" "$prefix/include" "$prefix/lib/pkgconfig"
    (cd "$out" && "$src/configure" --quiet >/dev/null && make -s sqlite3.c >/dev/null) >"$deps/log/sqlite.log" 2>&1
    # No threads in the browser, nothing to load, and the rollback journal: WAL needs shared memory.
    emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -DSQLITE_DQS=0 \
        -c "$out/sqlite3.c" -o "$out/sqlite3.o"
    emar rcs "$prefix/lib/libsqlite3.a" "$out/sqlite3.o"
    cp "$out/sqlite3.h" "$prefix/include/"
}

# Header-only libraries come from the desktop's own Debian packages, with their CMake files.
copy_headers() {
    mkdir -p "$prefix/include" "$prefix/share/cmake"
    cp -r /usr/include/nlohmann /usr/include/CLI "$prefix/include/"
    cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
}

# SDL_image, SDL_ttf and SDL_mixer install no pkg-config file when built for the browser; the game's
# build finds them through these.
write_pc() {  # write_pc NAME VERSION PRIVATE-REQUIRES
    cat >"$prefix/lib/pkgconfig/$1.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $1
Description: $1 for WebAssembly
Version: $2
Requires: sdl2
Requires.private: $3
Libs: -L\${libdir} -l$1
Cflags: -I\${includedir}/SDL2
PC
}

build_deps() {
    ensure_deb_src
    mkdir -p "$deps/log" "$deps/stamps"
    local stamp=$deps/stamps/$(
        for dev in libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libsqlite3-dev libpng-dev \
            zlib1g-dev libfreetype-dev nlohmann-json3-dev libcli11-dev emscripten; do
            dpkg-query -W -f='${Version}' "$dev"
            echo -n _
        done | md5sum | cut -c1-12)
    if [ -f "$stamp" ]; then
        log "libraries cached in $prefix"
        return
    fi
    local start=$SECONDS
    rm -rf "$prefix" "$deps/build"
    log "building the libraries for WebAssembly (logs in $deps/log)"
    copy_headers
    build_zlib "$(fetch zlib1g-dev zlib)"
    cmake_dep libpng "$(fetch libpng-dev libpng)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix"
    cmake_dep freetype "$(fetch libfreetype-dev freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON
    cmake_dep sdl2 "$(fetch libsdl2-dev sdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
    cmake_dep sdl2_image "$(fetch libsdl2-image-dev sdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
        -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF
    cmake_dep sdl2_ttf "$(fetch libsdl2-ttf-dev sdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
        -DSDL2TTF_HARFBUZZ=OFF
    cmake_dep sdl2_mixer "$(fetch libsdl2-mixer-dev sdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF \
        -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF \
        -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF
    build_sqlite "$(fetch libsqlite3-dev sqlite)"
    write_pc SDL2_image "$(dpkg-query -W -f='${Version}' libsdl2-image-dev)" libpng16
    write_pc SDL2_ttf "$(dpkg-query -W -f='${Version}' libsdl2-ttf-dev)" freetype2
    write_pc SDL2_mixer "$(dpkg-query -W -f='${Version}' libsdl2-mixer-dev)" ""
    touch "$stamp"
    log "libraries built in $((SECONDS - start)) s"
}

build_game() {
    # The sound clips are synthesised by the desktop build's tool.
    cmake --preset default >/dev/null
    cmake --build --preset default --target content_sounds >/dev/null
    local start=$SECONDS
    PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH= emcmake cmake -S . -B build/web-cmake -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS="-fexceptions -mtail-call" -DCMAKE_EXE_LINKER_FLAGS=-mtail-call \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DKITCHEN_BUILD_TESTS=OFF -DKITCHEN_BUILD_BENCH=OFF -DKITCHEN_WEB_OUT="$root/build/web" >/dev/null
    cmake --build build/web-cmake -j "$jobs" --target kitchen
    log "game built in $((SECONDS - start)) s into build/web:"
    (cd build/web && for f in index.html kitchen.js kitchen.wasm kitchen.data; do
        printf '  %-14s %8d bytes\n' "$f" "$(stat -c %s "$f")"
    done && printf '  %-14s %8d bytes\n' total "$(cat index.html kitchen.js kitchen.wasm kitchen.data | wc -c)")
}

case "${1:-build}" in
    deps) build_deps ;;
    build) build_deps && build_game ;;
    serve)
        build_deps && build_game
        log "serving build/web on http://localhost:${PORT:-8080}/ (Ctrl-C stops)"
        exec python3 -m http.server "${PORT:-8080}" --bind 127.0.0.1 --directory build/web
        ;;
    *) echo "usage: scripts/web.sh [build|deps|serve]" >&2; exit 2 ;;
esac
