#!/usr/bin/env python3
"""Plastic resistance of the composite column of the check run's example, by hand.

The framed example's first-storey column made of an HE 200 B (catalogue area
78.08 cm2) encased in 40 x 40 cm of C25/30, S275 (fy 275 N/mm2), no bars:
Npl,Rd = Aa fy / gamma_a + 0.85 Ac fck / gamma_c (EN 1994-1-1 (6.30) with the
encased section's 0.85; NTC 2018 par. 4.3.5.2.1, gamma_a 1.05, gamma_c 1.5).
Units N, mm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_colonne_composte_run.cpp",)

Aa = 7808.0
fy, gamma_a = 275.0, 1.05
fck, gamma_c = 25.0, 1.5
Ac = 400.0 * 400.0 - Aa
Npl_Rd = Aa * fy / gamma_a + 0.85 * Ac * fck / gamma_c
print(f"Aa fyd = {Aa * fy / gamma_a / 1e3:.1f} kN, 0.85 Ac fcd = {0.85 * Ac * fck / gamma_c / 1e3:.1f} kN")
print(f"Npl,Rd = {Npl_Rd / 1e3:.1f} kN")
atteso("Npl,Rd [kN]", Npl_Rd / 1e3, 4201.0, 0.05)
