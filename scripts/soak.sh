#!/bin/sh
# The busy-gym soak at full length: tests/soak/busy_gym.ihs with its cycle played CYCLES times
# (24 by default: each cycle lasts at least five game minutes, so two game hours or more),
# headless, the gym checking its own rules after every frame. CTest plays the cycle once.
#
#   scripts/soak.sh [CYCLES] [BUILD_DIR]        e.g. scripts/soak.sh 24 build-sanitize
#
# The script it plays is written to BUILD_DIR/soak-busy-gym.ihs, so a failing line can be
# looked up there; the run's saved game is kept in BUILD_DIR/soak-data.
set -e
cd "$(dirname "$0")/.."
cycles="${1:-24}"
build="${2:-build}"
script="$build/soak-busy-gym.ihs"
data="$build/soak-data"
awk -v cycles="$cycles" '
  /^# ---- cycle/        { in_cycle = 1; next }
  /^# ---- end of cycle/ { for (i = 0; i < cycles; ++i) printf "%s", cycle; in_cycle = 0; next }
  in_cycle               { cycle = cycle $0 "\n"; next }
                         { print }
' tests/soak/busy_gym.ihs > "$script"
rm -rf "$data"
exec "$build/ironhall" --headless --check-invariants --script "$script" --data-dir "$data" --seed "${SEED:-1}"
