#!/usr/bin/env bash
# Usage: unbreakable.sh [KILLS]
# Saves under bad conditions: a full disk, a read-only folder, a cloud folder that vanishes, each file operation failing
# in turn, and SIGKILL at random moments, 1,000 times by default.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh
scripts/build.sh release SavingTests
MARIGOLD_KILLS=${1:-1000} build/release/bin/SavingTests --gtest_filter='Unbreakable.*:Killed.*'
