#!/usr/bin/env bash
# vorl_log.sh VORL: the log that a launch writes in the data folder keeps each line's level, so that
# a failure (a damaged save) and a refusal (a tunable out of its range) stand out among the trace,
# and a launch with nothing wrong writes neither. The game runs without a display or a sound device.
set -euo pipefail
vorl=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2> /dev/null || true; rm -rf "$data"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

# launch FOLDER: runs the game on FOLDER until the remote values have been fetched, which is after
# the first frame, then ends it.
launch() {
    local log=$1/vorl.log game
    # No box may come up on a display of the one who runs the tests.
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        "$vorl" --data-dir "$1" 2> /dev/null &
    game=$!
    for _ in {1..240}; do
        grep -qs "at Configuration.FetchDataAsync$" "$log" &&
            grep -qs "Remote data loaded" "$log" && break
        kill -0 "$game" 2> /dev/null || fail "the game stopped: $(cat "$log")"
        sleep 0.25
    done
    kill -TERM "$game"
    wait "$game" || true
}

mkdir "$data/clean" "$data/damaged"
launch "$data/clean"
# Without a sound device the game says so, and plays on.
if grep -v '^error: no sound device' "$data/clean/vorl.log" | grep -E '^(error|warning):'; then
    fail "a launch with nothing wrong wrote the failure or refusal above"
fi

printf 'not a database' > "$data/damaged/preferences.db"
echo '{"AdsInterstitialDelay": -3}' > "$data/damaged/remote.json"
launch "$data/damaged"
expect() {
    grep -qx -- "$1" "$data/damaged/vorl.log" ||
        fail "vorl.log has no line '$1'; it holds:"$'\n'"$(cat "$data/damaged/vorl.log")"
}
expect 'error: preferences.db could not be read, so the game starts afresh\. .*'
expect 'warning: Configuration: -3 is not a fitting number, which takes a whole number .*'
expect 'First frame shown'
