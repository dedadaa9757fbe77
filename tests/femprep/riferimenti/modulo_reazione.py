#!/usr/bin/env python3
"""Subgrade modulus by Bowles (Foundation Analysis and Design, 5th ed., §9-6):
ks = 80 (c Nc + 0.5 gamma B Ng) in kN/m3 (the factor 40 of qult at 25 mm
settlement, times 2 for the safety factor), Brinch Hansen's factors,
Ng = 1.5 (Nq - 1) tan(phi). Below the water table gamma is the submerged
weight. Values copied into tests/femprep/test_molle_plinti.cpp.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/femprep/test_molle_plinti.cpp",)

from math import exp, pi, tan, radians

phi, c, B = 30.0, 0.0, 0.50          # degrees, kPa, m
g = 950 / 101.97                     # submerged 950 daN/m3 (the conversion cancels below)
t = tan(radians(phi))
Nq = exp(pi * t) * tan(radians(45 + phi / 2)) ** 2
Ng = 1.5 * (Nq - 1) * t
k = 80 * (0.5 * g * B * Ng)          # kN/m3
print("Bowles ks %.7f daN/cm3" % (k * 101.97 / 1e6))
atteso("Bowles ks", k * 101.97 / 1000000.0, 0.2863265, 5.05e-08)
