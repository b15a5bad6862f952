# libFuzzer targets of the loaders that read outside input (data files, saves, scripts).
#
# Built in the clang configuration (-DTP_FUZZ=ON, usually with -DTP_SANITIZE=ON): every object
# of the build is compiled with -fsanitize=fuzzer-no-link, so a fuzz executable links the same
# game libraries the tests use. Adding a target takes two lines in tests/fuzz/CMakeLists.txt:
#
#   tp_add_fuzz_target(NAME SOURCE)            # links the whole game
#   tp_add_fuzz_target(NAME SOURCE PLATFORM)   # links the engine layer only
#
# and a seed corpus in tests/fuzz/corpus/NAME/ (inputs that once failed go to
# tests/fuzz/regressions/NAME/). Each target becomes the test "fuzz.NAME": it replays the
# corpus and the regressions, then fuzzes for TP_FUZZ_SMOKE_SECONDS from a fixed seed (a slower
# machine runs a prefix of the same inputs, so a commit that passes keeps passing). `scripts/fuzz NAME SECONDS`
# runs one for longer.

set(TP_FUZZ_SMOKE_SECONDS 5 CACHE STRING "Seconds each fuzz target runs in the test suite")

function(tp_add_fuzz_target name source)
  cmake_parse_arguments(ARG "PLATFORM" "" "" ${ARGN})
  set(exe fuzz_${name})
  add_executable(${exe} ${source})
  target_link_libraries(${exe} PRIVATE -fsanitize=fuzzer tp_fuzzsupport)
  if(ARG_PLATFORM)
    target_link_libraries(${exe} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,tp_platform>")
  else()
    tp_link_game(${exe})
  endif()
  set(corpus "${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name}")
  set(regressions "${CMAKE_SOURCE_DIR}/tests/fuzz/regressions/${name}")
  set(work "${CMAKE_BINARY_DIR}/fuzz-smoke/${name}")
  file(MAKE_DIRECTORY "${corpus}" "${regressions}")
  # New inputs go to the first folder, emptied for each run (the repository's folders are only read),
  # so the smoke run replays the same inputs every time.
  add_test(NAME fuzz.${name}
    COMMAND sh -c "rm -rf \"$1\" && mkdir -p \"$1/new\" \"$1/artifacts\" && shift && exec \"$@\"" fuzz-smoke
            ${work} $<TARGET_FILE:${exe}> -seed=1 -max_total_time=${TP_FUZZ_SMOKE_SECONDS} -timeout=10 -rss_limit_mb=2048
            -artifact_prefix=${work}/artifacts/ -print_final_stats=1 ${work}/new ${corpus} ${regressions})
  set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz
    ENVIRONMENT "TP_DATA_DIR=${TP_DATA_DIR};ASAN_OPTIONS=detect_leaks=0")
endfunction()
