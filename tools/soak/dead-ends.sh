#!/usr/bin/env bash
# Wherever random touches leave the game, a level can still be won.
source "$(dirname "$0")/common.sh"

try() {
    {
        stage "$1"
        # A monkey seldom gets past the first popups, so three in four begin in the fight.
        (($1 % 4 == 0)) || echo "proceed 30"
        echo "monkey $((5 + $1 * 7 % 60))"
        echo "play 1"
    } | play_seed "$1"
}

for_seeds "${2:-200}" try
