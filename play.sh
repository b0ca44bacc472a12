#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Any arguments go to the game.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"

tools/install_packages.sh play
cmake --preset play --log-level=WARNING >/dev/null
cmake --build --preset play
exec build/rebote "$@"
