#!/usr/bin/env bash
# full_screen.sh VORL: --fullscreen shows the whole picture in the middle of the display, both on a
# bare display, where no window manager grows the window, and under one. VORL_SCREENSHOTS=DIR keeps
# what the display showed.
set -euo pipefail
vorl=$1
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2> /dev/null || true; rm -rf "$work"' EXIT

# A display of its own, whose screen can be read from a file.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -fbdir "$work" 3> "$work/display" 2> /dev/null &
for _ in {1..100}; do
    [[ -s $work/display ]] && break
    sleep 0.1
done
DISPLAY=:$(< "$work/display")
export DISPLAY

# The 480x854 picture, letterboxed on 1280x1024, spans these columns.
left=352 right=928

# shows_whole NAME
shows_whole() {
    local name=$1 lit=dark
    "$vorl" --fullscreen --data-dir "$work/$name" &
    local game=$!
    timeout 20 xdotool search --sync --onlyvisible --name '^Vorl$' > /dev/null
    for _ in {1..40}; do
        lit=$("$here/screen.py" "$work/Xvfb_screen0")
        [[ $lit == "$left "*" $right "* ]] && break
        sleep 0.5
    done
    [[ -z ${VORL_SCREENSHOTS:-} ]] || "$here/screen.py" "$work/Xvfb_screen0" "$VORL_SCREENSHOTS/$name.png" > /dev/null
    kill -TERM "$game"
    wait "$game"
    if [[ $lit != "$left "*" $right "* ]]; then
        echo "$name: the picture should span columns $left to $right, but what is lit is: $lit" >&2
        exit 1
    fi
}

shows_whole bare

openbox > /dev/null 2>&1 &
for _ in {1..100}; do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; then
        shows_whole managed
        exit
    fi
    sleep 0.1
done
echo "openbox did not start" >&2
exit 1
