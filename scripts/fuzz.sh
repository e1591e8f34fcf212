#!/usr/bin/env bash
# Runs every fuzzer, or the ones named, for RUNS executions each, side by side, under
# AddressSanitizer (with leak checks) and UndefinedBehaviorSanitizer, and prints how many ran:
#
#   bash scripts/fuzz.sh RUNS [TARGET[=JOBS]...]
#   bash scripts/fuzz.sh 10000000 scene_loader=2 settings_store=4
#
# Targets: script_reader scene_loader translation_loader command_line settings_store (all when
# none is named). TARGET=JOBS splits that target's RUNS among JOBS libFuzzer processes run at
# once, each on a core of its own, sharing one corpus (each picks up what the others add); the
# executions of its jobs are added up. The script runs at a low priority (nice), as it may take hours.
#
# Each keeps what it finds in build-fuzz/fuzz-corpus/<target>/ for the next run, and writes a
# failing input to build-fuzz/fuzz-<target>-crash-* (or leak-*, timeout-*); its output is in
# build-fuzz/fuzz-logs/<target>/ (fuzz-N.log for each job). Copy a failing input into
# tests/fuzz_cases/<target>/ once the fault is mended, so the test suite keeps running it.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
runs="${1:?usage: scripts/fuzz.sh RUNS [TARGET[=JOBS]...]}"
shift
asked=("$@")
[ ${#asked[@]} -gt 0 ] || asked=(script_reader scene_loader translation_loader command_line settings_store)

renice -n 10 $$ > /dev/null 2>&1 || true
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIH_FUZZ=ON > /dev/null
cmake --build build-fuzz -j"$(nproc)" --target ih_fuzzers
./build-fuzz/ih_fuzz_seeds build-fuzz/fuzz-seeds build-fuzz/fuzz-corpus
fuzz="$root/build-fuzz"

targets=()
for entry in "${asked[@]}"; do
  target="${entry%%=*}"
  jobs=1
  [ "$entry" = "$target" ] || jobs="${entry#*=}"
  targets+=("$target")
  logs="$fuzz/fuzz-logs/$target"
  rm -rf "$logs"
  mkdir -p "$logs"
  # libFuzzer runs -runs per job: the jobs share RUNS, the first ones taking the remainder.
  per_job=$((runs / jobs))
  extra=$((runs % jobs))
  (
    cd "$logs"
    started="$(date +%s)"
    status=0
    for ((job = 0; job < jobs; ++job)); do
      job_runs=$((per_job + (job < extra ? 1 : 0)))
      (
        job_status=0
        ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
          "$fuzz/fuzz_$target" -runs="$job_runs" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
          -artifact_prefix="$fuzz/fuzz-$target-" "$fuzz/fuzz-corpus/$target" "$fuzz/fuzz-seeds/$target" \
          > "fuzz-$job.log" 2>&1 || job_status=$?
        echo "$job_status" > "fuzz-$job.status"
      ) &
    done
    wait
    for ((job = 0; job < jobs; ++job)); do
      [ "$(cat "fuzz-$job.status")" = 0 ] || status="$(cat "fuzz-$job.status")"
    done
    echo "$status" > status
    echo "$jobs" > jobs
    echo $(($(date +%s) - started)) > seconds
  ) &
done
wait

failed=0
for target in "${targets[@]}"; do
  logs="$fuzz/fuzz-logs/$target"
  status="$(cat "$logs/status")"
  jobs="$(cat "$logs/jobs")"
  seconds="$(cat "$logs/seconds")"
  executed=0
  peak=0
  for log in "$logs"/fuzz-*.log; do
    done_here="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
    rss="$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -1)"
    executed=$((executed + ${done_here:-0}))
    [ "${rss:-0}" -le "$peak" ] || peak="$rss"
  done
  speed=$((executed / (seconds > 0 ? seconds : 1)))
  summary="$executed executions by $jobs job(s) in ${seconds} s, $speed a second in all, peak $peak MB a job"
  if [ "$status" = 0 ]; then
    echo "$target: $summary: clean"
  else
    echo "$target: FAILED (status $status) after $summary; see $logs/"
    failed=1
  fi
done
exit "$failed"
