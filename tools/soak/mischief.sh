#!/usr/bin/env bash
# Whatever interrupts the game, at whatever moment, no error is logged and a level can still be won.
source "$(dirname "$0")/common.sh"

# Lines that may follow one another in any order. N is a level and D a digit.
pranks=(
    'wait 0.0D' 'wait 0.D' 'wait D' 'monkey 0.D' 'monkey D' 'monkey 1D'
    'press 1 0.D 0.3' 'press 2 0.D 0.6' 'release 1' 'release 2'
    'raise Restart' 'raise Win' 'raise Fail' 'raise Pause' 'proceed 60' 'proceed 60'
    'console g.player.kill' 'console main.levels.load N' 'console main.levels.restart'
    'size 1D00x7D0' 'size 540x960' 'clock D00000' 'clock -D00000' 'restart;proceed 60'
)

try() {
    RANDOM=$1
    {
        stage "$1"
        echo "proceed 30"
        for _ in {1..25}; do
            line=${pranks[RANDOM % ${#pranks[@]}]}
            line=${line//D/$((RANDOM % 10))}
            line=${line/% N/ $((RANDOM % level_count))}
            echo "${line//;/$'\n'}"
        done
        printf '%s\n' 'release 1' 'release 2' 'size 540x960' 'play 1'
    } >"$scratch/$1.lines"
    play_seed "$1" <"$scratch/$1.lines"
}

for_seeds "${2:-200}" try
