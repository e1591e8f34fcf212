#!/bin/sh
# Writes tests/golden/*.dump again from the scene files, after a change to the scenes that is
# meant to change what the game loads. Review the difference (git diff tests/golden) before
# committing it: a change that was meant only to tidy the files should leave them as they were.
set -e
cd "$(dirname "$0")/.."
build="${1:-build}"
for scene in MainMenu GamePlay; do
  "$build/ironhall" --dump-scene "$scene" > "tests/golden/$scene.dump"
done
echo "wrote tests/golden/MainMenu.dump and tests/golden/GamePlay.dump"
