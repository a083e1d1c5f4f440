# Helpers for the folder-per-library layout.

set(KUVO_UPPER_LIBS "")
set(KUVO_LOWER_LIBS "")

# kuvo_module(NAME DIR [DEPS...]): all *.cpp directly in DIR form kuvo_NAME.
# host and common name their downward dependencies; the upper layers are
# gathered into kuvo_all.
function(kuvo_module name dir)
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
  if(NOT name STREQUAL "host" AND NOT name STREQUAL "common")
    set(KUVO_UPPER_LIBS ${KUVO_UPPER_LIBS} kuvo_${name} PARENT_SCOPE)
  endif()
endfunction()

# kuvo_library(NAME DIR [DEPS...]): all *.cpp directly in DIR form kuvo_NAME,
# linked with kuvo_DEP for every DEP named. A library declares only the
# floors below it; it never joins the group of the upper folders.
function(kuvo_library name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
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
  set(KUVO_LOWER_LIBS ${KUVO_LOWER_LIBS} kuvo_${name} PARENT_SCOPE)
endfunction()

function(kuvo_finish_modules)
  add_library(kuvo_all INTERFACE)
  target_include_directories(kuvo_all INTERFACE ${CMAKE_SOURCE_DIR})
  if(KUVO_UPPER_LIBS)
    foreach(lib ${KUVO_UPPER_LIBS})
      if(TARGET kuvo_common)
        target_link_libraries(${lib} PUBLIC kuvo_common)
      endif()
      foreach(lower ${KUVO_LOWER_LIBS})
        target_link_libraries(${lib} PUBLIC ${lower})
      endforeach()
    endforeach()
    string(JOIN "," group ${KUVO_UPPER_LIBS})
    target_link_libraries(kuvo_all INTERFACE "$<LINK_GROUP:RESCAN,${group}>")
  endif()
  if(TARGET kuvo_common)
    target_link_libraries(kuvo_all INTERFACE kuvo_common)
  endif()
  if(TARGET kuvo_host)
    target_link_libraries(kuvo_all INTERFACE kuvo_host)
  endif()
endfunction()

# kuvo_tests(NAME LINK [DIR]): all *.cpp in tests/DIR (DIR defaults to NAME)
# form the test program test_NAME, linked with kuvo_LINK.
function(kuvo_tests name link)
  set(dir ${name})
  if(ARGC GREATER 2)
    set(dir ${ARGV2})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  if(NOT TARGET kuvo_${link})
    return()
  endif()
  add_executable(test_${name} ${srcs})
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE kuvo_${link} GTest::gtest_main GTest::gmock)
  target_compile_definitions(test_${name} PRIVATE
    KUVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    KUVO_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(test_${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "KUVO_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
