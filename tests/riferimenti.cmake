# The reference scripts beside the tests, run by the suite: one ctest entry per
# script (they run in parallel), each through tests/support/esegui_riferimenti.py,
# which runs the script (its `atteso` calls check its figures) and finds the
# values it expects among the literals of the C++ tests it names.
# The interpreter must have numpy (scripts/setup installs python3-numpy for the
# system python3; a python3 earlier in PATH may lack it).
set(_movra_rif_python "")
foreach(_cand /usr/bin/python3 python3)
  if(IS_ABSOLUTE "${_cand}")
    set(_prog "${_cand}")
  else()
    find_program(_prog NAMES ${_cand})
  endif()
  if(_prog AND EXISTS "${_prog}")
    execute_process(COMMAND "${_prog}" -c "import numpy" RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_QUIET)
    if(_rc EQUAL 0)
      set(_movra_rif_python "${_prog}")
      break()
    endif()
  endif()
  unset(_prog CACHE)
  unset(_prog)
endforeach()

if(NOT _movra_rif_python)
  message(WARNING "riferimenti: nessun python3 con numpy; gli script di riferimento non sono tra i test")
  return()
endif()

set(_movra_rif_runner "${CMAKE_CURRENT_SOURCE_DIR}/support/esegui_riferimenti.py")
file(GLOB_RECURSE _movra_rif_scripts CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.py")
list(FILTER _movra_rif_scripts INCLUDE REGEX "/riferimenti/[^/]+\\.py$")
# The few scripts that take minutes (strip integrations of whole domains) are
# kept out of the quick label.
set(_movra_rif_lenti)
# Scripts of half a minute or more: started first, so that a fresh tree (no
# timings kept by ctest yet) does not leave them to the end of the run.
set(_movra_rif_lunghi
  checks/riferimenti/sezione_gruppo_pareti.py checks/riferimenti/staffe_barre_colonne.py
  checks/riferimenti/progetto_pilastri_forme.py checks/riferimenti/composte_sezioni.py)
foreach(_s IN LISTS _movra_rif_scripts)
  file(RELATIVE_PATH _rel "${CMAKE_CURRENT_SOURCE_DIR}" "${_s}")
  string(REGEX REPLACE "\\.py$" "" _nome "${_rel}")
  string(REPLACE "/riferimenti/" "." _nome "${_nome}")
  string(REPLACE "/" "." _nome "${_nome}")
  add_test(NAME riferimenti.${_nome}
           COMMAND "${_movra_rif_python}" -B "${_movra_rif_runner}" "${_s}")
  if(_rel IN_LIST _movra_rif_lenti)
    set_tests_properties(riferimenti.${_nome} PROPERTIES LABELS "riferimenti;slow" TIMEOUT 1800 SKIP_RETURN_CODE 77)
  else()
    set_tests_properties(riferimenti.${_nome} PROPERTIES LABELS "riferimenti;quick" TIMEOUT 600 SKIP_RETURN_CODE 77)
  endif()
  if(_rel IN_LIST _movra_rif_lunghi)
    set_tests_properties(riferimenti.${_nome} PROPERTIES COST 500)
  endif()
endforeach()
add_test(NAME riferimenti.in_sospeso
         COMMAND "${_movra_rif_python}" -B "${_movra_rif_runner}" --elenco)
set_tests_properties(riferimenti.in_sospeso PROPERTIES LABELS "riferimenti;quick")
