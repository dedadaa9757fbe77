#!/usr/bin/env python3
"""Hand reference of the mortar and block strengths of an infill typology
that does not give its own (an archive of before they were kept, or 0 typed
in the table), as the reader's notice, the table's refusals and the report's
typology lines print them.

- mortar classes by their strength, NTC 2018 Table 11.10.III (mortars of
  guaranteed performance): M2,5 2.5, M5 5, M10 10, M15 15, M20 20 N/mm2;
  fm of a class, in daN/cm2 (1 N/mm2 = 10 daN/cm2): 25, 50, 100, 150, 200;
  class not given: the weakest, M2,5;
- blocks' fbk from the masonry modulus when not given: fbk = E/1000, so that
  the masonry table's fk(fbk) stays below E/1000 (E = 1000 fk, NTC 2018
  §11.10.3.4): E = 45000 daN/cm2 gives 45;
- the masonry table (NTC 2018 Table 11.10.VI) starts at fbk 2 N/mm2 = 20
  daN/cm2: blocks below have no strength in it.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/platform/nubrel/test_modello_file.cpp", "tests/app/test_forme_dati_struttura.cpp",
            "tests/report/test_tamponamenti_relazione.cpp")

N_mm2 = 10.0  # daN/cm2
classi = {"M2,5": 2.5, "M5": 5.0, "M10": 10.0, "M15": 15.0, "M20": 20.0}
for nome, f in classi.items():
    print("%-5s fm = %6.1f daN/cm2" % (nome, f * N_mm2))
atteso("fm M2,5 (class not given)", classi["M2,5"] * N_mm2, 25, 1e-9)
atteso("fm M5", classi["M5"] * N_mm2, 50, 1e-9)
atteso("fm M20", classi["M20"] * N_mm2, 200, 1e-9)
E = 45000.0
print("fbk = E/1000 = %.2f daN/cm2" % (E / 1000))
atteso("fbk = E/1000", E / 1000, 45, 1e-9)
print("first row of the masonry table: fbk %.0f daN/cm2" % (2.0 * N_mm2))
atteso("fbk first row", 2.0 * N_mm2, 20, 1e-9)
