#!/usr/bin/env bash
# full_screen.sh VORL: --fullscreen shows the whole picture in the middle of the display, both on a
# bare display, where no window manager grows the window, and under one. VORL_SCREENSHOTS=DIR keeps
# what the display showed.
# However slow the machine, each step waits on what the display shows, not on a time.
set -euo pipefail
vorl=$1
here=$(dirname "$(readlink -f "$0")")
# shellcheck source=tests/window/common.bash
source "$here/common.bash"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2> /dev/null || true; rm -rf "$work"' EXIT

# A display of its own, whose screen can be read from a file. It names itself once it is ready.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -fbdir "$work" 3> "$work/display" 2> /dev/null &
read -r display < "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$display

# The 480x854 picture, letterboxed on 1280x1024, spans these columns.
left=352 right=928

# shows_whole NAME: waits for the picture to span those columns. Each new sight is said, so that a
# picture that never spans them, which the test's time-out ends, is named.
shows_whole() {
    local name=$1 lit=dark seen=''
    "$vorl" --fullscreen --data-dir "$work/$name" &
    local game=$!
    await_window "$game" > /dev/null
    until [[ $lit == "$left "*" $right "* ]]; do
        kill -0 "$game" || fail "$name: the game ended; the picture should have spanned columns $left to $right"
        lit=$("$here/screen.py" "$work/Xvfb_screen0")
        [[ $lit == "$seen" ]] || echo "$name: lit is $lit, where columns $left to $right should be" >&2
        seen=$lit
        sleep 0.2
    done
    [[ -z ${VORL_SCREENSHOTS:-} ]] || "$here/screen.py" "$work/Xvfb_screen0" "$VORL_SCREENSHOTS/$name.png" > /dev/null
    kill -TERM "$game"
    wait "$game"
}

shows_whole bare

openbox > /dev/null 2>&1 &
manager=$!
until xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; do
    kill -0 "$manager" 2> /dev/null || fail "openbox did not start"
    sleep 0.1
done
shows_whole managed
