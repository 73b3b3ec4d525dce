#!/usr/bin/env bash
# Builds the fuzz targets (the "fuzz" preset: clang 14, libFuzzer, ASan and UBSan; only the targets and
# what they link) and runs each of them for SECONDS (default 60), all at once, from seed corpora made of
# the shipped content and the test fixtures; every seed runs once whatever SECONDS is. Findings go to
# build/fuzz/findings/; the corpora grow in build/fuzz/corpus/ and are reused by the next run. CI runs it
# for a short smoke time (scripts/test.sh). A long campaign: scripts/fuzz.sh 36000 (ten hours), or one
# target by hand, see docs/fuzzing.md.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

seconds=${1:-60}
case "$seconds" in
    '' | *[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2 ;;
esac
targets=(fuzz_scene fuzz_prefs_file fuzz_prefs_play fuzz_script fuzz_assets)

scripts/setup.sh --fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-$(nproc)}" --target "${targets[@]}"

build=build/fuzz
corpus=$build/corpus
findings=$build/findings
mkdir -p "$findings"
for t in "${targets[@]}"; do mkdir -p "$corpus/$t"; done

# Seeds: copies, named by their path, so re-running refreshes them and keeps what libFuzzer found.
seed() {
    local target=$1 file
    shift
    for file in "$@"; do
        [ -f "$file" ] && cp "$file" "$corpus/$target/seed-$(echo "$file" | tr '/' '_')"
    done
    return 0
}
shopt -s nullglob globstar
seed fuzz_scene content/scenes/*.json tests/**/scenes/*.json tests/**/fixtures/*.json
seed fuzz_script content/scripts/*.txt tests/**/scripts/*.txt
seed fuzz_assets content/sprites/*.png content/sprites/*.svg content/sounds/*.wav tests/**/*.png tests/**/*.wav
printf '\x00\x05\x03\x10\x41\x42\x22\x01\x07\x30\x99\x02\x0a' > "$corpus/fuzz_prefs_play/seed-rows"
# A store as the game leaves it after a visit to the menu, written by whichever build of the game there is
# (the store's format does not depend on the build).
kitchen=
for candidate in build/default/app/kitchen "$build/app/kitchen" build/asan/app/kitchen; do
    [ -x "$candidate" ] && { kitchen=$candidate; break; }
done
if [ ! -f "$corpus/fuzz_prefs_file/seed-menu.db" ] && [ -n "$kitchen" ]; then
    tmp=$(mktemp -d)
    printf 'scene Recipe_Menu\nwait 1\n' > "$tmp/menu.txt"
    "$kitchen" --headless --content content --script "$tmp/menu.txt" --prefs "$tmp/prefs.db" >/dev/null 2>&1 || true
    [ -f "$tmp/prefs.db" ] && cp "$tmp/prefs.db" "$corpus/fuzz_prefs_file/seed-menu.db"
    rm -rf "$tmp"
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
pids=()
for t in "${targets[@]}"; do
    "$build/fuzz/$t" "$corpus/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$findings/$t-" >"$build/$t.log" 2>&1 &
    pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
    t=${targets[$i]}
    if wait "${pids[$i]}"; then result=ok; else result=FAILED; status=1; fi
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$t.log" | grep -o '[0-9]*$' || echo "?")
    echo "$t: $result, $runs executions in ${seconds} s (log: $build/$t.log)"
    [ "$result" = ok ] || grep -m 5 -E 'ERROR|SUMMARY|Test unit written' "$build/$t.log" || true
done
exit $status
