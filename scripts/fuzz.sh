#!/usr/bin/env bash
# Usage: fuzz.sh [SECONDS [LIBFUZZER_OPTION...]]
# Fuzzes stored text through to the built game state, under the sanitizers; for 15 minutes by default. An input that
# crashes or hangs is left in build/fuzz/; once mended, it belongs in tests/Fuzz/Seeds.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh clang-16 libclang-rt-16-dev llvm-16
scripts/build.sh fuzz marigold-fuzz
mkdir -p build/fuzz/corpus
build/fuzz/bin/marigold-fuzz -max_total_time="${1:-900}" -timeout=5 -artifact_prefix=build/fuzz/ "${@:2}" \
    build/fuzz/corpus tests/Fuzz/Seeds
