#!/usr/bin/env bash
# How the real window of the game in the build folder $1 ends and rests: quitting from the game,
# an interrupt, and the background. Needs an X display. With no window manager there, the window
# is unmapped, as a window manager does when it minimises one.
set -euo pipefail
build=$1
here=$(dirname "$0")
export SDL_AUDIODRIVER=disk  # What would be heard goes into a file.
export ASAN_OPTIONS=detect_leaks=0  # Mesa's software renderer leaks.
unset WAYLAND_DISPLAY
scratch=$(mktemp -d)
game=
trap '[[ -n $game ]] && kill $game 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

# start NAME ASSETS...: a game on a fresh data folder of that name; its window is $window.
start() {
    saves=$scratch/$1
    mkdir "$saves"
    local folder options=(--data-dir "$saves" --size 360x640)
    for folder in "${@:2}"; do
        options+=(--assets "$folder")
    done
    SDL_DISKAUDIOFILE=$saves/heard.raw "$build/tricast" "${options[@]}" &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tricast$')
}

# click_until X Y CONDITION...: clicks there until it holds. The first clicks may come before the
# first frame.
click_until() {
    for _ in $(seq 150); do
        xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.2 2>/dev/null || true
        "${@:3}" && return
    done
    fail "clicks at $1 $2 never led to: ${*:3}"
}

# ended MESSAGE: the game ends within 20 s, with 0.
ended() {
    timeout 20 tail --pid="$game" -f /dev/null || fail "the game did not end: $1"
    local code=0
    wait "$game" || code=$?
    game=
    ((code == 0)) || fail "the game ended with $code: $1"
}

gone() { ! kill -0 "$game" 2>/dev/null; }
logged() { [[ -s $saves/saves.db-wal ]]; }

# file_holds KEY VALUE: the saves file holds that by itself, without its log beside it.
file_holds() {
    local copy=$scratch/copy
    rm -rf "$copy" && mkdir "$copy" && cp "$saves/saves.db" "$copy/"
    "$build/tricast-playtest" --data-dir "$copy" - <<<"expect pref $1 $2" >/dev/null 2>&1
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
heard_size() { stat -c %s "$saves/heard.raw"; }
# over SECONDS: "TICKS LOUD", the CPU that the game used for that long and how many bytes of what
# it would have had heard were not silence.
over() {
    local ticks size
    ticks=$(cpu_ticks)
    size=$(heard_size)
    sleep "$1"
    echo "$(($(cpu_ticks) - ticks))" "$(tail -c +$((size + 1)) "$saves/heard.raw" |
        head -c $(($(heard_size) - size)) | tr -d '\0' | wc -c)"
}

buttons=("$here/assets" "$here/../../assets")
humming=("$here/humming" "$here/../../assets")

# The exit button asks the game to quit, and that by itself ends the loop.
start quit "${buttons[@]}"
click_until 180 600 gone
ended "quitting from the game"

# An interrupt saves and ends cleanly: the log is folded into the file and removed.
start interrupt "${buttons[@]}"
click_until 90 160 logged
file_holds LicenseAccept absent || fail "the accepted terms were in the file before the interrupt"
kill -INT "$game"
ended "an interrupt"
[[ ! -e $saves/saves.db-wal ]] || fail "an interrupt left the log behind"
file_holds LicenseAccept 1 || fail "an interrupt lost the accepted terms"

# In the background the game is saved, silent and still; back in front, it goes on.
start background "${humming[@]}"
click_until 180 320 logged
read -r ticks loud < <(over 2)
((loud > 0)) || fail "the music was not heard in front"
file_holds LicenseAccept absent || fail "the accepted terms were in the file before it went away"
xdotool windowunmap --sync "$window"
# It saves as it goes, so the save shows that it has noticed, however busy the machine.
for _ in $(seq 100); do
    file_holds LicenseAccept 1 && break
    sleep 0.1
done
file_holds LicenseAccept 1 || fail "going to the background did not save"
sleep 0.5  # For what was already mixed.
read -r resting silence < <(over 2)
((silence == 0)) || fail "$silence bytes were heard in the background"
# Standing still, it draws nothing: a tenth of a core at most, where frames take far more.
((resting < 20)) || fail "in the background it used $resting ticks, in front $ticks"
xdotool windowmap --sync "$window"
sleep 0.5
read -r ticks loud < <(over 2)
((loud > 0 && ticks > resting)) || fail "back in front it stood still ($ticks ticks, $loud)"
kill -INT "$game"
ended "an interrupt after the background"
