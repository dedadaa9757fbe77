#!/usr/bin/env python3
"""The alternative yield chord rotation of a beam or column, by hand.

Reference for test_pareti_corda_nomi.cpp. The formula as the members'
damage-limitation checks take it (EN 1998-3 (A.10a) family, the
alternative of Circolare 2019 C8.7.2.7): with phi in 1/m, L = Lv in m,
db in m, fy and fc in MPa and D in cm as passed:

  theta_y = phi L/3 + 0.0022 max(0, 1 - L/(600 D)) + phi db fy/(8 sqrt(fc)).

Case: phi_y = 1e-4 1/cm, Lv = 200 cm, h = 50 cm, db = 16 mm, fc = 200,
fy = 4400 daN/cm2, D = 60 cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_corda_nomi.cpp",)

import math

phi, L, db, fy, fc, D = 1e-4 * 100, 200 / 100, 16 / 1000, 4400 / 10, 200 / 10, 60.0
t = phi * L / 3 + 0.0022 * max(0.0, 1 - L / (600 * D)) + phi * db * fy / (8 * math.sqrt(fc))
print(f"theta_y alternative = {t:.10e}")
atteso("theta_y alternative", t, 0.010834284265, 1e-06)
