#!/usr/bin/env bash
# Sets the machine up, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/setup.sh"
(cd "$root" && cmake --preset release --log-level=WARNING >/dev/null &&
    cmake --build --preset release --target tricast)
exec "$root/build/release/tricast" "$@"
