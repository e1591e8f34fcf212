#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIH_TESTS=OFF -DIH_BENCH=OFF
cmake --build build -j"$(nproc)" --target ironhall
exec ./build/ironhall "$@"
