#!/bin/sh
# Checks the samples of a long run (ironhall --samples FILE): the run reached HOURS samples (if
# given), and the object count and the resident memory of the last sample are within 5 % of the
# first. Prints the first and last sample and the change of each.
#
#   scripts/soak_samples.sh SAMPLES_FILE [HOURS]
set -e
file="$1"
want="${2:-0}"
if [ ! -s "$file" ]; then
  echo "soak_samples: no samples in \"$file\"" >&2
  exit 1
fi
awk -v want="$want" -v limit=5 '
  $1 != "sample" { next }
  {
    value["sample"] = $2
    for (i = 3; i < NF; i += 2) value[$i] = $(i + 1)
    if (n == 0) { firstObjects = value["objects"]; firstMemory = value["resident_kb"]; first = $0 }
    lastObjects = value["objects"]; lastMemory = value["resident_kb"]; last = $0; n = value["sample"]
    if (value["objects"] > maxObjects) maxObjects = value["objects"]
    if (value["resident_kb"] > maxMemory) maxMemory = value["resident_kb"]
    ++count
  }
  function change(a, b) { return a > 0 ? 100.0 * (b - a) / a : 0 }
  function off(a, b) { c = change(a, b); return c > limit || c < -limit }
  END {
    if (count == 0) { print "soak_samples: no sample lines" > "/dev/stderr"; exit 1 }
    printf "first: %s\nlast:  %s\n", first, last
    printf "samples: %d; objects %+.1f %% (highest %d), resident memory %+.1f %% (highest %d kB)\n",
           count, change(firstObjects, lastObjects), maxObjects, change(firstMemory, lastMemory), maxMemory
    bad = 0
    if (want > 0 && n < want) { printf "soak_samples: %d samples, %d wanted\n", n, want > "/dev/stderr"; bad = 1 }
    if (firstMemory < 0) { print "soak_samples: the resident memory was not measured" > "/dev/stderr"; bad = 1 }
    if (off(firstObjects, lastObjects)) { printf "soak_samples: the objects changed by more than %d %%\n", limit > "/dev/stderr"; bad = 1 }
    if (off(firstMemory, lastMemory)) { printf "soak_samples: the resident memory changed by more than %d %%\n", limit > "/dev/stderr"; bad = 1 }
    exit bad
  }
' "$file"
