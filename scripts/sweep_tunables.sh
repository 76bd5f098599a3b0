#!/usr/bin/env bash
# sweep_tunables.sh [short|whole] [KEY...]: plays the game with tunables at and past the edges of
# their ranges: -1, 0, huge, the largest int, a text, an empty and a garbled list. Each game visits
# the hub, the roulette and the shops, wins a stage, climbs the arcade and takes random input; a
# fault, a crash, a hang, a negative balance or a dead end fails it.
# Each key is also tried at the low and the high edge of its own range. The whole form sets each
# tunable in turn to each value; the short one sets all of them at once, once for each value.
# PLAYTEST names the program, JOBS how many games run at once, and a list of keys narrows the
# whole form to those.
set -uo pipefail
cd "$(dirname "$(readlink -f "$0")")/.." || exit

form=${1:-whole}
(($#)) && shift
playtest=${PLAYTEST:-build/bin/playtest}
# A game that takes longer than this has hung.
limit=${LIMIT:-120}
edges=(-1 0 1000000000 2147483647 '"text"' '""' '"1 x  -2:"')

play="set vorl.ktst 13
set vorl.kcc 5000
tap MainMenuController/BtnPlay
tap BtnRoulette
wait 6
back
wait 1
tap BtnShop
tap BtnMasks
tap BtnPowerups
monkey 80
stage 0
solve
until StageResultsController
arcade
bot 30
monkey ${INPUTS:-400}"

# sweep "NAME<tab>JSON_MEMBERS": plays once with remote.json holding those members.
sweep() {
    local name=${1%%$'\t'*} members=${1#*$'\t'} folder output status said refused kept
    folder=$(mktemp -d)
    printf '{%s}\n' "$members" > "$folder/remote.json"
    output=$(timeout "$limit" "$playtest" --data-dir "$folder" - <<< "$play" 2>&1)
    status=$?
    rm -rf "$folder"
    if ((status != 0)); then
        ((status == 124)) && output+=$'\n'"it hung: no end after $limit s"
        printf 'FAILED %s (status %s)\n{%s}\n%s\n' "$name" "$status" "$members" "$output"
        return 1
    fi
    # What the game said of remote.json at the start, and which keys it kept.
    said=$(grep 'remote.json: ' <<< "$output" | sed 's/^.*remote.json: //')
    refused=$(sed -n 's/.* for "\([^"]*\)", which.*/\1/p' <<< "$said" | sort)
    kept=$(grep -o '"[A-Za-z0-9]*":' <<< "$members" | tr -d '":' | sort | comm -23 - <(echo "$refused"))
    kept=${kept//$'\n'/ }
    printf 'ok %s: %s refused, kept: %s\n' "$name" "$(grep -c . <<< "$refused")" "${kept:-nothing}"
    # A single key's refusal is worth reading in full.
    (($(grep -c . <<< "$said") > 3)) || printf '    %s\n' "$said"
}
export -f sweep
export play playtest limit

# Each case on a line: its name, a tab, and the members of remote.json. Besides the values above,
# each key is also tried at the low and the high edge of its own range.
cases() {
    local fields key edge names wanted=" $* " low=() high=()
    while IFS=$'\t' read -r -a fields; do
        key=${fields[0]}
        if [[ $form == short ]]; then
            ((${#fields[@]} > 2)) && low+=("\"$key\": \"${fields[2]}\"") high+=("\"$key\": \"${fields[3]}\"")
            continue
        fi
        [[ $wanted == "  " || $wanted == *" $key "* ]] || continue
        for edge in "${edges[@]}"; do printf '%s=%s\t"%s": %s\n' "$key" "$edge" "$key" "$edge"; done
        for edge in "${fields[@]:2}"; do
            printf '%s="%s"\t"%s": "%s"\n' "$key" "$edge" "$key" "$edge"
        done
    done < <(echo tunables | "$playtest" -)
    [[ $form == short ]] || return
    local keys
    keys=$(echo tunables | "$playtest" - | cut -f 1)
    mapfile -t names <<< "$keys"
    for edge in "${edges[@]}"; do
        printf 'all=%s\t' "$edge"
        printf '"%s": '"$edge"'\n' "${names[@]}" | paste -sd ,
    done
    printf 'all=low\t%s\n' "$(printf '%s\n' "${low[@]}" | paste -sd ,)"
    printf 'all=high\t%s\n' "$(printf '%s\n' "${high[@]}" | paste -sd ,)"
}

[[ $form == short || $form == whole ]] || {
    echo "sweep_tunables.sh: the form is short or whole, not '$form'" >&2
    exit 2
}
log=$(mktemp)
# shellcheck disable=SC2016 # The inner shell expands it.
cases "$@" | xargs -d '\n' -n 1 -P "${JOBS:-4}" bash -c 'sweep "$1"' sweep | grep -v '^ *$' | tee "$log"
failed=$(grep -c '^FAILED' "$log")
played=$(grep -c '^\(ok\|FAILED\) ' "$log")
rm -f "$log"
echo "$played games, $failed failed"
((failed == 0 && played > 0))
