# One static library per source folder, with its tests in the mirrored folder under tests/.
#   kitchen_module(platform_core DIR platform/core DEPS nlohmann_json::nlohmann_json)
# Sources and tests are globbed so that adding a file needs no edit here.
# GCC 12's flow-based warnings fire inside the standard library at -O2/-O3 where no fault exists
# (restrict in string concatenation, maybe-uninitialized through optional, array-bounds and
# stringop-overflow and -overread in vector and string code); they stay off so optimised builds keep -Werror for the rest.
set(KITCHEN_WARNINGS -Wall -Wextra -Wpedantic -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND KITCHEN_WARNINGS -Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
       -Wno-stringop-overread)
endif()
# clang 14 with its own libc++ (the browser build) has only <experimental/coroutine>, and warns about it.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 15)
  list(APPEND KITCHEN_WARNINGS -Wno-deprecated-experimental-coroutine)
endif()

# Every target parses the same heavy headers (the JSON library behind scene data, GoogleTest in tests);
# they are precompiled once per build and reused. SDL's targets are left out: pkg-config hands them
# feature macros the shared header was not built with.
file(WRITE ${CMAKE_BINARY_DIR}/kitchen_pch.cpp "")
add_library(kitchen_pch STATIC ${CMAKE_BINARY_DIR}/kitchen_pch.cpp)
target_compile_options(kitchen_pch PRIVATE ${KITCHEN_WARNINGS})
target_link_libraries(kitchen_pch PUBLIC nlohmann_json::nlohmann_json)
target_precompile_headers(kitchen_pch PRIVATE <nlohmann/json.hpp> <functional> <memory> <string> <vector>)
if(KITCHEN_BUILD_TESTS)
  add_library(kitchen_test_pch STATIC ${CMAKE_BINARY_DIR}/kitchen_pch.cpp)
  target_compile_options(kitchen_test_pch PRIVATE ${KITCHEN_WARNINGS})
  target_link_libraries(kitchen_test_pch PUBLIC GTest::gtest GTest::gmock nlohmann_json::nlohmann_json)
  target_precompile_headers(kitchen_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp>
                            <functional> <memory> <string> <vector>)
endif()

function(kitchen_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${M_DIR}/*.cpp)
  if(NOT srcs)
    message(STATUS "${name}: no sources yet, skipped")
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${KITCHEN_WARNINGS})
  target_link_libraries(${name} PUBLIC ${M_DEPS})
  if(NOT name MATCHES "sdl")
    target_precompile_headers(${name} REUSE_FROM kitchen_pch)
  endif()

  if(KITCHEN_BUILD_TESTS)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${M_DIR}/*.cpp)
    if(tests)
      add_executable(test_${name} ${tests})
      target_compile_options(test_${name} PRIVATE ${KITCHEN_WARNINGS})
      target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
      if(NOT name MATCHES "sdl")
        target_precompile_headers(test_${name} REUSE_FROM kitchen_test_pch)
      endif()
      target_link_libraries(test_${name} PRIVATE ${name} ${M_TEST_DEPS} kitchen_alloc_counter GTest::gtest GTest::gmock GTest::gtest_main)
      gtest_discover_tests(test_${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                           PROPERTIES ENVIRONMENT "KITCHEN_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
                           DISCOVERY_TIMEOUT 60)
    endif()
  endif()
endfunction()
