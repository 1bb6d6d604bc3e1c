#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools. Takes some minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh clang-tidy-16
[[ -f build/release/compile_commands.json ]] || cmake --preset release
git ls-files 'src/*.cpp' 'tools/*.cpp' |
    xargs -P "$(nproc)" -n 4 clang-tidy-16 -p build/release --quiet --extra-arg=-Wno-unknown-warning-option
