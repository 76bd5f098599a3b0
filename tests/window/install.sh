#!/usr/bin/env bash
# install.sh VORL: the build that holds VORL installs to a prefix of its own as it would to ~/.local.
# Nothing installed lies where the saves go, nor any stamp of the build, and the installed game finds
# its assets, shows its title and starts a stage.
set -euo pipefail
build=$(dirname "$(dirname "$(readlink -f "$1")")")
prefix=$(mktemp -d)
manifest=$build/install_manifest.txt
# Installing records what it installed in the build; a real install's record is kept.
[[ ! -e $manifest ]] || cp -p "$manifest" "$prefix.manifest"
restore() {
    jobs -p | xargs -r kill 2> /dev/null || true
    if [[ -e $prefix.manifest ]]; then mv "$prefix.manifest" "$manifest"; else rm -f "$manifest"; fi
    rm -rf "$prefix"
}
trap restore EXIT

fail() {
    echo "$*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" > /dev/null
for file in bin/vorl share/games/vorl/atlas.bin share/applications/vorl.desktop \
    share/icons/hicolor/256x256/apps/vorl.png share/doc/vorl/copyright.xfonts-wqy \
    share/doc/vorl/copyright.xfonts-baekmuk; do
    [[ -s $prefix/$file ]] || fail "$file was not installed"
done
# With the prefix ~/.local, that is the save folder.
saves=$prefix/share/vorl
[[ ! -e $saves ]] || fail "installed into the save folder: $(find "$saves")"
stamps=$(find "$prefix" -name '*.stamp')
[[ -z $stamps ]] || fail "installed the build's stamps: $stamps"

# until_logged PATTERN COMMAND...: repeats the command until the game has logged the pattern.
until_logged() {
    local pattern=$1
    shift
    for _ in {1..120}; do
        grep -qs "$pattern" "$saves/vorl.log" && return
        "$@"
        sleep 0.5
    done
    fail "never saw '$pattern' in $saves/vorl.log"
}

XDG_DATA_HOME=$prefix/share "$prefix/bin/vorl" &
game=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vorl$')
until_logged "First frame shown" true
until_logged "GenerateStage" xdotool mousemove --window "$window" 240 500 click 1
kill -TERM "$game"
wait "$game"
