# Everything that CTest runs: the C++ tests, the playtest scripts, and the checks that start the real programs.

enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests ${PROJECT_BINARY_DIR}/tests SYMBOLIC)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/pictures)

# Trial runs of maps and vehicles: a library for the tests, and a program for whoever makes content.
add_library(kerflop_survey STATIC tools/survey/survey/trial_run.cpp)
target_include_directories(kerflop_survey PUBLIC tools/survey)
target_link_libraries(kerflop_survey PUBLIC kerflop_driver kerflop_game)

add_executable(kerflop-survey tools/survey/main.cpp)
target_link_libraries(kerflop-survey PRIVATE kerflop_survey CLI11::CLI11)

add_executable(kerflop-previews tools/previews/main.cpp)
target_link_libraries(kerflop-previews PRIVATE kerflop_survey)

add_executable(kerflop-tests)
kerflop_sources(kerflop-tests tests)
target_include_directories(kerflop-tests PRIVATE tests)
target_link_libraries(kerflop-tests PRIVATE kerflop_survey GTest::gmock GTest::gtest_main)
target_precompile_headers(kerflop-tests PRIVATE ${KERFLOP_COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
gtest_discover_tests(kerflop-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)

file(GLOB scripts CONFIGURE_DEPENDS tests/play/*.play)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scripts})
foreach(script ${scripts})
  cmake_path(GET script STEM name)
  file(STRINGS ${script} flags REGEX "^# flags:")
  string(REPLACE "# flags:" "" flags "${flags}")
  separate_arguments(flags UNIX_COMMAND "${flags}")
  add_test(NAME Play.${name} WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/pictures
           COMMAND kerflop-playtest --content ../tests/content --content ../content ${flags} ${script})
endforeach()

file(GLOB checks CONFIGURE_DEPENDS tests/programs/*_test.sh)
foreach(check ${checks})
  cmake_path(GET check STEM name)
  add_test(NAME Programs.${name} COMMAND bash ${check})
endforeach()
