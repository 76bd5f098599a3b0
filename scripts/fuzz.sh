#!/usr/bin/env bash
# fuzz.sh [SECONDS [READER...]]: fuzzes each reader of tools/fuzz for so long, with libFuzzer. An
# input that breaks one is left beside its seeds in tests/tools/fuzz/inputs, where it is a test case.
set -uo pipefail
cd "$(dirname "$(readlink -f "$0")")/.." || exit
source scripts/setup.sh

inputs=tests/tools/fuzz/inputs
seconds=${1:-150}
readers=("${@:2}")
((${#readers[@]})) || mapfile -t readers < <(ls "$inputs")

install_missing "${CHECK_PACKAGES[@]}" clang libclang-rt-dev
build fuzz build/fuzz fuzz || exit

# Some readers take files, which are many times quicker in memory.
[[ ! -w /dev/shm ]] || export TMPDIR=/dev/shm

status=0
for reader in "${readers[@]}"; do
    corpus=build/fuzz/corpus/$reader
    mkdir -p "$corpus"
    if VORL_READER=$reader build/fuzz/bin/fuzz -max_total_time="$seconds" -timeout=10 \
        -artifact_prefix="$inputs/$reader/" "$corpus" "$inputs/$reader" 2> "$corpus.log"; then
        echo "ok $reader: $(tail -n 1 "$corpus.log")"
    else
        echo "FAILED $reader: see $corpus.log"
        status=1
    fi
done
exit $status
