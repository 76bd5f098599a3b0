#!/usr/bin/env bash
# mutants.sh [--check] [--tests REGEX] [--only TEXT] [LIST...]: seeds, one at a time, the faults that
# the lists in scripts/mutants/ describe, rebuilds the optimised tests and runs them, and prints for
# each fault the test that failed on it ("killed") or "survived", then a summary.
#
# Each fault is one edit of one line, in a scratch copy of the sources (MUTANTS_DIR, by default
# ~/.cache/vorl/mutants), never in this checkout. The copy's build compiles each source on its own,
# so a fault rebuilds one file; the first run builds it all once, later runs only what changed.
# A list is a text file of entries; lines that start with "#" are comments:
#
#     == what a player would see
#     file: src/level/run/lava.cpp
#     after: void Lava::Rise(float heroHeight) {      (optional)
#     was: std::min(speed_ + gain
#     now: std::max(speed_ + gain
#
# "was" is the original text of the line or a unique part of it: it must occur once in the file or,
# with "after", in the block that the line "after" opens (up to the next "}" in the first column).
# An entry whose text has moved away or changed "does not apply"; one that stops the build "does not
# build". Neither counts as killed.
#
# All the release tests run for each fault, those of the fault's own tier first: a fault is killed
# by the first test that fails, and the rest are not run. --tests REGEX runs only the tests whose
# names match (as ctest -R), which is quicker but may call a fault survived that another test kills.
# --only TEXT seeds only the faults whose heading holds TEXT. --check only says where each entry
# applies in this checkout, and builds nothing. JOBS bounds the compilers and tests run at once.
# The exit status is 0 when every fault applied and was killed.
set -uo pipefail
cd "$(dirname "$(readlink -f "$0")")/.." || exit
source scripts/setup.sh

scratch=${MUTANTS_DIR:-$HOME/.cache/vorl/mutants}
jobs=${JOBS:-$(nproc)}
# A fault that makes a test hang is killed by the time-out.
limit=600
check_only=false tests='' only='' lists=()
# Parts the fields of an entry; a tab would not do, as read joins empty fields that tabs part.
sep=$'\x1f'

# mutate ROOT FILE AFTER WAS NOW [--dry]: seeds the fault in ROOT/FILE and prints its line, or says
# why it does not apply and fails.
mutate() {
    python3 - "$@" << 'EOF'
import sys
from pathlib import Path

root, name, after, was, now = sys.argv[1:6]
dry = "--dry" in sys.argv[6:]
path = Path(root) / name
if not path.is_file():
    sys.exit(f"there is no {name}")
text = path.read_text(encoding="utf-8")
start, end = 0, len(text)
if after:
    if text.count(after) != 1:
        sys.exit(f"'{after}' is {text.count(after)} times in {name}, not once")
    start = text.index(after) + len(after)
    close = text.find("\n}", start)
    end = close if close >= 0 else end
if text.count(was, start, end) != 1:
    where = f"after '{after}'" if after else f"in {name}"
    sys.exit(f"'{was}' is {text.count(was, start, end)} times {where}, not once")
at = text.index(was, start, end)
if not dry:
    path.write_text(text[:at] + now + text[at + len(was):], encoding="utf-8")
print(f"{name}:{text.count(chr(10), 0, at) + 1}")
EOF
}

# entries LIST...: prints each entry as one line of fields that $sep parts: heading, file, after, was,
# now, and where it is written. An entry that lacks one fails.
entries() {
    awk -v OFS="$sep" -v only="$only" '
        function flush() {
            if (heading == "") return
            if (file == "" || was == "" || now == "" || was == now) {
                printf "%s: an entry needs a file, and a was and a now that differ\n", origin > "/dev/stderr"
                bad = 1
            } else if (index(heading, only)) {
                print heading, file, after, was, now, origin
            }
            heading = file = after = was = now = ""
        }
        FNR == 1 { flush() }
        /^== / { flush(); heading = substr($0, 4); origin = FILENAME ":" FNR; next }
        /^file: / { file = substr($0, 7); next }
        /^after: / { after = substr($0, 8); next }
        /^was: / { was = substr($0, 6); next }
        /^now: / { now = substr($0, 6); next }
        /^#/ || /^[ \t]*$/ { next }
        { printf "%s:%d: what is this line?\n", FILENAME, FNR > "/dev/stderr"; bad = 1 }
        END { flush(); exit bad }
    ' "$@"
}

# The test programs of a source's own tier, which run first.
own_tests() {
    case $1 in
        src/engine/*) echo '^engine_tests$' ;;
        src/framework/*) echo '^framework_tests$' ;;
        src/data/* | src/services/*) echo '^data_tests$' ;;
        src/level/*) echo '^(level_tests|proof_tests)$' ;;
        src/screens/* | src/meta/*) echo '^(screens_tests|playtest_tests)$' ;;
        tools/*) echo '^(playtest_tests|bake_tests|mapcheck_tests)$' ;;
        scripts/*) echo '^setup$' ;;
        *) echo '^$' ;;
    esac
}

# Brings the scratch copy to this checkout's files, tracked or new, and writes only those that
# differ, so that the build there stays incremental. What is gone here goes there too.
sync_scratch() {
    mkdir -p "$scratch"
    local files file
    files=$(git ls-files --cached --others --exclude-standard | sort)
    while IFS= read -r file; do
        [[ -f $file ]] || continue
        if ! cmp -s "$file" "$scratch/$file"; then
            mkdir -p "$scratch/$(dirname "$file")"
            cp "$file" "$scratch/$file"
        fi
    done <<< "$files"
    (cd "$scratch" && find . -path ./build -prune -o -type f -printf '%P\n' | sort | comm -13 <(echo "$files") - |
        xargs -r rm --)
}

build_scratch() {
    (
        cd "$scratch" || exit
        if [[ ! -f build/build.ninja ]]; then
            cmake --preset release -DVORL_BATCHES=OFF --log-level=WARNING > /dev/null || exit
        fi
        ninja -C build -j "$jobs" --quiet
    )
}

# run_tests LOG [CTEST_FLAG...]: runs the release tests in the scratch copy, up to the first that fails.
run_tests() {
    local log=$1
    shift
    ctest --test-dir "$scratch/build" -j "$jobs" --timeout "$limit" --stop-on-failure \
        --output-on-failure "$@" >> "$log" 2>&1
}

# tests_pass LOG FILE: runs those asked for, or else the tests of FILE's tier and then all others.
tests_pass() {
    local log=$1 own
    [[ -z $tests ]] || {
        run_tests "$log" -R "$tests"
        return
    }
    own=$(own_tests "$2")
    run_tests "$log" -R "$own" && run_tests "$log" -E "$own"
}

# The ctest names of the tests that failed, and the first few GoogleTest cases among them.
failed_tests() {
    local log=$1 names cases
    names=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (.*)$/\1/p' "$log" | sort -u | paste -sd ' ')
    cases=$(sed -n 's/^\[  FAILED  \] \([A-Za-z0-9_/]*\.[A-Za-z0-9_/.]*\).*/\1/p' "$log" | sort -u | head -3 | paste -sd ' ')
    echo "${names:-a test}${cases:+ ($cases)}"
}

# The whole of it is read before any of it runs, so that the script can be edited meanwhile.
main() {
    while (($#)); do
        case $1 in
            --check) check_only=true ;;
            --tests) tests=${2:?--tests needs a pattern} && shift ;;
            --only) only=${2:?--only needs a text} && shift ;;
            -h | --help) sed -n '2,/^set -uo/{/^set -uo/d;s/^# \{0,1\}//;p}' "$0" && exit 0 ;;
            -*) die "there is no option '$1'; see --help" ;;
            *) lists+=("$1") ;;
        esac
        shift
    done
    ((${#lists[@]})) || lists=(scripts/mutants/*.txt)
    listing=$(entries "${lists[@]}") || exit
    [[ -n $listing ]] || die "no fault is listed${only:+ whose heading holds \"$only\"}"
    mapfile -t faults <<< "$listing"

    if $check_only; then
        status=0
        for fault in "${faults[@]}"; do
            IFS=$sep read -r heading file after was now origin <<< "$fault"
            if where=$(mutate . "$file" "$after" "$was" "$now" --dry 2>&1); then
                printf '%-50s %s\n' "$where" "$heading"
            else
                printf 'does not apply: %s (%s)\n    %s\n' "$heading" "$origin" "$where"
                status=1
            fi
        done
        exit "$status"
    fi

    install_missing "${CHECK_PACKAGES[@]}"
    echo "Building the scratch copy in $scratch"
    sync_scratch
    build_scratch || die "the scratch copy does not build without a fault"
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    run_tests "$log" ${tests:+-R "$tests"} || {
        cat "$log"
        die "$(failed_tests "$log") fails without any fault"
    }

    killed=0 survived=() unapplied=() unbuilt=()
    for fault in "${faults[@]}"; do
        IFS=$sep read -r heading file after was now origin <<< "$fault"
        original=$(mktemp)
        cp "$scratch/$file" "$original" 2> /dev/null
        if ! where=$(mutate "$scratch" "$file" "$after" "$was" "$now" 2>&1); then
            printf 'does not apply  %s: %s\n    %s\n' "$origin" "$heading" "$where"
            unapplied+=("$heading")
            rm -f "$original"
            continue
        fi
        : > "$log"
        started=$SECONDS
        if ! build_scratch >> "$log" 2>&1; then
            printf 'does not build  %s: %s\n' "$where" "$heading"
            unbuilt+=("$heading")
        elif tests_pass "$log" "$file"; then
            printf 'SURVIVED        %s: %s (%s s)\n' "$where" "$heading" $((SECONDS - started))
            survived+=("$where: $heading")
        else
            printf 'killed          %s: %s, by %s (%s s)\n' "$where" "$heading" "$(failed_tests "$log")" \
                $((SECONDS - started))
            ((++killed))
        fi
        # Written anew, so that it is newer than what the fault built and the next build takes it.
        cat "$original" > "$scratch/$file"
        rm -f "$original"
    done
    build_scratch > /dev/null 2>&1

    echo "== ${#faults[@]} faults: $killed killed, ${#survived[@]} survived, ${#unapplied[@]} do not apply," \
        "${#unbuilt[@]} do not build"
    ((${#survived[@]})) && printf 'survived: %s\n' "${survived[@]}"
    ((${#survived[@]} + ${#unapplied[@]} + ${#unbuilt[@]} == 0))
}

main "$@"
