#!/usr/bin/env bash
# A seed and a script give the same hashes each time, wherever the system puts the program's memory.
source "$(dirname "$0")/common.sh"

hashes() {
    {
        stage "$1"
        printf '%s\n' 'proceed 30' 'monkey 8' 'print stats' 'play 1' 'print stats'
    } | play_seed "$1"
}

try() {
    local first second
    first=$(hashes "$1") || return
    # Fresh memory is filled with another byte, in case something reads it before writing it.
    second=$(MALLOC_PERTURB_=$(($1 % 255 + 1)) hashes "$1") || return
    [[ $first == "$second" ]] || fail "seed $1 gave" "$first" "and then" "$second"
}

for_seeds "${2:-39}" try
