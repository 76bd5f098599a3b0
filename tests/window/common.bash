# shellcheck shell=bash
# What the window tests share. Source it after `set -euo pipefail`.

fail() {
    echo "$*" >&2
    exit 1
}

# until_logged LOG PATTERN COMMAND...: repeats the command, for a minute at most, until LOG holds the
# pattern.
until_logged() {
    local log=$1 pattern=$2
    shift 2
    for _ in {1..120}; do
        grep -qs "$pattern" "$log" && return
        "$@"
        sleep 0.5
    done
    fail "never saw '$pattern' in $log"
}
