#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/install-packages.sh"
"$root/scripts/build.sh" release marigold
exec "$root/build/release/bin/marigold" "$@"
