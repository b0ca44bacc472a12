#!/usr/bin/env bash
# Installs what is missing, builds everything into build/ and runs the tests. Any arguments go to ctest.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"

tools/install_packages.sh play test
cmake --preset release
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
