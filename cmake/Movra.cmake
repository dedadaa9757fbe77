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
#   movra_test(<name> [QT] DEPS targets...)
function(movra_test name)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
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
  target_compile_definitions(${name} PRIVATE
    MOVRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    MOVRA_TEST_TMP="${CMAKE_BINARY_DIR}/test-tmp")
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Test)
    target_precompile_headers(${name} REUSE_FROM movra_qt_pch)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;MOVRA_DATA_DIR=${CMAKE_SOURCE_DIR}/data"
    TIMEOUT 1200)
endfunction()
