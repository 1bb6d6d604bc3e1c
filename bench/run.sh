#!/usr/bin/env bash
# Prints the figures that the README gives: frame times, memory, the launch and a clean build. Takes some minutes, and
# wants a machine that does nothing else. build/release/bin/marigold-bench has more benchmarks than these.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh
scripts/build.sh release marigold marigold-bench marigold-bare-window marigold-drive >/dev/null
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

now_ms() {
    date +%s%3N
}

# Each group in a process of its own, so that the memory is that group's.
benchmarks() {
    echo
    build/release/bin/marigold-bench --benchmark_filter="$1" 2>/dev/null | sed -E 's|/iterations:[0-9]+[a-z_/]* *| |' |
        grep -v '^-\|^Benchmark'
}

# The real window beside a bare one: an SDL window with an OpenGL ES 3 context of the same size and 4x multisampling
# that only clears and swaps, 60 times a second. Each runs on a virtual screen of its own, drawn by Mesa in software.
width=486
height=1080
bare=build/release/bin/marigold-bare-window
game=build/release/bin/marigold

# Starts a virtual screen whose pixels can be read from a file, and sets `screen_pid`, `display` and `screen_file`.
open_screen() {
    local folder
    folder=$(mktemp -d -p "$scratch")
    Xvfb -displayfd 3 -br -fbdir "$folder" -screen 0 ${width}x${height}x24 3>"$folder/display" 2>/dev/null &
    until [[ -s $folder/display ]]; do sleep 0.05; done
    screen_pid=$!
    display=":$(cat "$folder/display")"
    screen_file="$folder/Xvfb_screen0"
}

# Starts a program on the screen, and sets `program`.
start_on_screen() {
    env -u WAYLAND_DISPLAY DISPLAY="$display" ALSOFT_DRIVERS=null "$@" >/dev/null 2>>"$scratch/log" &
    program=$!
}

stop() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Red, green and blue of a pixel of the screen's file, which ends with the pixels, blue first.
pixel() {
    local offset=$(($(stat -c %s "$screen_file") - 4 * (width * (height - $2) - $1)))
    local blue green red
    read -r blue green red _ < <(od -An -tu1 -j $offset -N4 "$screen_file")
    echo "$red $green $blue"
}

# Waits until a pixel meets a test of its red, green and blue; prints the milliseconds since `started`.
wait_for_pixel() {
    local x=$1 y=$2 test=$3 red green blue
    while true; do
        read -r red green blue < <(pixel "$x" "$y")
        if ((test)); then
            echo $(($(now_ms) - started))
            return
        fi
        (($(now_ms) - started < 30000)) || { echo "Nothing came up on the screen" >&2; exit 1; }
        sleep 0.01
    done
}

# Processor seconds of a process so far, its threads included.
cpu_seconds() {
    awk -v hz="$(getconf CLK_TCK)" '{ printf "%.3f", ($14 + $15) / hz }' "/proc/$1/stat"
}

peak_mb() {
    awk '/VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status"
}

# The 99th percentile of the frame times in a log, in milliseconds, between two moments.
p99_ms() {
    awk -v from="$2" -v to="$3" '$1 >= from && $1 < to { print $2 }' "$1" | sort -n |
        awk '{ times[NR] = $1 } END { if (NR == 0) { print "none" } else { i = int(NR * 0.99); if (i < 1) i = 1; printf "%.1f", times[i] / 1000 } }'
}

# The mall with everything, saved where the game will find it.
late_game() {
    rm -rf "$1"
    echo ready | build/release/bin/marigold-drive --data-dir "$1" --late-game - >/dev/null 2>&1
}

# Input such as a player's, through the X server: taps on the mall, drags across it, zooms, and every window.
play_with() {
    local seconds=$1 end=$((SECONDS + $1))
    local -a xdo=(env DISPLAY="$display" xdotool)
    while ((SECONDS < end)); do
        # Out to the widest view and in to the closest.
        for _ in {1..12}; do "${xdo[@]}" mousemove 243 500 click 5; sleep 0.05; done
        for _ in {1..20}; do "${xdo[@]}" mousemove 243 500 click 4; sleep 0.05; done
        for _ in {1..8}; do "${xdo[@]}" mousemove 243 500 click 5; sleep 0.05; done
        # Across the mall and back.
        for path in "60 700 420 250" "420 250 60 700" "420 700 60 250" "60 250 420 700"; do
            read -r x1 y1 x2 y2 <<<"$path"
            "${xdo[@]}" mousemove $x1 $y1 mousedown 1
            for step in {1..15}; do
                "${xdo[@]}" mousemove $((x1 + (x2 - x1) * step / 15)) $((y1 + (y2 - y1) * step / 15))
                sleep 0.02
            done
            "${xdo[@]}" mouseup 1
        done
        # Rooms, missions, visitors, the store, settings, managers, deliveries, and a room in the mall.
        for spot in "68 945" "185 945" "300 945" "417 945" "447 43" "432 120" "432 205" "300 450" "150 400"; do
            "${xdo[@]}" mousemove $spot click 1
            sleep 0.6
            "${xdo[@]}" mousemove 243 300 click 1
            sleep 0.3
            "${xdo[@]}" key Escape
            sleep 0.4
        done
    done
}

# Zooms and pans without a pause, for the frame times.
zoom_and_pan() {
    local -a xdo=(env DISPLAY="$display" xdotool)
    for _ in 1 2; do
        for _ in {1..10}; do "${xdo[@]}" mousemove 243 500 click 5; sleep 0.04; done
        "${xdo[@]}" mousemove 60 700 mousedown 1
        for step in {1..30}; do "${xdo[@]}" mousemove $((60 + 12 * step)) $((700 - 15 * step)); sleep 0.02; done
        "${xdo[@]}" mouseup 1
        for _ in {1..10}; do "${xdo[@]}" mousemove 243 500 click 4; sleep 0.04; done
        "${xdo[@]}" mousemove 420 250 mousedown 1
        for step in {1..30}; do "${xdo[@]}" mousemove $((420 - 12 * step)) $((250 + 15 * step)); sleep 0.02; done
        "${xdo[@]}" mouseup 1
    done
}

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'
}

# Processor time of a program and its screen over some seconds, as cores.
cores() {
    local seconds=15 from before after
    before=$(awk -v a="$(cpu_seconds "$1")" -v b="$(cpu_seconds "$2")" 'BEGIN { print a + b }')
    from=$(now_ms)
    sleep $seconds
    after=$(awk -v a="$(cpu_seconds "$1")" -v b="$(cpu_seconds "$2")" 'BEGIN { print a + b }')
    awk -v a="$before" -v b="$after" -v ms=$(($(now_ms) - from)) 'BEGIN { printf "%.2f", (b - a) * 1000 / ms }'
}

# The bare window's cores at rest, into `bare_result`.
bare_cores() {
    open_screen
    start_on_screen "$bare" ${width}x${height}
    sleep 5
    bare_result=$(cores $program $screen_pid)
    stop $program
    stop $screen_pid
}

real_window() {
    local started program bare_program
    echo
    printf '%-58s %12s %12s %8s\n' "In a real window at ${width}x${height}, drawn in software" "Bare window" "The game" "Ratio"

    # From launch to the first pixel of the start screen, and until the money display's coin is uncovered.
    local first bare_first playable
    open_screen
    started=$(now_ms)
    start_on_screen "$bare" ${width}x${height}
    bare_first=$(wait_for_pixel 243 540 'red + green + blue > 0')
    stop $program
    late_game "$scratch/launch"
    open_screen
    started=$(now_ms)
    start_on_screen "$game" --data-dir "$scratch/launch" --size ${width}x${height}
    first=$(wait_for_pixel 243 540 'red + green + blue > 0')
    playable=$(wait_for_pixel 28 44 'red > 200 && blue < 120')
    stop $program
    printf '%-58s %9s ms %9s ms\n' "From launch to the first pixel" "$bare_first" "$first"
    printf '%-58s %12s %9s ms\n' "From launch until the late game can be played" "" "$playable"

    # At rest on the late game, in turn with the bare window before and after, whose mean counts. The virtual
    # screens' own work counts too. The late game opens with offers one after another, which Escape closes; then the
    # store is opened.
    local bare_before bare_after game_window game_rest
    bare_cores
    bare_before=$bare_result
    late_game "$scratch/rest"
    open_screen
    start_on_screen "$game" --data-dir "$scratch/rest" --size ${width}x${height}
    sleep 10
    for _ in 1 2 3 4; do
        env DISPLAY="$display" xdotool key Escape
        sleep 1.5
    done
    game_rest=$(cores $program $screen_pid)
    env DISPLAY="$display" xdotool mousemove 417 945 click 1
    sleep 2
    game_window=$(cores $program $screen_pid)
    stop $program
    stop $screen_pid
    bare_cores
    bare_after=$bare_result
    local bare_mean
    bare_mean=$(awk -v a="$bare_before" -v b="$bare_after" 'BEGIN { printf "%.2f", (a + b) / 2 }')
    printf '%-58s %12s %12s %8s\n' "Cores at rest on the late game, 60 frames a second" "$bare_mean" "$game_rest" \
        "$(ratio "$game_rest" "$bare_mean")"
    printf '%-58s %12s %12s %8s\n' "The same with the store open" "$bare_mean" "$game_window" \
        "$(ratio "$game_window" "$bare_mean")"

    # Peak memory under a player's input, and the frames while zooming and panning.
    late_game "$scratch/play"
    open_screen
    MARIGOLD_FRAME_LOG="$scratch/bare-frames" start_on_screen "$bare" ${width}x${height}
    bare_program=$program
    open_screen
    MARIGOLD_FRAME_LOG="$scratch/frames" start_on_screen "$game" --data-dir "$scratch/play" --size ${width}x${height}
    sleep 5
    play_with ${PLAY_SECONDS:-120}
    local bare_peak game_peak
    bare_peak=$(peak_mb $bare_program)
    game_peak=$(peak_mb $program)
    local from to
    from=$(now_ms)
    zoom_and_pan
    to=$(now_ms)
    stop $bare_program
    # At rest after all that, every window closed, where the last zoom and pan left the camera.
    local game_after
    for _ in 1 2 3; do
        env DISPLAY="$display" xdotool key Escape
        sleep 1
    done
    sleep 2
    game_after=$(cores $program $screen_pid)
    # And with the store open over that played mall.
    local game_after_window
    env DISPLAY="$display" xdotool mousemove 417 945 click 1
    sleep 2
    game_after_window=$(cores $program $screen_pid)
    stop $program
    printf '%-58s %12s %12s %8s\n' "The same after the play below, every window closed" "$bare_mean" "$game_after" \
        "$(ratio "$game_after" "$bare_mean")"
    printf '%-58s %12s %12s %8s\n' "The same with the store open after that play" "$bare_mean" "$game_after_window" \
        "$(ratio "$game_after_window" "$bare_mean")"
    printf '%-58s %9s MB %9s MB %8s\n' "Peak memory after $((${PLAY_SECONDS:-120} / 60)) minutes of taps, drags, zooms and windows" \
        "$bare_peak" "$game_peak" "+$((game_peak - bare_peak))"
    printf '%-58s %9s ms %9s ms\n' "The 99th percentile of frames while zooming and panning" \
        "$(p99_ms "$scratch/bare-frames" $from $to)" "$(p99_ms "$scratch/frames" $from $to)"
    echo
}

clean_build() {
    local start=$SECONDS
    CCACHE_DISABLE=1 cmake --preset release -B "$scratch/build" >/dev/null
    CCACHE_DISABLE=1 cmake --build "$scratch/build" >/dev/null
    echo "A clean release build, tests and tools included, takes $((SECONDS - start)) s"
}

echo "$(nproc) cores of$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2)"
if [[ ${1:-} == window ]]; then
    real_window
    exit
fi
benchmarks FullMallFrame
benchmarks DrawnFrame
real_window
clean_build
