#!/usr/bin/env bash
# Fails if a layer includes something that it must not know about.
set -euo pipefail
cd "$(dirname "$0")/../src"

status=0

# forbid PATTERN FOLDER...: no file in the folders includes a path that starts with the pattern.
forbid() {
    local pattern=$1
    shift
    if grep -rsnE "^#include [\"<]($pattern)" "$@" | grep .; then
        echo "error: $* must not include the above" >&2
        status=1
    fi
}

desktop='Platform/|SDL|GLES|EGL/|AL/'
forbid "(Services|Zelt|Game|Preloading|Scenes)/|$desktop" Engine
forbid "(Zelt|Game|Preloading|Scenes)/|$desktop" Services
forbid "(Game|Preloading|Scenes)/|$desktop" Zelt
forbid "(Preloading|Scenes)/|$desktop" Game
forbid "Scenes/|$desktop" Preloading
forbid "$desktop" Scenes
forbid '(Services|Zelt|Game|Preloading|Scenes)/' Platform
# The game's state knows no world object and no screen.
forbid 'Game/(GameWorld|Interaction|Visitors|Ways|Selectable|Tutorial)/|.*/UI/' Game/Core Game/Data Game/Conditions
forbid '\.\./' .

exit $status
