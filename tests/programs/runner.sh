#!/usr/bin/env bash
# Runs small scripts through the playtest runner of the build folder $1, on a scene of three buttons.
set -uo pipefail
here=$(dirname "$0")
runner=("$1/tricast-playtest" --assets "$here/assets" --assets "$here/../../assets")
failed=0

# try EXIT_CODE OUTPUT_PATTERN "LINE;LINE" [OPTION...]
try() {
    local output code
    output=$(tr ';' '\n' <<<"$3" | "${runner[@]}" "${@:4}" - 2>&1)
    code=$?
    if [[ $code != "$1" || ${output//$'\n'/;} != $2 ]]; then
        printf '%s\n  wanted exit %s and %s\n  got exit %s and %s\n' "$3" "$1" "$2" $code "$output"
        failed=1
    fi
}

try 0 'I agree;absent;1;1' 'print text Screen/Accept # at any depth;print pref LicenseAccept
    click Screen/Accept;until gone Accept 0;print count Accept;restart;print pref LicenseAccept'
try 0 '' 'press 3 0.2 0.8;move 3 0.9 0.8;release 3;expect count Accept 0;tap 0.2 0.8
    until event Accept 0;set float "a key" 0.5;expect pref "a key" 0.50'
try 0 '{"frames":45,*"subscriptions":0,"time_scale":1,*}' 'wait 1.5;print stats' --fps 30
try 0 '' 'monkey 60;expect count Accept 1'

try 1 '*:2: expect pref Coins 1: it is "absent"' 'wait 0;expect pref Coins 1;print stats'
try 1 '*:3: until event Ping 1: *in time' 'raise Ping;until event Ping 1;until event Ping 1'
try 1 '*would not reach it' 'click Covered'
try 1 '*the game has quit' 'click Exit;wait 1'
try 1 '*no command "dance"*' 'console dance "all night"'
try 1 '*an error was logged: Player not found' 'console g.player.kill'
try 1 '*did not end in time' 'fight 1'

try 2 'tricast-playtest: standard input:2: dance: there is no such command' 'print stats;dance'
for line in 'wait' 'wait -1' 'wait nan' 'tap 1 2 3' 'key Nope' 'fight 1 RX' 'click "Exit'; do
    try 2 "*:1: $line: *" "$line"
done
for option in --size=540 --fps=0 --clock=2026-02-30T12:00:00 --scene=Nowhere --dance; do
    try 2 '*' 'wait 0' $option
done
exit $failed
