#!/usr/bin/env bash
# Usage: long-run.sh [MINUTES] [PRESET]
# Lets the driver's player and the monkey take turns for eight hours of game time, on three seeds side by side.
# The preset "sanitize" runs it under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${2:-release}
scripts/build.sh "$preset" PlayTests
"build/$preset/bin/PlayTests" --gtest_list_tests --gtest_filter='*/LongRun.*' | awk '/^ /{print $1}' |
    MARIGOLD_LONG_RUN_MINUTES=${1:-480} xargs -P0 -I{} "build/$preset/bin/PlayTests" --gtest_filter='*/LongRun.{}'
