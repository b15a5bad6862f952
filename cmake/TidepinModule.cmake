# One static library per folder. Sources are globbed so that a new file needs no list edit;
# files ending in _test.cpp become that folder's test executable.
#
# Components register themselves from static initialisers, so every consumer links the game
# libraries whole (tp_link_game), or the linker would drop the registrations.

function(tp_add_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.c")
  file(GLOB_RECURSE test_srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp")
  if(test_srcs)
    list(REMOVE_ITEM srcs ${test_srcs})
  endif()
  if(NOT srcs)
    set(srcs "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  tp_precompile(${name} "${CMAKE_SOURCE_DIR}/cmake/pch.h")
  foreach(dep IN LISTS ARG_DEPS)
    if(dep MATCHES "^tp_")
      # Game libraries are linked once each, whole, into every executable (tp_link_game);
      # between themselves they share only the include path.
    else()
      target_link_libraries(${name} PUBLIC ${dep})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY TP_GAME_LIBS ${name})
  if(TP_BUILD_TESTS AND test_srcs)
    add_executable(${name}_tests ${test_srcs})
    tp_precompile(${name}_tests "${CMAKE_SOURCE_DIR}/cmake/pch_test.h")
    target_link_libraries(${name}_tests PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,tp_testsupport>" GTest::gtest GTest::gtest_main ${ARG_TEST_DEPS})
    if(name STREQUAL "tp_platform")
      # The engine layer stands alone: its tests need no game library.
      target_link_libraries(${name}_tests PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,tp_platform>")
    else()
      tp_link_game(${name}_tests)
    endif()
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
      PROPERTIES ENVIRONMENT "TP_DATA_DIR=${TP_DATA_DIR}")
  endif()
endfunction()

# Precompiled headers (TP_PCH): the standard and engine headers every file includes are parsed
# once per target instead of once per file.
function(tp_precompile target header)
  if(TP_PCH)
    target_precompile_headers(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
  endif()
endfunction()

# Links every game library whole; called at the end of configuration for targets that asked.
function(tp_link_game target)
  set_property(GLOBAL APPEND PROPERTY TP_GAME_CONSUMERS ${target})
endfunction()

function(tp_finish_links)
  get_property(libs GLOBAL PROPERTY TP_GAME_LIBS)
  get_property(consumers GLOBAL PROPERTY TP_GAME_CONSUMERS)
  foreach(c IN LISTS consumers)
    foreach(l IN LISTS libs)
      target_link_libraries(${c} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${l}>")
    endforeach()
  endforeach()
endfunction()
