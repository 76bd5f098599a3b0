#!/usr/bin/env bash
# start_up.sh VORL: on a display of its own, the real program starts, refuses a second game and quits
# cleanly. What keeps it from starting gives one line and a failing status; when there is a display,
# a box shows the line too, and the program ends once the player has closed it, or at a terminate.
# However slow the machine, each step waits on what the program shows or does, not on a time.
set -euo pipefail
# shellcheck source=tests/window/common.bash
source "$(dirname "$(readlink -f "$0")")/common.bash"
vorl=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2> /dev/null || true; rm -rf "$data"' EXIT
failure_title="Vorl: cannot start"

# refuses REASON COMMAND...
refuses() {
    local reason=$1 said
    shift
    if said=$("$@" 2>&1) || [[ $said != "vorl: "*"$reason"* || $said == *$'\n'* ]]; then
        echo "expected one line about '$reason' from: $*"$'\n'"but got: $said" >&2
        exit 1
    fi
}

# failure_box: the id of the message box, if it is up. xdotool does not read its name.
failure_box() {
    xwininfo -root -tree | awk -v name="\"$failure_title\":" 'index($0, name) { print $1 }'
}

# await_box: waits for the box, as $box, while $game runs.
await_box() {
    until box=$(failure_box) && [[ -n $box ]]; do
        kill -0 "$game" 2> /dev/null || fail "no box told that '$reason'"
        sleep 0.2
    done
}

# fails_to_start REASON COMMAND...: one line without a display. With one, a box too, which the
# program waits on, and the same line and status once the box is closed.
fails_to_start() {
    local reason=$1 status=0
    shift
    refuses "$reason" env DISPLAY= WAYLAND_DISPLAY= "$@"
    [[ -z $(failure_box) ]]

    # Standard error is a pipe: a file would be as full as the disk.
    ("$@" 2>&1 | cat > "$data/said") &
    local game=$!
    await_box
    sleep 0.5
    kill -0 "$game" || { echo "the program did not wait for the box of '$reason'" >&2; exit 1; }
    xdotool windowfocus --sync "$box" key Return
    wait "$game" || status=$?
    [[ $status == 1 && -z $(failure_box) ]] || {
        echo "closing the box of '$reason' left status $status" >&2
        exit 1
    }
    [[ $(cat "$data/said") == "vorl: "*"$reason"* && $(wc -l < "$data/said") == 1 ]] || {
        echo "with a box for '$reason', said: $(cat "$data/said")" >&2
        exit 1
    }
}

# long_path LENGTH: a data folder of LENGTH characters that cannot be made is named in full on standard
# error, and in a box that fits a screen 1024 pixels wide, with its button on the screen.
long_path() {
    local length=$1 path=/proc/vorl x y width height
    while ((${#path} < length)); do path+=/folder; done
    path=${path:0:length}
    reason="a path of $length characters"
    ("$vorl" --data-dir "$path" 2>&1 | cat > "$data/said") &
    local game=$!
    await_box
    read -r x y width height < <(xwininfo -id "$box" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
    local screen_width screen_height
    read -r screen_width screen_height < <(xwininfo -root | awk '
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print w, h }')
    ((width <= 1024 && height <= 768 && x >= 0 && y >= 0 && x + width <= screen_width &&
        y + height <= screen_height)) ||
        fail "the box of $reason is ${width}x$height at $x,$y"
    xdotool windowfocus --sync "$box" key Return
    wait "$game" || true
    [[ $(head -c 200 "$data/said") == "vorl: cannot create the data folder ${path:0:160}"* &&
        $(cat "$data/said") == *"$path"* && $(wc -l < "$data/said") == 1 ]] ||
        fail "with a box for $reason, said: $(head -c 300 "$data/said")"
}

refuses --nonsense "$vorl" --nonsense
long_path 400
long_path 5000
refuses "no display" env SDL_VIDEODRIVER=x11 DISPLAY= "$vorl" --data-dir "$data"
fails_to_start "9:21" "$vorl" --size 854x480
fails_to_start "cannot create the data folder /proc/vorl" "$vorl" --data-dir /proc/vorl
mkdir "$data/folder" "$data/folder/preferences.db"
fails_to_start "is a folder" "$vorl" --data-dir "$data/folder"
mkdir "$data/full"
# shellcheck disable=SC2016 # the inner shell expands them
fails_to_start "File too large" bash -c 'trap "" XFSZ; ulimit -f 0; exec "$0" "$@"' \
    "$vorl" --data-dir "$data/full"
# Nothing is left that would pass for a damaged save once there is room again.
[[ ! -e $data/full/preferences.db ]]

# A terminate does not wait for the player.
reason="a terminate"
"$vorl" --data-dir /proc/vorl 2> /dev/null &
game=$!
await_box
kill -TERM "$game"
status=0
# Were the box to hold up a terminate, the test's time-out would end this wait.
echo "waiting for a terminate to end the game with its box up" >&2
wait "$game" || status=$?
[[ $status != 0 && -z $(failure_box) ]]

"$vorl" --data-dir "$data" &
game=$!
await_window "$game" > /dev/null
fails_to_start "another game is already using the data folder $data" "$vorl" --data-dir "$data"

kill -TERM "$game"
wait "$game"
