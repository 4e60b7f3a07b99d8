# Project-wide helpers: warning flags, library and test targets, and the check that
# keeps Widgets headers out of the domain libraries.

set(ORLEX_DOMAIN_LIBRARIES "" CACHE INTERNAL "")

function(orlex_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(ORLEX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_KEYWORDS)
endfunction()

# orlex_add_library(name [DOMAIN] SOURCES ... LIBS ...)
# DOMAIN marks a library of rules that must build without Widgets.
function(orlex_add_library name)
  cmake_parse_arguments(ARG "DOMAIN" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  orlex_set_warnings(${name})
  if(ARG_DOMAIN)
    set(ORLEX_DOMAIN_LIBRARIES ${ORLEX_DOMAIN_LIBRARIES} ${name} CACHE INTERNAL "")
    set_property(TARGET ${name} PROPERTY ORLEX_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
endfunction()

# orlex_add_test(name SOURCES ... LIBS ...): a GoogleTest binary registered with CTest.
# Tests run headless (offscreen, on a desktop-sized screen so that forms show whole, as
# they do on a workstation) and never wait on a lock.
function(orlex_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  orlex_set_warnings(${name})
  target_compile_definitions(${name} PRIVATE ORLEX_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
                             ORLEX_SOURCE_DIST_RPT="${PROJECT_SOURCE_DIR}/dist/rpt")
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/offscreen-screen.json"
               ENVIRONMENT_MODIFICATION "ORLEX_LOCK_NOWAIT=set:1"
    DISCOVERY_TIMEOUT 60)
endfunction()

# orlex_add_bench(name SOURCES ... LIBS ...): a Google Benchmark binary under bench/.
function(orlex_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  orlex_set_warnings(${name})
endfunction()

# Fails the build when a domain library's sources (and the headers beside them) include
# a Widgets header.
function(orlex_add_widgets_check)
  set(files "")
  foreach(lib IN LISTS ORLEX_DOMAIN_LIBRARIES)
    get_property(dir TARGET ${lib} PROPERTY ORLEX_SOURCE_DIR)
    get_target_property(sources ${lib} SOURCES)
    foreach(src IN LISTS sources)
      if(NOT IS_ABSOLUTE "${src}")
        set(src "${dir}/${src}")
      endif()
      list(APPEND files "${src}")
      get_filename_component(stem "${src}" NAME_WLE)
      get_filename_component(srcdir "${src}" DIRECTORY)
      if(EXISTS "${srcdir}/${stem}.h")
        list(APPEND files "${srcdir}/${stem}.h")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES files)
  string(REPLACE ";" "|" files "${files}")
  add_custom_target(widgets_check ALL
    COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" -P ${PROJECT_SOURCE_DIR}/cmake/CheckNoWidgets.cmake
    COMMENT "Checking that domain libraries include no Widgets header"
    VERBATIM)
endfunction()
