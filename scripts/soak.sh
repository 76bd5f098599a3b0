#!/usr/bin/env bash
# soak.sh [FIRST_SEED [LAST_SEED [INPUTS]]]: sets playtest's monkey on a fresh install and on a rich
# save, once for each seed. The seed also picks the stand-ins' modes, the screen and the frame rate.
# BUILD names the build folder, and JOBS how many games run at once.
set -uo pipefail
cd "$(dirname "$(readlink -f "$0")")/.." || exit

first=${1:-1} last=${2:-20} inputs=${3:-5000}
playtest=${BUILD:-build/sanitize}/bin/playtest

# pick NUMBER CHOICE...
pick() {
    shift $((1 + $1 % ($# - 1)))
    echo "$1"
}

# soak SEED fresh|rich
soak() {
    local seed=$1 save=$2 script output flags
    script="setting ads $(pick "$seed" quiet placeholder none failing)
setting store $(pick "$seed" sandbox none failing)
setting gameServices $(pick $((seed / 4)) local failing)
remote RateViaUrl $(pick $((seed / 3)) true false)
remote UpgradeForAds $(pick $((seed / 5)) true false)"
    [[ $save == fresh ]] || script+=$'\ninclude tests/playthroughs/saves/rich.txt'
    script+=$'\n'"monkey $inputs Hub Shop Stage Arcade"
    flags=(--seed "$seed" --size "$(pick $((seed / 2)) 480x854 480x640 360x840)"
           --fps "$(pick "$seed" 30 60 30 20 30 144 30)")

    if output=$("$playtest" "${flags[@]}" - <<< "$script" 2>&1); then
        echo "ok $save $seed $(tail -n 1 <<< "$output")"
    else
        printf "FAILED %s %s\n%s\nTo repeat it:\n%s - << EOF\n%s\nEOF\n" \
            "$save" "$seed" "$output" "$playtest ${flags[*]}" "$script"
        return 1
    fi
}

export -f pick soak
export inputs playtest
for seed in $(seq "$first" "$last"); do printf '%s\n' "$seed fresh" "$seed rich"; done |
    xargs -L 1 -P "${JOBS:-$(nproc)}" bash -c 'soak "$@"' soak
