#!/usr/bin/env bash
# The game in a real window on a virtual display: Escape opens the exit panel, a click on its exit button
# (sent through the X server) quits the game cleanly. Skipped (77) where Xvfb or xdotool is missing.
set -u
kitchen=$1
content=$2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing: skipped"; exit 77; }

display=:$((70 + RANDOM % 20))
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
prefs=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$prefs"' EXIT
export DISPLAY=$display SDL_AUDIODRIVER=dummy
sleep 1

"$kitchen" --content "$content" --scene Home --prefs "$prefs/prefs.db" &
game=$!
window=$(timeout 10 xdotool search --sync --name "Pelbury Kitchen" | head -1)
[ -n "$window" ] || { echo "no game window"; kill $game; exit 1; }
sleep 1
xdotool key --window "$window" Escape
sleep 1.5
if ! kill -0 $game 2>/dev/null; then echo "the game ended on Escape alone"; exit 1; fi
# The exit button sits 120 units right of and 80 below the screen centre.
xdotool mousemove --window "$window" 760 440 click 1
for _ in $(seq 30); do
    kill -0 $game 2>/dev/null || break
    sleep 0.1
done
if kill -0 $game 2>/dev/null; then echo "still running after the exit click"; kill $game; exit 1; fi
wait $game
status=$?
echo "the game quit with status $status"
exit $status
