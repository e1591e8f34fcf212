#!/usr/bin/env bash
# Runs every fuzzer, or the ones named, for RUNS executions each, side by side, under
# AddressSanitizer (with leak checks) and UndefinedBehaviorSanitizer, and prints how many ran:
#
#   bash scripts/fuzz.sh RUNS [script_reader scene_loader translation_loader command_line settings_store]
#
# Each keeps what it finds in build-fuzz/fuzz-corpus/<target>/ for the next run, and writes a
# failing input to build-fuzz/fuzz-<target>-crash-* (or leak-*, timeout-*); its output is in
# build-fuzz/fuzz-logs/<target>.log. Copy a failing input into tests/fuzz_cases/<target>/ once
# the fault is mended, so the test suite keeps running it.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:?usage: scripts/fuzz.sh RUNS [TARGET...]}"
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(script_reader scene_loader translation_loader command_line settings_store)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIH_FUZZ=ON > /dev/null
cmake --build build-fuzz -j"$(nproc)" --target ih_fuzzers
./build-fuzz/ih_fuzz_seeds build-fuzz/fuzz-seeds build-fuzz/fuzz-corpus
mkdir -p build-fuzz/fuzz-logs

for target in "${targets[@]}"; do
  (
    status=0
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "./build-fuzz/fuzz_$target" -runs="$runs" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/fuzz-$target-" "build-fuzz/fuzz-corpus/$target" "build-fuzz/fuzz-seeds/$target" \
      > "build-fuzz/fuzz-logs/$target.log" 2>&1 || status=$?
    echo "$status" > "build-fuzz/fuzz-logs/$target.status"
  ) &
done
wait

failed=0
for target in "${targets[@]}"; do
  log="build-fuzz/fuzz-logs/$target.log"
  status="$(cat "build-fuzz/fuzz-logs/$target.status")"
  executed="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)"
  rss="$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -1)"
  if [ "$status" = 0 ]; then
    echo "$target: ${executed:-?} executions, ${speed:-?} a second, peak ${rss:-?} MB: clean"
  else
    echo "$target: FAILED (status $status) after ${executed:-?} executions; see $log"
    failed=1
  fi
done
exit "$failed"
