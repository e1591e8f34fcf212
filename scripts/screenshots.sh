#!/usr/bin/env bash
# Draws the pictures in docs/screenshots/ again: each docs/screenshots/NAME.ihs is played in the
# window, off screen, and the picture where it ends is written to docs/screenshots/NAME.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIH_TESTS=OFF -DIH_BENCH=OFF
cmake --build build -j"$(nproc)" --target ironhall
for script in docs/screenshots/*.ihs; do
  ./build/ironhall --screenshot "${script%.ihs}.png" --script "$script" --offscreen --seed 1 >/dev/null
  echo "${script%.ihs}.png"
done
