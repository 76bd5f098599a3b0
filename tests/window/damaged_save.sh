#!/usr/bin/env bash
# damaged_save.sh VORL: a save that cannot be read is set aside, and the window says so before the
# game starts afresh. A terminate does not wait for the player to read it.
set -euo pipefail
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
    for _ in {1..100}; do
        warning=$(warning_box)
        [[ -n $warning ]] && break
        sleep 0.2
    done
    [[ -n $warning ]] || { echo "no message box told of the damaged save" >&2; exit 1; }
}

start_damaged 'not a database'
xdotool windowfocus --sync "$warning" key Return
# Once the player has read it, the game goes on.
for _ in {1..100}; do
    [[ -z $(warning_box) ]] && break
    sleep 0.2
done
[[ -z $(warning_box) ]] || { echo "the message box did not close" >&2; exit 1; }
grep -q "First frame shown" "$data/vorl.log"
kill -0 "$game"
[[ $(cat "$data/preferences.db.unreadable") == "not a database" ]]

kill -TERM "$game"
wait "$game"

# An empty file is no new save either.
rm "$data/preferences.db"*
start_damaged ''
kill -TERM "$game"
timeout 2 tail --pid "$game" -f /dev/null || { echo "the box held up a terminate" >&2; exit 1; }
wait "$game"
[[ -z $(warning_box) ]] || { echo "the box outlived the game" >&2; exit 1; }
