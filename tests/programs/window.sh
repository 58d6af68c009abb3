#!/usr/bin/env bash
# Clicks a button in the real window of the game in the build folder $1. Needs an X display.
set -euo pipefail
here=$(dirname "$0")
saves=$(mktemp -d)
options=(--assets "$here/assets" --assets "$here/../../assets" --data-dir "$saves")
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0  # Mesa's software renderer leaks.
unset WAYLAND_DISPLAY

# refused MESSAGE COMMAND...
refused() {
    local output
    if output=$(timeout 30 "${@:2}" 2>&1) || [[ $output != "tricast: $1"* ]]; then
        echo "wanted a refusal with \"$1\", got: $output"
        exit 1
    fi
}

refused "there is no display" env -u DISPLAY -u XDG_RUNTIME_DIR "$1/tricast" "${options[@]}"

"$1/tricast" "${options[@]}" --size 360x640 &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$saves"' EXIT

# The button fills the top left quarter. The first clicks may come before the first frame.
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tricast$')
for _ in $(seq 150); do
    xdotool mousemove --window "$window" 90 160 click 1 sleep 0.2
    [[ -s $saves/saves.db-wal ]] && break
done

# Each start opens its window while its engine starts: a few starts show a hang there sooner.
for _ in {1..5}; do
    refused "another game is already using" "$1/tricast" "${options[@]}"
done

kill -TERM $game
wait $game
"$1/tricast-playtest" "${options[@]}" - <<<'expect pref LicenseAccept 1'
