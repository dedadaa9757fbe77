#!/usr/bin/env python3
"""Reference values of the masonry tests of the mesh and of the first period.

1. A box of four masonry walls 400 x 300 cm in plan, 300 cm high, 20 cm thick,
   unit weight 1800 daN/m3, base held: the vertical reactions equal the walls'
   self weight.  The walls lie on the axes of the fixed lines, so they meet
   along the corner lines without overlap: weight = gamma t H (2 Lx + 2 Ly).
   Each corner line is divided at the 50 cm mesh step: 300 / 50 + 1 nodes.

2. The masonry example: two storeys of 300 cm, height H = 6 m above the base.
   NTC 2018 C7.3.3.2 (Circolare 2019) and NTC 2008 7.3.3.2: for buildings up
   to 40 m, T1 = C1 H^(3/4), C1 = 0.050 for structures other than steel or
   concrete frames (masonry).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/femprep/test_muri_muratura.cpp",)

gamma = 1800e-6          # daN/cm3
t, H, Lx, Ly = 20.0, 300.0, 400.0, 300.0
peso = gamma * t * H * (2 * Lx + 2 * Ly)
print(f"peso scatola = {peso:.1f} daN")          # 15120.0
atteso("peso scatola", peso, 15120, 0.0151)
print(f"nodi per spigolo = {int(H / 50) + 1}")    # 7

C1, Hm = 0.050, 6.0
T1 = C1 * Hm ** 0.75
print(f"T1 esempio muratura = {T1:.5f} s")        # 0.19168
atteso("T1 esempio muratura", T1, 0.19168, 5.05e-06)
