#!/usr/bin/env bash
# Plays round after round of the main levels. At each level's start, as many things are alive as at
# that level's start in the second round, and the heap has hardly grown.
source "$(dirname "$0")/common.sh"

count=${2:-100}
levels=${3:-$assets} # A folder whose levels take the place of the project's.
round=$(($(count_levels "$levels") - 1))

# The waits let the last level's effects end.
for ((level = 0; level < count; ++level)); do
    printf '%s\n' 'play 1' 'wait 10' 'print stats' 'print memory'
done | "$runner" --assets "$levels" --assets "$assets" - >"$scratch/counts"

paste - - <"$scratch/counts" | tr -d '{}"' | awk -F '[:,\t]' -v round=$round '
    BEGIN {
        split("objects bodies routines tweens subscriptions managed time_scale", counted, " ")
        # Bytes. Each level passed adds a key to the saves, and buffers keep their largest size.
        allowance = 400000
    }
    NR <= round { next }
    {
        for (i = 1; i < NF; i += 2) now[$i] = $(i + 1)
        alive = ""
        for (i = 1; i in counted; ++i) alive = alive " " counted[i] "=" now[counted[i]]
        level = NR % round
    }
    NR <= 2 * round { then[level] = alive; heap[level] = now["heap"]; next }
    {
        growth = now["heap"] - heap[level]
        if (alive != then[level] || growth > allowance) {
            print "after " NR " wins:" alive ", " growth " bytes more; it was" then[level]
            failed = 1
        }
    }
    END {
        print "after " NR " wins:" alive ", heap " now["heap"] ", " growth " over the second round"
        exit failed || NR <= 2 * round
    }'
