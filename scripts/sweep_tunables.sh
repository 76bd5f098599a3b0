#!/usr/bin/env bash
# sweep_tunables.sh [short|whole] [KEY...]: plays the game with tunables at and past the edges of
# their ranges: -1, 0, huge, the largest int, a text, an empty and a garbled list. Each game visits
# the hub, the roulette and the shops, wins a stage, climbs the arcade and takes random input; a
# fault, a crash, a hang, a negative balance or a dead end fails it.
# Each key is also tried at the low and the high edge of its own range, and each list with 10^4 and
# 10^6 entries. The whole form sets each tunable in turn to each value; the short one sets all of
# them at once, once for each value. Both also try each group of tunables that clash. A game that
# takes more than BEYOND seconds (2) of processor time longer than the same game with defaults fails
# too: processor time, so that games running side by side do not slow it. BEYOND empty times
# nothing, as in the tests, where the sanitizers and a busy machine make any time a guess.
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
# Lists this long, of an entry that fits.
lengths=(10000 1000000)
beyond=${BEYOND-2}
# Tunables that each fit, but not together: a minimum above its maximum, lists of unlike lengths.
clashes=(
    '"RouletteMoneyBoxMin": 1000, "RouletteMoneyBoxMax": 0'
    '"LavaSpeedInit": 2, "LavaSpeedMax": 0'
    '"SnakesCountMin": "10", "SnakesCountMax": "0"'
    '"SnakesCountMin": "1 3", "SnakesCountMax": "9 2"'
    '"SnakeCyclesMin": "1 10", "SnakeCyclesMax": "1"'
    '"SnakeOffsetMin": "10", "SnakeOffsetMax": "1"'
    '"MonkeysCountMin": "10", "MonkeysCountMax": "0 1"'
    '"LocalOfferTimeLimits": "60 60", "LocalOfferCoins": "1 2 3", "LocalOfferSpins": "1"'
)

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

# children_ms FILE: the processor time, in milliseconds, that this shell's finished children have
# taken. The shell must say it itself: a subshell would count only its own.
children_ms() {
    local user system
    times > "$1"
    { read -r && read -r user system; } < "$1"
    echo $(($(seconds_ms "$user") + $(seconds_ms "$system")))
}

# seconds_ms 1m2.345s
seconds_ms() {
    [[ $1 =~ ^([0-9]+)m([0-9]+)\.([0-9]{3})s$ ]] || return 1
    echo $(((10#${BASH_REMATCH[1]} * 60 + 10#${BASH_REMATCH[2]}) * 1000 + 10#${BASH_REMATCH[3]}))
}

# sweep "NAME<tab>JSON_MEMBERS": plays once with remote.json holding those members. "@N ENTRY@"
# stands for a list of N such entries, which would not fit on a command line.
sweep() {
    local name=${1%%$'\t'*} members=${1#*$'\t'} folder output status said refused kept took
    folder=$(mktemp -d)
    if [[ $members =~ @([0-9]+)\ ([^@]*)@ ]]; then
        printf '{%s}\n' "${members/"${BASH_REMATCH[0]}"/$(yes "${BASH_REMATCH[2]}" |
            head -n "${BASH_REMATCH[1]}" | paste -sd ' ')}" > "$folder/remote.json"
    else
        printf '{%s}\n' "$members" > "$folder/remote.json"
    fi
    local start
    children_ms "$folder/times" > "$folder/start"
    start=$(< "$folder/start")
    timeout "$limit" "$playtest" --data-dir "$folder" - <<< "$play" > "$folder/output" 2>&1
    status=$?
    children_ms "$folder/times" > "$folder/end"
    took=$(($(< "$folder/end") - start))
    output=$(< "$folder/output")
    rm -rf "$folder"
    if ((status != 0)); then
        ((status == 124)) && output+=$'\n'"it hung: no end after $limit s"
        printf 'FAILED %s (status %s)\n{%s}\n%s\n' "$name" "$status" "$members" "$output"
        return 1
    fi
    if [[ -n ${baseline:-} && -n $beyond ]] && ((took > baseline + beyond * 1000)); then
        printf 'FAILED %s: it took %s ms, more than %s s beyond the %s ms of the defaults\n{%s}\n' \
            "$name" "$took" "$beyond" "$baseline" "$members"
        return 1
    fi
    # What the game said of remote.json at the start, and which keys it kept.
    said=$(grep 'remote.json: ' <<< "$output" | sed 's/^.*remote.json: //')
    refused=$({
        sed -n 's/.* for "\([^"]*\)", which.*/\1/p' <<< "$said"
        sed -n 's/.*Using the defaults of \(.*\)\./\1/p' <<< "$said" | sed 's/, /\n/g'
    } | sort)
    kept=$(grep -o '"[A-Za-z0-9]*":' <<< "$members" | tr -d '":' | sort | comm -23 - <(echo "$refused"))
    kept=${kept//$'\n'/ }
    printf 'ok %s: %s ms, %s refused, kept: %s\n' "$name" "$took" "$(grep -c . <<< "$refused")" \
        "${kept:-nothing}"
    # A single key's refusal is worth reading in full.
    (($(grep -c . <<< "$said") > 3)) || printf '    %s\n' "$said"
}
export -f sweep children_ms seconds_ms
export play playtest limit beyond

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
        # What a list takes is said as entries between blanks or colons.
        [[ ${fields[1]} == *between* || ${fields[1]} == *entries* ]] || continue
        for length in "${lengths[@]}"; do
            printf '%s=%s entries\t"%s": "@%s %s@"\n' "$key" "$length" "$key" "$length" \
                "${fields[2]%% *}"
        done
    done < <(echo tunables | "$playtest" -)
    local clash first
    for clash in "${clashes[@]}"; do
        first=$(grep -o '^"[A-Za-z]*"' <<< "$clash" | tr -d '"')
        [[ $form == short || $wanted == "  " || $wanted == *" $first "* ]] || continue
        printf 'clash=%s\t%s\n' "$first" "$clash"
    done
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
# The same game with the defaults, alone, for the others to be timed against.
baseline=$(sweep $'defaults\t' | tee /dev/stderr | sed -n 's/^ok defaults: \([0-9]*\) ms.*/\1/p')
[[ -n $baseline ]] || exit 1
export baseline
# shellcheck disable=SC2016 # The inner shell expands it.
cases "$@" | xargs -d '\n' -n 1 -P "${JOBS:-4}" bash -c 'sweep "$1"' sweep | grep -v '^ *$' | tee "$log"
failed=$(grep -c '^FAILED' "$log")
played=$(grep -c '^\(ok\|FAILED\) ' "$log")
rm -f "$log"
echo "$played games, $failed failed"
((failed == 0 && played > 0))
