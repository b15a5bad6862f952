# libFuzzer targets of the analytics' readers of outside text: the remote "rtm" value, the
# install-request parsers and the Firebase user-property shortening. Built with clang when
# TP_FUZZ_ANALYTICS is on (every object is compiled with -fsanitize=fuzzer-no-link); each target
# also becomes the smoke test "fuzz.NAME", which replays its seed corpus (tests/fuzz/corpus/NAME)
# and fuzzes for TP_FUZZ_ANALYTICS_SECONDS.
set(TP_FUZZ_ANALYTICS_SECONDS 5 CACHE STRING "Seconds each analytics fuzz target runs as a test")
enable_testing()
foreach(name rtm attribution firebase_trim)
  add_executable(fuzz_${name} "${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_${name}.cpp")
  target_include_directories(fuzz_${name} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_link_libraries(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  tp_link_game(fuzz_${name})
  set(work "${CMAKE_BINARY_DIR}/fuzz-work/${name}")
  file(MAKE_DIRECTORY "${work}/new" "${work}/artifacts")
  add_test(NAME fuzz.${name}
    COMMAND fuzz_${name} -max_total_time=${TP_FUZZ_ANALYTICS_SECONDS} -timeout=10 -rss_limit_mb=2048
            -artifact_prefix=${work}/artifacts/ -print_final_stats=1
            "${work}/new" "${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name}")
  set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endforeach()
