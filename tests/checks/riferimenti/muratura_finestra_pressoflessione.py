#!/usr/bin/env python3
"""Hand figure of the in-plane bending row of the masonry window, pier 1 of
the first wall of the masonry example (250 x 30 cm, design strength fd =
30 daN/cm², axial force 8415 daN at its bottom section, as the window's
rows give them): the ultimate moment of a plain masonry pier, NTC 2018
§7.8.2.2.1 (7.8.2),

    Mu = l² t σ0 / 2 · (1 − σ0 / (0.85 fd)),   σ0 = N / (l t),

in daN·cm, shown in daN·m.

Prints the value that tests/checks/test_risultati_elementi.cpp asserts.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_risultati_elementi.cpp",)

l, t = 250.0, 30.0      # cm
fd = 30.0               # daN/cm²
N = 8415.0              # daN, compression
s0 = N / (l * t)
Mu = l**2 * t * s0 / 2 * (1 - s0 / (0.85 * fd)) / 100
print(f"sigma0 = {s0:.5f} daN/cm2, Mu = {Mu:.2f} daNm")
atteso("Mu", Mu, 10055.92, 0.01)
