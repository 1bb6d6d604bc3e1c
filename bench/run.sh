#!/usr/bin/env bash
# Prints the figures that the README gives: frame times, memory, the launch and a clean build. Takes some minutes, and
# wants a machine that does nothing else. build/release/bin/marigold-bench has more benchmarks than these.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh
scripts/build.sh release marigold marigold-bench >/dev/null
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

# The real game on a virtual screen, from its start until the start screen has uncovered the coin of the money display.
launch() {
    local width=486 height=1080 coin_x=28 coin_y=44 start red blue
    Xvfb -displayfd 3 -fbdir "$scratch" -screen 0 ${width}x${height}x24 3>"$scratch/display" 2>/dev/null &
    until [[ -s $scratch/display ]]; do sleep 0.1; done
    # The screen's file ends with the pixels, blue first.
    local offset=$(($(stat -c %s "$scratch/Xvfb_screen0") - 4 * (width * (height - coin_y) - coin_x)))

    start=$(now_ms)
    env -u WAYLAND_DISPLAY DISPLAY=":$(cat "$scratch/display")" ALSOFT_DRIVERS=null \
        build/release/bin/marigold --data-dir "$scratch/data" --size ${width}x${height} &
    local game=$!
    until read -r blue _ red < <(od -An -tu1 -j $offset -N3 "$scratch/Xvfb_screen0") && ((red > 200 && blue < 120)); do
        (($(now_ms) - start < 30000)) || { echo "The game did not come up" >&2; exit 1; }
        sleep 0.02
    done
    printf '\nPlayable after %d ms\n' $(($(now_ms) - start))
    kill $game
    wait $game
}

clean_build() {
    local start=$SECONDS
    CCACHE_DISABLE=1 cmake --preset release -B "$scratch/build" >/dev/null
    CCACHE_DISABLE=1 cmake --build "$scratch/build" >/dev/null
    echo "A clean release build, tests and tools included, takes $((SECONDS - start)) s"
}

echo "$(nproc) cores of$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2)"
benchmarks FullMallFrame
benchmarks DrawnFrame
launch
clean_build
