# Run by ctest before it reads a test folder's entries (the folder's
# TEST_INCLUDE_FILES): lists the test program's suites and writes one ctest
# entry per suite (per case for the suites named PER_CASE), so that ctest
# spreads a program's suites over the cores instead of waiting for its
# slowest file. The list is rewritten only when the program, this script or
# the including file (the suite lists) is newer than it.
#
# Set by movra_test (the generated include file):
#   PROGRAMMA      the test program's name, the prefix of its entries
#   ESEGUIBILE     its path
#   ELENCO         the file of entries written here
#   CARTELLA_PROVE the test area; each entry gets a folder of its own in it
#   CMAKE_PROGRAMMA the cmake program (ctest does not tell it)
#   SCRIPT_ELENCO  this file (a newer one rewrites the list)
#   AMBIENTE       the environment of every entry (a list)
#   TIMEOUT        seconds
#   LENTE          suites labelled "slow" (the others "quick")
#   PER_CASE       suites split into one entry per case
#   FIXTURE        "<suite>=<fixture>" pairs: the suite's entries need the
#                  ctest fixture (FIXTURES_REQUIRED); a suite in several
#                  pairs needs them all
#   FIXTURE_SETUP  "<suite>=<fixture>" pairs: the suite's entries make it
#                  (FIXTURES_SETUP)
# A case of a PER_CASE suite with a parameter ("Case/param") needs or makes
# the fixture "<fixture>/param": each example its own.

function(_movra_quota out testo)
  # A name inside a bracket argument: no "]==]" can appear in a test name.
  set(${out} "[==[${testo}]==]" PARENT_SCOPE)
endfunction()

function(_movra_entrata righe nome filtro suite)
  string(REGEX REPLACE "[^A-Za-z0-9_.-]" "_" _cartella "${nome}")
  _movra_quota(_n "${PROGRAMMA}.${nome}")
  _movra_quota(_e "${ESEGUIBILE}")
  _movra_quota(_f "--gtest_filter=${filtro}")
  set(_env ${AMBIENTE} "MOVRA_TEST_TMP=${CARTELLA_PROVE}/${PROGRAMMA}/${_cartella}")
  # A bracket argument holding ';' is one list value of the property.
  _movra_quota(_env "${_env}")
  if(suite IN_LIST LENTE)
    set(_etichette "slow;${PROGRAMMA}")
    set(_costo 1000)
  else()
    set(_etichette "quick;${PROGRAMMA}")
    set(_costo 1)
  endif()
  _movra_quota(_c "${CARTELLA_PROVE}/${PROGRAMMA}/${_cartella}")
  # Some tests write straight into the test area: it exists before they run.
  # A passed entry's folder is removed (a full run leaves gigabytes of
  # solved examples otherwise); a failed one is kept to be looked at, and
  # MOVRA_TIENI_PROVE set in ctest's environment keeps every folder.
  _movra_quota(_sh [=["$0" "$@" || exit; [ -n "$MOVRA_TIENI_PROVE" ] || [ -z "$MOVRA_TEST_TMP" ] || rm -rf -- "$MOVRA_TEST_TMP"]=])
  set(_r "file(MAKE_DIRECTORY ${_c})\nadd_test(${_n} /bin/sh -c ${_sh} ${_e} ${_f} --gtest_brief=1)\n")
  string(APPEND _r "set_tests_properties(${_n} PROPERTIES ENVIRONMENT ${_env} TIMEOUT ${TIMEOUT} "
                   "LABELS [==[${_etichette}]==] COST ${_costo}")
  set(_param "")
  if(NOT nome STREQUAL suite AND nome MATCHES "/([^/.]+)$")
    set(_param "/${CMAKE_MATCH_1}")
  endif()
  # A suite named in several pairs needs (or makes) all their fixtures: one
  # value of the property, as a list.
  foreach(_tipo IN ITEMS FIXTURE FIXTURE_SETUP)
    set(_fixture "")
    foreach(_p IN LISTS ${_tipo})
      string(FIND "${_p}" "=" _k)
      string(SUBSTRING "${_p}" 0 ${_k} _s)
      math(EXPR _k "${_k} + 1")
      string(SUBSTRING "${_p}" ${_k} -1 _fx)
      if(_s STREQUAL suite)
        list(APPEND _fixture "${_fx}${_param}")
      endif()
    endforeach()
    if(_fixture)
      if(_tipo STREQUAL "FIXTURE")
        string(APPEND _r " FIXTURES_REQUIRED [==[${_fixture}]==]")
      else()
        string(APPEND _r " FIXTURES_SETUP [==[${_fixture}]==]")
      endif()
    endif()
  endforeach()
  string(APPEND _r ")\n")
  set(${righe} "${${righe}}${_r}" PARENT_SCOPE)
endfunction()

if(NOT EXISTS "${ESEGUIBILE}")
  # As gtest_discover_tests does: one failing entry says what is missing.
  add_test("${PROGRAMMA}_NOT_BUILT" "${PROGRAMMA}_NOT_BUILT")
  return()
endif()

# The including file carries the program's suite lists (slow, per case,
# fixtures): a change to them alone, with the program not rebuilt, lists
# again too.
if(NOT EXISTS "${ELENCO}" OR "${ESEGUIBILE}" IS_NEWER_THAN "${ELENCO}" OR
   "${SCRIPT_ELENCO}" IS_NEWER_THAN "${ELENCO}" OR "${CMAKE_PARENT_LIST_FILE}" IS_NEWER_THAN "${ELENCO}")
  set(_env)
  foreach(_a IN LISTS AMBIENTE)
    list(APPEND _env "${_a}")
  endforeach()
  execute_process(COMMAND "${CMAKE_PROGRAMMA}" -E env ${_env} "${ESEGUIBILE}" --gtest_list_tests
                  OUTPUT_VARIABLE _uscita ERROR_VARIABLE _errori RESULT_VARIABLE _rc TIMEOUT 120)
  if(NOT _rc EQUAL 0)
    # The program cannot list its tests: one entry runs it whole, so that
    # ctest shows the failure rather than a suite gone missing; nothing is
    # kept, the next run lists again.
    message(WARNING "${PROGRAMMA} --gtest_list_tests: ${_rc}\n${_errori}")
    add_test("${PROGRAMMA}" "${ESEGUIBILE}")
    return()
  else()
    string(REPLACE ";" "\\;" _uscita "${_uscita}")
    string(REPLACE "\n" ";" _righe "${_uscita}")
    set(_testo "")
    set(_suite "")
    set(_suiteScritte "")
    foreach(_l IN LISTS _righe)
      # "Suite.", possibly followed by "  # TypeParam = ..."; a case as
      # "  Name", possibly followed by "  # GetParam() = ...".
      string(REGEX REPLACE "  #.*$" "" _l "${_l}")
      if(_l MATCHES "^  ([^ ]+)$")
        set(_caso "${CMAKE_MATCH_1}")
        if(_suite IN_LIST PER_CASE)
          _movra_entrata(_testo "${_suite}.${_caso}" "${_suite}.${_caso}" "${_suite}")
        elseif(NOT _suite IN_LIST _suiteScritte)
          list(APPEND _suiteScritte "${_suite}")
          _movra_entrata(_testo "${_suite}" "${_suite}.*" "${_suite}")
        endif()
      elseif(_l MATCHES "^([^ ]+)\\.$")
        set(_suite "${CMAKE_MATCH_1}")
      endif()
    endforeach()
    # Written aside and renamed: a ctest started meanwhile reads the whole
    # list or the old one.
    string(RANDOM LENGTH 12 _caso)
    file(WRITE "${ELENCO}.${_caso}.tmp" "${_testo}")
    file(RENAME "${ELENCO}.${_caso}.tmp" "${ELENCO}")
  endif()
endif()
include("${ELENCO}")
