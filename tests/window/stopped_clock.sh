#!/usr/bin/env bash
# stopped_clock.sh VORL: the chest reads the clock for what it shows and for what a tap takes. The
# game is stopped, as a sleeping laptop stops it, with the paid chest on the screen, for longer than
# the chest's cooldown; a click as it wakes opens the free chest that the clock has earned, and
# takes no coins.
set -euo pipefail
# shellcheck source=tests/window/common.bash
source "$(dirname "$(readlink -f "$0")")/common.bash"
vorl=$1
data=$(mktemp -d)
trap 'jobs -p | xargs -r kill -CONT 2> /dev/null || true; jobs -p | xargs -r kill 2> /dev/null || true; rm -rf "$data"' EXIT
key=0123456789abcdef0123456789abcdef
cooldown=45

# encipher TEXT: as the game enciphers its timers.
encipher() {
    printf '%s' "$1" |
        openssl enc -aes-256-ecb -K "$(printf '%s' "$key" | od -An -v -tx1 | tr -d ' \n')" -base64 -A
}

# saved KEY: a preference, once the game has quit.
saved() {
    sqlite3 "$data/preferences.db" "SELECT value FROM preferences WHERE key = '$1'"
}

# click X Y, in the window's pixels.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

printf '{"ads": "none", "cipherKey": "%s"}' "$key" > "$data/settings.json"
printf '{"ChestCooldown": %d, "RouletteContent": "1:1 1:1 1:1 1:1 1:1 1:1 1:1 1:1",
 "RouletteBoxChanceMoney": 0}' "$cooldown" > "$data/remote.json"
# A player past the tutorial whose free chest was opened just now.
opened=$(date +%s)
sqlite3 "$data/preferences.db" "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);
    INSERT INTO preferences VALUES ('vorl.ktst', 13), ('vorl.kcc', 450), ('vorl.kfs', 0),
        ('vorl.krpct', 1), ('vorl.kpsh', 1),
        ('$(encipher kdtsvorl.kfs)', '$(encipher "$opened")');"

"$vorl" --data-dir "$data" &
game=$!
window=$(await_window "$game")
until_logged "$data/vorl.log" "ProcessAfterGamePopup" click 240 500
# The hub's chest button; the chest asks for coins until the wait is over.
sleep 1.5
click 120 734
sleep 2
stopped=$(date +%s)
((stopped + 5 < opened + cooldown)) || fail "reaching the chest took $((stopped - opened)) s of its $cooldown"
kill -STOP "$game"
sleep $((opened + cooldown - stopped + 2))
kill -CONT "$game"
click 240 628
# Whatever the first click did, a second one opens no other chest.
sleep 1
click 240 628
until_logged "$data/vorl.log" "played_roulette" true
sleep 8
kill -TERM "$game"
wait "$game"

coins=$(saved vorl.kcc) shields=$(saved vorl.kpsh)
[[ $coins == 450 ]] || fail "the chest took $((450 - coins)) coins when the clock had made it free"
[[ $shields == 2 ]] || fail "the chest gave $((shields - 1)) shields, where one was due"
