# The fuzz build (-DIH_FUZZ=ON, clang): one libFuzzer program per target, fuzz_<target>, the
# seed maker ih_fuzz_seeds, and a short run of each as a test. scripts/fuzz.sh runs each for a
# given number of executions.

# The targets link the headless part of the app layer only: the fuzz build has no window.

add_executable(ih_fuzz_seeds tools/fuzz/make_seeds.cpp)
target_link_libraries(ih_fuzz_seeds PRIVATE ih_fuzz_targets)

set(IH_FUZZ_NAMES script_reader scene_loader translation_loader command_line settings_store)
add_custom_target(ih_fuzzers)
add_dependencies(ih_fuzzers ih_fuzz_seeds)
foreach(name ${IH_FUZZ_NAMES})
  add_executable(fuzz_${name} tools/fuzz/fuzz_main.cpp)
  target_compile_definitions(fuzz_${name} PRIVATE IH_FUZZ_TARGET_NAME="${name}")
  target_link_libraries(fuzz_${name} PRIVATE ih_fuzz_targets)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(ih_fuzzers fuzz_${name})
endforeach()

# A few seconds of each, from the seeds, into a corpus of their own that every test run starts
# afresh (scripts/fuzz.sh keeps its corpus in fuzz-corpus/ from run to run).
set(IH_FUZZ_SECONDS 5 CACHE STRING "How long each fuzz test runs")
set(IH_FUZZ_SEEDS ${CMAKE_CURRENT_BINARY_DIR}/fuzz-seeds)
set(IH_FUZZ_TEST_CORPUS ${CMAKE_CURRENT_BINARY_DIR}/fuzz-test-corpus)
enable_testing()
add_test(NAME fuzz.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${IH_FUZZ_TEST_CORPUS})
add_test(NAME fuzz.seeds COMMAND ih_fuzz_seeds ${IH_FUZZ_SEEDS} ${IH_FUZZ_TEST_CORPUS})
set_tests_properties(fuzz.clean PROPERTIES FIXTURES_SETUP fuzz.clean)
set_tests_properties(fuzz.seeds PROPERTIES FIXTURES_SETUP fuzz.seeds FIXTURES_REQUIRED fuzz.clean)
foreach(name ${IH_FUZZ_NAMES})
  add_test(NAME fuzz.${name}
    COMMAND fuzz_${name} -max_total_time=${IH_FUZZ_SECONDS} -timeout=30 -rss_limit_mb=4096
            -print_final_stats=1 -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/fuzz-${name}-
            ${IH_FUZZ_TEST_CORPUS}/${name} ${IH_FUZZ_SEEDS}/${name})
  set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 300 FIXTURES_REQUIRED fuzz.seeds
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
endforeach()
