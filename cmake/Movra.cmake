# One static library per source folder: every .cpp of the folder (not of its
# subfolders) belongs to it, so that adding a unit needs no edit here. A
# folder too large to keep flat names its stage and family subfolders with
# FOLDERS: their units belong to the same library, and each subfolder's own
# list declares, with movra_folder(), which sibling folders it may include.
#
#   movra_library(<name> [QT] [FOLDERS subfolders...] [DEPS targets...])
#
# QT marks a window library (a ui/ folder): it gets AUTOMOC and the Qt
# precompiled header.
function(movra_library name)
  cmake_parse_arguments(ARG "QT" "" "DEPS;FOLDERS" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  list(FILTER _srcs EXCLUDE REGEX "/main\\.cpp$")
  file(GLOB _hdrs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  foreach(_f IN LISTS ARG_FOLDERS)
    file(GLOB _fs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${_f}/*.cpp")
    file(GLOB _fh CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${_f}/*.h")
    list(APPEND _srcs ${_fs})
    list(APPEND _hdrs ${_fh})
  endforeach()
  if(NOT _srcs)
    # A folder whose units are headers only still gives a target to link.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${_srcs} ${_hdrs})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
    target_link_libraries(${name} PUBLIC Qt6::Widgets)
    target_precompile_headers(${name} REUSE_FROM movra_qt_pch)
  endif()
  set(MOVRA_FOLDER_TARGET ${name})
  foreach(_f IN LISTS ARG_FOLDERS)
    add_subdirectory(${_f})
  endforeach()
endfunction()

# A subfolder of a library's FOLDERS: USES names the sibling folders its
# units may include (the layering test holds the includes to it).
#
#   movra_folder(USES folders...)
function(movra_folder)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  foreach(_u IN LISTS ARG_USES)
    if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/../${_u}/CMakeLists.txt")
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}: cartella usata inesistente: ${_u}")
    endif()
  endforeach()
endfunction()

# One GoogleTest program per test folder, every .cpp of the folder.
#
#   movra_test(<name> [QT] DEPS targets... [SLOW suites...] [PER_CASE suites...]
#              [FIXTURE suite=fixture...] [FIXTURE_SETUP suite=fixture...])
#
# ctest gets one entry per suite (<name>.<suite>, run with --gtest_filter),
# listed from the built program before each ctest run (cmake/MovraTestList.cmake),
# so that the suites of one program run side by side; running the program
# itself still runs all its tests in one process. Each entry has a test area
# of its own (MOVRA_TEST_TMP in its environment), so that suites that name
# the same working folder never meet. SLOW names the suites labelled "slow"
# (all others "quick": `ctest -L quick` is the fast loop) and started first;
# PER_CASE the suites split into one entry per case (a suite whose cases
# alone would hold up the run); FIXTURE the ctest fixtures a suite's entries
# need (FIXTURES_REQUIRED), FIXTURE_SETUP those they make (FIXTURES_SETUP).
function(movra_test name)
  cmake_parse_arguments(ARG "QT" "" "DEPS;SLOW;PER_CASE;FIXTURE;FIXTURE_SETUP" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT _srcs)
    return()
  endif()
  if(ARG_QT)
    list(APPEND _srcs "${CMAKE_SOURCE_DIR}/tests/support/qt_gtest_main.cpp")
  endif()
  add_executable(${name} ${_srcs})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  # The test area: the one ctest gives the entry, else the build tree's
  # (a program run by hand). <filesystem>, which every user includes, brings
  # std::getenv.
  target_compile_definitions(${name} PRIVATE
    MOVRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    "MOVRA_TEST_TMP=(std::getenv(\"MOVRA_TEST_TMP\") ? std::getenv(\"MOVRA_TEST_TMP\") : \"${CMAKE_BINARY_DIR}/test-tmp\")")
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Test)
    target_precompile_headers(${name} REUSE_FROM movra_qt_pch)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  set(_include "${CMAKE_CURRENT_BINARY_DIR}/${name}_entrate.cmake")
  file(GENERATE OUTPUT "${_include}" CONTENT
"# ctest reads this without the project's policies: its own, given back after.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
set(PROGRAMMA [==[${name}]==])
set(ESEGUIBILE [==[$<TARGET_FILE:${name}>]==])
set(ELENCO [==[${CMAKE_CURRENT_BINARY_DIR}/${name}_elenco.cmake]==])
set(SCRIPT_ELENCO [==[${CMAKE_SOURCE_DIR}/cmake/MovraTestList.cmake]==])
set(CMAKE_PROGRAMMA [==[${CMAKE_COMMAND}]==])
set(CARTELLA_PROVE [==[${CMAKE_BINARY_DIR}/test-tmp]==])
set(AMBIENTE [==[QT_QPA_PLATFORM=offscreen;MOVRA_DATA_DIR=${CMAKE_SOURCE_DIR}/data]==])
set(TIMEOUT 1200)
set(LENTE [==[${ARG_SLOW}]==])
set(PER_CASE [==[${ARG_PER_CASE}]==])
set(FIXTURE [==[${ARG_FIXTURE}]==])
set(FIXTURE_SETUP [==[${ARG_FIXTURE_SETUP}]==])
include([==[${CMAKE_SOURCE_DIR}/cmake/MovraTestList.cmake]==])
cmake_policy(POP)
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_include}")
endfunction()
