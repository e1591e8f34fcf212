#!/usr/bin/env bash
# Draws the pictures in docs/screenshots/ again: each docs/screenshots/NAME.ihs is played in the
# window, off screen, and the picture where it ends is written to docs/screenshots/NAME.png. A
# script with a line "# window: WIDTHxHEIGHT" is drawn at that size, the others at 1280x720; one
# with a line "# density: D" as on a screen of that density (a phone's), the others at 1.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# A build folder of its own, so drawing the pictures never switches the tests off in build/.
cmake -S . -B build-shots -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIH_TESTS=OFF -DIH_BENCH=OFF
cmake --build build-shots -j"$(nproc)" --target ironhall
for script in docs/screenshots/*.ihs; do
  size=$(sed -n 's/^# window: \([0-9]*\)x\([0-9]*\)$/--width \1 --height \2/p' "$script" | head -1)
  size="$size $(sed -n 's/^# density: \([0-9.]*\)$/--density \1/p' "$script" | head -1)"
  # shellcheck disable=SC2086  # the size and density are options, or none
  ./build-shots/ironhall --screenshot "${script%.ihs}.png" --script "$script" --offscreen --seed 1 $size >/dev/null
  echo "${script%.ihs}.png"
done
