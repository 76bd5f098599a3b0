# shellcheck shell=bash
# What the window tests share. Source it after `set -euo pipefail`.

fail() {
    echo "$*" >&2
    exit 1
}

# until_logged LOG PATTERN COMMAND...: repeats the command until LOG holds the pattern, however long
# that takes, while the game, $game, runs.
until_logged() {
    local log=$1 pattern=$2
    shift 2
    until grep -qs "$pattern" "$log"; do
        kill -0 "$game" 2> /dev/null || fail "the game ended before '$pattern' was in $log"
        "$@"
        sleep 0.5
    done
}

# await_window GAME: waits for the game's window to show, however slow the machine, and prints its id.
# Fails when the game ends first.
await_window() {
    until xdotool search --onlyvisible --name '^Vorl$' 2> /dev/null; do
        kill -0 "$1" 2> /dev/null || fail "the game ended before its window showed"
        sleep 0.1
    done
}
