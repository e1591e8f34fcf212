#!/bin/sh
# The busy-gym soak at full length: tests/soak/busy_gym.ihs with its cycle repeated for HOURS
# game hours (24 by default), headless, the gym checking its own rules after every frame, and a
# sample written every game hour (the game time, the objects, the resident memory), which
# scripts/soak_samples.sh then checks: the last hour within 5 % of the first. CTest plays the
# cycle once.
#
#   scripts/soak.sh [HOURS] [BUILD_DIR]        e.g. scripts/soak.sh 24 build-soak
#
# Each cycle lasts at least five game minutes, so the script holds 12 cycles for every hour
# and the run stops (--stop-after) at the first command past HOURS game hours. The script it
# plays is written to BUILD_DIR/soak-busy-gym.ihs, so a failing line can be looked up there;
# the samples go to BUILD_DIR/soak-samples.txt and the saved game to BUILD_DIR/soak-data.
# SAMPLE_EVERY (game seconds, default 3600) samples more often, for a short run.
set -e
cd "$(dirname "$0")/.."
hours="${1:-24}"
build="${2:-build}"
every="${SAMPLE_EVERY:-3600}"
script="$build/soak-busy-gym.ihs"
samples="$build/soak-samples.txt"
data="$build/soak-data"
awk -v cycles="$((hours * 12))" '
  /^# ---- cycle/        { in_cycle = 1; next }
  /^# ---- end of cycle/ { for (i = 0; i < cycles; ++i) printf "%s", cycle; in_cycle = 0; next }
  in_cycle               { cycle = cycle $0 "\n"; next }
                         { print }
' tests/soak/busy_gym.ihs > "$script"
rm -rf "$data"
status=0
"$build/ironhall" --headless --check-invariants --script "$script" --data-dir "$data" --seed "${SEED:-1}" \
  --samples "$samples" --sample-every "$every" --stop-after "$((hours * 3600))" || status=$?
if [ "$status" -ne 0 ]; then
  echo "soak: the run failed (exit $status); samples so far in $samples" >&2
  exit "$status"
fi
exec sh scripts/soak_samples.sh "$samples" "$hours"
