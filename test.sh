#!/usr/bin/env bash
# Checks formatting and layers, then runs every test: optimised, and under the sanitizers. The thread sanitizer gets
# only the tests that cross threads.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
scripts/format.sh --check
scripts/check-layers.sh

for preset in release sanitize; do
    scripts/build.sh $preset
    ctest --preset $preset --parallel "$(nproc)"
done

scripts/build.sh threads ThreadsTests
build/threads/bin/ThreadsTests --gtest_brief=1
