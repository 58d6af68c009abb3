#!/usr/bin/env bash
# Killed at a random moment, the game starts again with all that it had saved.
source "$(dirname "$0")/saves.sh"

try() {
    local data=$scratch/data-$1 report=$scratch/report-$1 game
    RANDOM=$1
    local saves=$((RANDOM % $(wc -l <"$states"))) pause=0.0$((RANDOM % 3))$((RANDOM % 10))
    : >"$report"
    "$runner" --data-dir "$data" - >"$report" < <(cat "$shopping" - <<<'wait 100000') &
    game=$!
    # Counted in saves, the moments fall thickest where the most is being written.
    while (($(wc -l <"$report") < saves)) && kill -0 $game; do
        sleep 0.001
    done
    (($1 % 2 == 0)) || sleep "$pause"
    kill -KILL $game || return
    wait $game 2>/dev/null
    expect_saves "$data" "$report" && expect_start "$data"
}

for_seeds "${2:-200}" try
