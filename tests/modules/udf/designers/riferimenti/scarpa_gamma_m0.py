#!/usr/bin/env python3
"""A timber member's steel shoe checked with the gamma_M0 its designer's file
keeps, by hand (EN 1993-1-1 6.2.5, 6.2.6 with fyd = fy / gamma_M0; NTC 2018
Tab. 4.2.VII gamma_M0 1.05, the least the code allows): a factor kept
above the code's is taken, one below it (or none, 0) gives the code's.
The shoe of scarpe_appoggi_legno.py, kind 05: GL24h 120 x 240 on a seat
110 mm long, V 15 kN, S275 8 mm. Seat: M = V b / 8 against l t^2 / 4 fyd;
each flap: shear V/2 against h t fyd / sqrt 3. Lengths in mm, forces in N.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_legno.cpp",)

b, h, l, t, fy, V = 120.0, 240.0, 110.0, 8.0, 275.0, 15e3
codice = 1.05
for salvato in (0.0, 1.05, 1.0, 1.30):
    g = max(salvato, codice) if salvato > 0 else codice
    fyd = fy / g
    seat = (V * b / 8) / (l * t * t / 4 * fyd)
    VRd = h * t * fyd / math.sqrt(3)
    atteso("seat", seat, [0.48812, 0.48812, 0.48812, 0.60434], 5e-6)
    atteso("flap VRd", VRd, [290324.71, 290324.71, 290324.71, 234493.03], 0.01)
    print(f"kept {salvato}: gamma_M0 {g}, seat {seat:.5f}, flap VRd {VRd:.2f}")
