#!/usr/bin/env bash
# first_stage.sh VORL: a fresh install in the real window. A click leaves the title, and mouse drags and
# arrow keys take the hero through the four swipes of the first lesson.
set -euo pipefail
# shellcheck source=tests/window/common.bash
source "$(dirname "$(readlink -f "$0")")/common.bash"
vorl=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2> /dev/null || true; rm -rf "$data"' EXIT

# drag DX DY
drag() {
    xdotool mousemove --window "$window" 240 500 mousedown 1 sleep 0.03 \
        mousemove_relative -- "$1" "$2" sleep 0.03 mouseup 1 sleep 0.3
}

# The lesson takes only the swipe that it shows, so going round and round gets through it. Right and
# left come only from the mouse, up and down only from the keys.
swipe_round() {
    drag 90 0
    xdotool key Up sleep 0.3
    drag -90 0
    xdotool key Down
}

"$vorl" --data-dir "$data" &
game=$!
window=$(await_window "$game")
xdotool windowfocus --sync "$window"

until_logged "$data/vorl.log" "GenerateStage" xdotool mousemove --window "$window" 240 500 click 1
# The game holds its save locked, so the step is read from its log.
until_logged "$data/vorl.log" "Tutorial stage: Roulette" swipe_round

kill -TERM "$game"
wait "$game"
