# Helpers for the folder-per-library layout.

# kuvo_library(NAME DIR [DEPS...]): all *.cpp directly in DIR form kuvo_NAME,
# linked with kuvo_DEP for every DEP named that exists. A library names only
# the floors below it; the link order follows from these edges, so no
# library may call one above it.
function(kuvo_library name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(REMOVE_ITEM srcs ${CMAKE_SOURCE_DIR}/shell/main.cpp)
  if(NOT srcs)
    return()
  endif()
  add_library(kuvo_${name} STATIC ${srcs})
  target_include_directories(kuvo_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  foreach(dep ${ARGN})
    if(TARGET kuvo_${dep})
      target_link_libraries(kuvo_${name} PUBLIC kuvo_${dep})
    endif()
  endforeach()
endfunction()

# kuvo_test_compile_options(TARGET): the test programs are compiled without
# optimisation. Nine tenths of the build's compile time go into the test
# files (their assertion macros are costly to optimise), and they gain
# nothing from it: the code under test lives in the libraries, built with
# the build type's flags. On x86-64 the floating-point results do not depend
# on the optimisation level (SSE arithmetic, no contraction in ISO C++ mode).
function(kuvo_test_compile_options target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()

# kuvo_tests(NAME LINK [DIR]): all *.cpp in tests/DIR (DIR defaults to NAME)
# form the test program test_NAME, linked with kuvo_LINK (and so with what
# lies below it). A test folder without sources, or a library that is not
# built, stops the configuration: a test program must not drop out of the
# build (and its tests out of the run) without a word.
function(kuvo_tests name link)
  set(dir ${name})
  if(ARGC GREATER 2)
    set(dir ${ARGV2})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT srcs)
    message(FATAL_ERROR "kuvo_tests(${name}): the test folder tests/${dir} holds no *.cpp; "
                        "test_${name} would not be built")
  endif()
  if(NOT TARGET kuvo_${link})
    message(FATAL_ERROR "kuvo_tests(${name}): the library kuvo_${link} is not built "
                        "(no *.cpp in its folder); test_${name} from tests/${dir} cannot link")
  endif()
  add_executable(test_${name} ${srcs})
  kuvo_test_compile_options(test_${name})
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  # The print tool's reader: every document a test writes is read by it
  # (tests/document_check.h).
  target_link_libraries(test_${name} PRIVATE kuvo_${link} tamrel_reader GTest::gtest_main GTest::gmock)
  target_compile_definitions(test_${name} PRIVATE
    KUVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    KUVO_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # The fuzz tests of the file readers (a suite or test name with "Fuzz")
  # carry the label "fuzz", so that they can be run alone (ctest -L fuzz, as
  # the sanitizer step of CI does) or left out (ctest -LE fuzz).
  gtest_discover_tests(test_${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    TEST_FILTER "-*Fuzz*"
    PROPERTIES ENVIRONMENT "KUVO_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
  gtest_discover_tests(test_${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    TEST_FILTER "*Fuzz*"
    PROPERTIES ENVIRONMENT "KUVO_SOURCE_DIR=${CMAKE_SOURCE_DIR}" LABELS fuzz
    DISCOVERY_TIMEOUT 60)
endfunction()
