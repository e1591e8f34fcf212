#!/usr/bin/env bash
# Installs what is needed, builds the game and opens its window on the menu. Arguments go to the
# game (--data-dir DIR, --seed N, --width W --height H; ironhall --help lists them all).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIH_TESTS=OFF -DIH_BENCH=OFF
cmake --build build -j"$(nproc)" --target ironhall
exec ./build/ironhall "$@"
