#!/usr/bin/env bash
# Usage: soak.sh [MINUTES]
# Leaves the mall to itself for two hours of game time: full, with instant service, and with one room open.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh release PlayTests
MARIGOLD_SOAK_MINUTES=${1:-120} build/release/bin/PlayTests --gtest_filter='Mall/Soak.*'
