#!/usr/bin/env bash
# start_up.sh VORL: on a display of its own, the real program starts, refuses a second game and quits
# cleanly. What keeps it from starting gives one line and a failing status.
set -euo pipefail
vorl=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2> /dev/null || true; rm -rf "$data"' EXIT

# refuses REASON COMMAND...
refuses() {
    local reason=$1 said
    shift
    if said=$(timeout 20 "$@" 2>&1) || [[ $said != "vorl: "*"$reason"* || $said == *$'\n'* ]]; then
        echo "expected one line about '$reason' from: $*"$'\n'"but got: $said" >&2
        exit 1
    fi
}

refuses --nonsense "$vorl" --nonsense
refuses "9:21" "$vorl" --size 854x480
refuses /proc/vorl "$vorl" --data-dir /proc/vorl
refuses "no display" env SDL_VIDEODRIVER=x11 DISPLAY= "$vorl" --data-dir "$data"

"$vorl" --data-dir "$data" &
game=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Vorl$' > /dev/null
refuses "$data" "$vorl" --data-dir "$data"

kill -TERM "$game"
wait "$game"
