#!/usr/bin/env bash
# Installs what is needed, builds and runs every test: once as built for play, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of each fuzzer under both.
# The benchmarks are built, not run. Last, the browser build and its tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="$(nproc)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DIH_SANITIZE=ON -DIH_BENCH=OFF
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
# The fuzzers (clang, libFuzzer), a few seconds each under the same sanitizers; scripts/fuzz.sh
# runs them for as many executions as asked.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIH_FUZZ=ON
cmake --build build-fuzz -j"$jobs" --target ih_fuzzers
ctest --test-dir build-fuzz --output-on-failure -j"$jobs"
# The browser build (scripts/web.sh installs and builds it): the headless game as WebAssembly
# under Node.js plays every scenario to the same lines as the native one, and the page plays in
# Debian's chromium, driven by touches (tests/web/).
IH_WEB_JOBS="$jobs" bash scripts/web.sh --build-only
IH_WEB_JOBS="$jobs" bash tests/web/compare_scenarios.sh build/ironhall build-web/ironhall-headless
node tests/web/browser_test.mjs build-web/site build-web/browser-test
