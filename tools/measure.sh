#!/usr/bin/env bash
# Repeats the figures of docs/performance.md, in about six minutes. Run it on a quiet machine.
#
#   tools/measure.sh [bench] [play] [launch] [window]      all of them when none is named
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh tests
build=${BUILD:-build/release}
scratch=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1
unset WAYLAND_DISPLAY

milliseconds() { echo $((${EPOCHREALTIME/[.,]/} / 1000)); }
median() { sort -n | awk '{ all[NR] = $1 } END { print all[int((NR + 1) / 2)] }'; }

# Starts an X server whose screen is the file $scratch/Xvfb_screen0.
need_display() {
    [[ -e $scratch/display ]] && return
    mkfifo "$scratch/display"
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -fbdir "$scratch" \
        3>"$scratch/display" 2>/dev/null &
    started+=($!)
    DISPLAY=:$(head -1 "$scratch/display")
    export DISPLAY
}

# Whether the middle of the screen shows anything. The file ends with the pixels, four bytes each.
is_lit() {
    local pixels
    pixels=$(tail -c $((4 * (1280 * 512 - 640))) "$scratch/Xvfb_screen0" | od -An -N64 -tx4) || true
    [[ $pixels == *[1-9a-f]* ]]
}

start_game() {
    "$build/tricast" --data-dir "$1" 2>/dev/null &
    game=$!
    started+=("$game")
}

stop_game() {
    kill "$game"
    wait "$game"
    unset 'started[-1]'
}

measure_bench() {
    "$build/tricast-bench" --benchmark_filter='ArenaFrame|LevelBuild' --benchmark_min_time=1 \
        --benchmark_repetitions=3 2>/dev/null | grep _median
    "$build/tricast-bench" --benchmark_filter='BusiestArena|LevelDrawn' 2>/dev/null |
        sed -nE 's,/iterations:1 .* s +1 , ,p'
}

measure_play() {
    local frames seconds kilobytes
    frames=$(printf 'play 13\nprint stats\n' |
        /usr/bin/time -f '%e %M' -o "$scratch/time" "$build/tricast-playtest" - |
        sed -E 's/.*"frames": *([0-9]+).*/\1/')
    read -r seconds kilobytes <"$scratch/time"
    awk "BEGIN { printf \"play 13: %.0f s in %.2f s, %.0f times as fast, in %.0f MB\n\",
        $frames / 60, $seconds, $frames / 60 / $seconds, $kilobytes / 1000 }"
}

# Prints the milliseconds from a launch on those saves to the first picture on the screen.
time_launch() {
    local start
    start=$(milliseconds)
    start_game "$1"
    until is_lit; do
        kill -0 "$game"
        sleep 0.002
    done
    echo $(($(milliseconds) - start))
    stop_game
    while is_lit; do sleep 0.01; done
}

measure_launch() {
    need_display
    local run
    "$build/tricast-playtest" --data-dir "$scratch/known" - <<<'play 1'
    for run in {1..7}; do
        MESA_SHADER_CACHE_DIR=$scratch/shaders$run time_launch "$scratch/new$run" >>"$scratch/first"
        MESA_SHADER_CACHE_DIR=$scratch/shaders$run time_launch "$scratch/known" >>"$scratch/later"
    done
    echo "first picture: $(median <"$scratch/first") ms with no saves and no cached shaders," \
        "$(median <"$scratch/later") ms with both"
}

# Twenty seconds of level ${LEVEL:-3} in the real window; Mesa itself counts the frames.
measure_window() {
    need_display
    local window tap
    printf '%s\n' 'set int Tutorial 1' "set int LevelIndex ${LEVEL:-3}" 'proceed 30' |
        "$build/tricast-playtest" --data-dir "$scratch/window" --clock "$(date +%FT%T)" -
    GALLIUM_HUD=fps GALLIUM_HUD_VISIBLE=false GALLIUM_HUD_PERIOD=1 GALLIUM_HUD_DUMP_DIR=$scratch \
        start_game "$scratch/window"
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tricast$')
    xdotool sleep 4 mousemove --window "$window" 270 740 click 1 sleep 0.5
    for tap in {0..49}; do
        xdotool mousemove --window "$window" $((tap % 3 ? 135 : 405)) 670 click 1 sleep 0.3
    done
    stop_game
    tail -20 "$scratch/fps" | sort -n >"$scratch/rates"
    echo "window: $(median <"$scratch/rates") frames a second," \
        "$(head -1 "$scratch/rates") in the slowest second"
}

if [[ -z ${BUILD:-} ]]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target tricast tricast-playtest tricast-bench >/dev/null
fi
echo "$(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)"
(($#)) || set -- bench play launch window
for part in "$@"; do
    "measure_$part"
done
