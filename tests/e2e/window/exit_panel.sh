#!/usr/bin/env bash
# The game in a real window on a virtual display: Escape opens the exit panel, a click on its exit button
# (sent through the X server) quits the game cleanly. Skipped (77) where Xvfb or xdotool is missing.
#
# Nothing here waits a fixed time for the game: a loaded machine (or the sanitizer build) may take seconds
# for a frame. Each step waits for what it needs (the display, the window, the quit) up to a deadline far
# beyond a normal run, and the exit click is repeated until the game has taken it.
set -u
kitchen=$1
content=$2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing: skipped"; exit 77; }

# Polls CONDITION (a command) every 0.1 s for up to SECONDS; fails when it never held.
wait_for() {
    local seconds=$1 i
    shift
    for ((i = 0; i < seconds * 10; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
running() { kill -0 "$game" 2>/dev/null; }
ended() { ! running; }

# Xvfb picks a free display itself and names it once it takes connections.
prefs=$(mktemp -d)
game=
Xvfb -displayfd 3 -screen 0 1280x720x24 3>"$prefs/display" >/dev/null 2>&1 &
xvfb=$!
trap '[ -n "$game" ] && kill $game 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$prefs"' EXIT
wait_for 30 test -s "$prefs/display" || { echo "no virtual display came up"; exit 1; }
display=:$(head -1 "$prefs/display")
export DISPLAY=$display SDL_AUDIODRIVER=dummy

"$kitchen" --content "$content" --scene Home --prefs "$prefs/prefs.db" &
game=$!
window=$(timeout 60 xdotool search --sync --name "Pelbury Kitchen" | head -1)
[ -n "$window" ] || { echo "no game window"; exit 1; }

# Escape alone opens the panel and must not end the game. Key events wait in the window's queue until
# the game reads them, however late its first frame is.
xdotool key --window "$window" Escape
sleep 1
if ended; then echo "the game ended on Escape alone"; game=; exit 1; fi

# The exit button sits 120 units right of and 80 below the screen centre. Until the game has read the
# Escape the panel is not there and a click finds nothing to quit with, so click again until it quits.
# A further Escape while the panel shows does nothing.
quit=false
for ((attempt = 0; attempt < 60; attempt++)); do
    xdotool mousemove --window "$window" 760 440 click 1 2>/dev/null
    if wait_for 1 ended; then quit=true; break; fi
done
if ! $quit; then echo "still running a minute after the first exit click"; exit 1; fi
wait $game
status=$?
game=
echo "the game quit with status $status"
exit $status
