#!/usr/bin/env bash
# install.sh VORL: the build that holds VORL installs to a prefix of its own as it would to ~/.local.
# Nothing installed lies where the saves go, nor any stamp of the build, and the installed game finds
# its assets, shows its title and starts a stage. A record of an earlier install by another user, such
# as root, does not stop it. Each install is removed whole by the uninstaller that it holds, which keeps
# the saves, and leaves another install from the same build whole.
set -euo pipefail
# shellcheck source=tests/window/common.bash
source "$(dirname "$(readlink -f "$0")")/common.bash"
build=$(dirname "$(dirname "$(readlink -f "$1")")")
source=$(dirname "$(dirname "$(dirname "$(readlink -f "$0")")")")
prefix=$(mktemp -d)
other=$(mktemp -d)
# The install runs from a copy of the build's install script whose record, install_manifest.txt,
# goes to a folder of its own: the build's own record is neither read nor written.
records=$(mktemp -d)
restore() {
    jobs -p | xargs -r kill 2> /dev/null || true
    rm -rf "$prefix" "$other" "$records"
}
trap restore EXIT

record=$records/install_manifest.txt
script=$records/cmake_install.cmake
sed -e "s|\"$build/install_manifest.txt\"|\"$record\"|" \
    -e "s|\"$build/\${CMAKE_INSTALL_MANIFEST}\"|\"$record\"|" "$build/cmake_install.cmake" > "$script"
(($(grep -c "\"$record\"" "$script") == 2)) ||
    fail "$build/cmake_install.cmake no longer clears and writes its record as expected"
build_record() {
    stat -c '%s %Y %U %a' "$build/install_manifest.txt" 2> /dev/null || echo none
}
before=$(build_record)

# stage_for_nobody: copies the install scripts, and what they install from the build and the sources,
# to the same places under $records/stage, and points them there, as $script.
stage_for_nobody() {
    local stage=$records/stage file
    while IFS= read -r file; do
        mkdir -p "$stage$(dirname "$build/$file")"
        sed -e "s|\"$build/|\"$stage$build/|g" -e "s|\"$source/|\"$stage$source/|g" \
            "$([[ $file == ./cmake_install.cmake ]] && echo "$script" || echo "$build/$file")" \
            > "$stage$build/$file"
    done < <(cd "$build" && find . -name cmake_install.cmake)
    script=$stage$build/cmake_install.cmake
    grep -oh 'FILES "[^"]*"' "$script" | sed 's/^FILES "//; s/"$//; s|/$||' | while IFS= read -r file; do
        [[ $file == "$stage"/* ]] || continue
        mkdir -p "$(dirname "$file")"
        cp -a "${file#"$stage"}" "$file"
    done
}

# The earlier record is one that the installing user may not write, in a folder where they may.
echo "$prefix/bin/vorl" > "$record"
if ((EUID == 0)); then
    # Root installs as another user, nobody, who may not read a build inside a folder of mode 700,
    # so what the install reads is staged where nobody may.
    stage_for_nobody
    chown nobody: "$prefix" "$other" "$records"
    as_installer=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
else
    chmod a-w "$record"
    as_installer=()
fi
"${as_installer[@]}" cmake -DCMAKE_INSTALL_PREFIX="$prefix" -P "$script" > /dev/null
grep -qx "$prefix/share/applications/vorl.desktop" "$record" || fail "the install left no record"
[[ $(build_record) == "$before" ]] || fail "the install touched $build/install_manifest.txt"

for file in bin/vorl share/games/vorl/atlas.bin share/applications/vorl.desktop \
    share/icons/hicolor/256x256/apps/vorl.png share/doc/vorl/copyright.xfonts-wqy \
    share/doc/vorl/copyright.xfonts-baekmuk share/doc/vorl/copyright.fonts-noto-cjk; do
    [[ -s $prefix/$file ]] || fail "$file was not installed"
done
# With the prefix ~/.local, that is the save folder.
saves=$prefix/share/vorl
[[ ! -e $saves ]] || fail "installed into the save folder: $(find "$saves")"
stamps=$(find "$prefix" -name '*.stamp')
[[ -z $stamps ]] || fail "installed the build's stamps: $stamps"

XDG_DATA_HOME=$prefix/share "$prefix/bin/vorl" &
game=$!
window=$(await_window "$game")
until_logged "$saves/vorl.log" "First frame shown" true
until_logged "$saves/vorl.log" "GenerateStage" xdotool mousemove --window "$window" 240 500 click 1
kill -TERM "$game"
wait "$game"

# installs PREFIX: each file that the install in PREFIX lists is there.
installs() {
    local file
    while IFS= read -r file; do
        [[ -f $file ]] || return 1
    done < "$1/share/games/vorl/installed.txt"
}
"${as_installer[@]}" cmake -DCMAKE_INSTALL_PREFIX="$other" -P "$script" > /dev/null
{ installs "$prefix" && installs "$other"; } || fail "an install does not hold all that its record lists"
"${as_installer[@]}" cmake -P "$prefix/share/games/vorl/uninstall.cmake" > /dev/null
left=$(find "$prefix" -type f -not -path "$saves/*")
[[ -z $left && ! -e $prefix/share/games/vorl ]] || fail "the uninstall left: $left"
[[ -s $saves/preferences.db ]] || fail "the uninstall did not keep the saves"
installs "$other" || fail "removing one install took files from another"
