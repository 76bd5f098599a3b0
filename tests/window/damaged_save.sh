#!/usr/bin/env bash
# damaged_save.sh VORL: a save that cannot be read is set aside, and the window says so before the
# game starts afresh. A terminate does not wait for the player to read it. However slow the machine,
# each step waits on what the program shows or does, not on a time.
set -euo pipefail
# shellcheck source=tests/window/common.bash
source "$(dirname "$(readlink -f "$0")")/common.bash"
vorl=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2> /dev/null || true; rm -rf "$data"' EXIT

# warning_box: the id of the message box, if it is up. xdotool does not read its name.
warning_box() {
    xwininfo -root -tree | awk '/"Vorl: your progress"/ { print $1 }'
}

# start_damaged CONTENT: starts the game on a save that holds it, as $game, and waits for its box, as
# $warning.
start_damaged() {
    printf '%s' "$1" > "$data/preferences.db"
    "$vorl" --data-dir "$data" 2> /dev/null &
    game=$!
    until warning=$(warning_box) && [[ -n $warning ]]; do
        kill -0 "$game" 2> /dev/null || fail "no message box told of the damaged save"
        sleep 0.2
    done
}

start_damaged 'not a database'
xdotool windowfocus --sync "$warning" key Return
# Once the player has read it, the game goes on.
until [[ -z $(warning_box) ]]; do
    kill -0 "$game" 2> /dev/null || fail "the game ended with the message box"
    sleep 0.2
done
until_logged "$data/vorl.log" "First frame shown" true
kill -0 "$game"
[[ $(cat "$data/preferences.db.unreadable") == "not a database" ]]

kill -TERM "$game"
wait "$game"

# An empty file is no new save either.
rm "$data/preferences.db"*
start_damaged ''
kill -TERM "$game"
# Were the box to hold up a terminate, the test's time-out would end this wait.
echo "waiting for a terminate to end the game with its box up" >&2
wait "$game"
[[ -z $(warning_box) ]] || { echo "the box outlived the game" >&2; exit 1; }
