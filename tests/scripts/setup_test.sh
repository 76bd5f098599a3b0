#!/usr/bin/env bash
# setup_test.sh: what scripts/setup.sh decides for ./play and ./check, with stand-ins for the tools it
# runs. A build folder is configured again when the compiler cache or the linker has come since it was
# configured without it, and only then. The install's counter counts what apt downloads and what it
# sets up, upgrades among them, and never passes its total; a build's and the tests' counter comes from
# what ninja and ctest say, and what fails is still shown. Where there is no terminal, a command that
# says nothing still gets a line within 30 s.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
cd "$here/../.."
source scripts/setup.sh
work=$(mktemp -d)
trap 'kill $(jobs -p) 2> /dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

# stub FOLDER NAME [BODY]: a program that notes how it was called in $work/calls, then runs BODY.
stub() {
    mkdir -p "$1"
    printf '#!/bin/bash\necho "%s $*" >> %s/calls\n%s\n' "$2" "$work" "${3:-}" > "$1/$2"
    chmod +x "$1/$2"
}

# What a command shows on a terminal, one event a line: a status rewritten in place, or a line said.
on_terminal() {
    python3 -c 'import pty, sys; sys.exit(pty.spawn(sys.argv[1:]) >> 8)' "$@" < /dev/null |
        sed 's/\r$//; s/\r\x1b\[K/\n/g' | sed '/^$/d'
}

# configures FOLDER_HAS TOOLS_ON_PATH WHERE_CCACHE WHERE_MOLD: prints "configured" or "as it was", as
# `build` treats a folder that has build.ninja or not, with these tools on the path and where its
# CMakeCache.txt found them.
configures() {
    local folder=$work/build bin=$work/bin tool
    rm -rf "$folder" "$bin" "$work/calls"
    mkdir -p "$folder"
    [[ $1 == build.ninja ]] && touch "$folder/build.ninja"
    printf 'CCACHE:FILEPATH=%s\nMOLD:FILEPATH=%s\n' "$3" "$4" > "$folder/CMakeCache.txt"
    for tool in cmake ninja ${2//,/ }; do stub "$bin" "$tool"; done
    ln -s "$(command -v grep)" "$bin/grep"
    (PATH=$bin JOBS=3 build release "$folder" vorl)
    grep -qx "ninja -C $folder -j 3 vorl" "$work/calls" || fail "build did not run ninja: $(cat "$work/calls")"
    if grep -q '^cmake --preset release' "$work/calls"; then echo configured; else echo as it was; fi
}

while read -r has tools ccache mold expected; do
    found=$(configures "$has" "$tools" "$ccache" "$mold")
    [[ $found == "${expected//_/ }" ]] ||
        fail "a folder with $has, with $tools on the path, and ccache at $ccache, mold at $mold: $found"
done << 'EOF'
nothing      ccache,mold  /usr/bin/ccache        /usr/bin/mold        configured
build.ninja  ccache,mold  /usr/bin/ccache        /usr/bin/mold        as_it_was
build.ninja  ccache,mold  CCACHE-NOTFOUND        /usr/bin/mold        configured
build.ninja  ccache,mold  /usr/bin/ccache        MOLD-NOTFOUND        configured
build.ninja  mold         CCACHE-NOTFOUND        /usr/bin/mold        as_it_was
build.ninja  ccache       /usr/bin/ccache        MOLD-NOTFOUND        as_it_was
build.ninja  none         CCACHE-NOTFOUND        MOLD-NOTFOUND        as_it_was
EOF

# Where there is no terminal, a line at least every 30 s, though the command says nothing. It runs
# beside the rest.
showing "a quiet step" sleep 28 > "$work/quiet" &
quiet=$!

# An install of three new packages and two upgrades, one of the five already downloaded, after an
# update that fails on a dead source. It runs under `set -e`, as ./play does.
bin=$work/apt
stub "$bin" dpkg-query 'echo not-installed'
stub "$bin" sudo 'exec "$@"'
stub "$bin" apt-get "$(
    cat << 'END'
case " $* " in
    *" update "*) echo "Err:1 http://deb.debian.org/debian bookworm InRelease" && exit 100 ;;
    *" --print-uris "*) printf "'http://deb.debian.org/%s.deb' %s.deb 1 SHA256:0\n" perl-base{,} libssl3{,} git-man{,} git{,} ;;
    *" install "*) cat tests/scripts/apt_install.txt ;;
esac
END
)"
shown=$(PATH=$bin:$PATH on_terminal bash -c 'set -euo pipefail && source scripts/setup.sh && install_missing git sudo' 2>&1) ||
    fail "the install failed, and showed:"$'\n'"$shown"
expected="Installing git sudo
  reading the package lists
  working out what to install
  downloading 4 packages, 13.0 MB/14.9 MB
  working out what to install
  downloaded 1 of 4: perl-base (1610 kB)
  downloaded 2 of 4: libssl3 (2040 kB)
  downloaded 3 of 4: git-man (2053 kB)
  downloaded 4 of 4: git (7264 kB)
  unpacking and setting up 5 packages
  unpacked 1 of 5: perl-base
  set up 1 of 5: perl-base
  unpacked 2 of 5: sudo
  unpacked 3 of 5: libssl3:amd64
  unpacked 4 of 5: git-man
  unpacked 5 of 5: git
  set up 2 of 5: libssl3:amd64
  set up 3 of 5: sudo
  set up 4 of 5: git-man
  set up 5 of 5: git"
[[ $shown == "$expected" ]] || fail "the install showed:"$'\n'"$shown"$'\n'"but should show:"$'\n'"$expected"

# A build, then tests: what fails is shown, ninja's and ctest's chatter is not.
cat > "$work/steps" << 'EOF'
ninja: Entering directory `build'
Re-running CMake...
-- Build files have been written to: /build
[1/3] Building CXX object src/a.cpp.o
[2/3] Building CXX object src/b.cpp.o
FAILED: src/b.cpp.o
src/b.cpp:3:1: error: expected ';'
ninja: build stopped: subcommand failed.
ninja: no work to do.
Test project /build
    Start  2: window/install
1/2 Test #2: window/install ...................   Passed    4.02 sec
2/2 Test #1: data_tests .......................***Failed    0.10 sec
[  FAILED  ] Saved.KeepsEveryKey
50% tests passed, 1 tests failed out of 2
EOF
# shellcheck disable=SC2016 # the inner shell expands it
shown=$(on_terminal bash -c 'set -euo pipefail && source scripts/setup.sh && showing "release build" cat "$0"' \
    "$work/steps") || fail "showing the build failed, and showed:"$'\n'"$shown"
expected="  release build
  release build 1 of 3
  release build 2 of 3
FAILED: src/b.cpp.o
  release build 2 of 3
src/b.cpp:3:1: error: expected ';'
  release build 2 of 3
ninja: build stopped: subcommand failed.
  release build 2 of 3
  release build 1 of 2
2/2 Test #1: data_tests .......................***Failed    0.10 sec
  release build 2 of 2
[  FAILED  ] Saved.KeepsEveryKey
  release build 2 of 2
50% tests passed, 1 tests failed out of 2
  release build 2 of 2"
[[ $shown == "$expected" ]] || fail "the build and tests showed:"$'\n'"$shown"$'\n'"but should show:"$'\n'"$expected"

wait "$quiet"
grep -Eqx '  a quiet step \(at [0-9]+ s\)' "$work/quiet" ||
    fail "28 s without a line where there is no terminal: '$(cat "$work/quiet")'"
