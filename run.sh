#!/usr/bin/env bash
# Installs what the game needs, builds it (Release) and starts it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
. tools/packages.sh
install_packages
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVARNHOLT_TESTS=OFF
cmake --build build -j"$(nproc)"
exec ./build/varnholt "$@"
