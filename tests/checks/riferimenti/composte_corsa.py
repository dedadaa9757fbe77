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

# The same column with the bars of its section type: 8 bars of 16 mm, B450C
# (fsk 450 N/mm2, gamma_s 1.15), centres 40 mm inside the concrete's faces
# (at 200 - 40 = 160 mm from the axes); the bars take their area from the
# concrete: Npl,Rd = Aa fy / gamma_a + 0.85 Ac fck / gamma_c + As fsk / gamma_s
# (EN 1994-1-1 (6.30)).
import math  # noqa: E402

As = 8 * math.pi * 16.0 ** 2 / 4
fsk, gamma_s = 450.0, 1.15
Ac_b = 400.0 * 400.0 - Aa - As
Npl_Rd_b = Aa * fy / gamma_a + 0.85 * Ac_b * fck / gamma_c + As * fsk / gamma_s
print(f"con 8 barre da 16 mm: As = {As:.1f} mm2, As fsd = {As * fsk / gamma_s / 1e3:.1f} kN, "
      f"Npl,Rd = {Npl_Rd_b / 1e3:.1f} kN")
atteso("Npl,Rd con le barre [kN]", Npl_Rd_b / 1e3, 4807.6, 0.05)
