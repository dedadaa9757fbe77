#!/usr/bin/env python3
"""Hand references of tests/checks/test_globali_rotazioni_sld.cpp.

Chord rotation at yield of a column end, Circolare 2019 C8.7.2.7a
(EN 1998-3 A.10a):
    theta_y = phi_y Lv / 3 + 0.0013 (1 + 1.5 h / Lv) + 0.13 phi_y db fy / sqrt(fc)
(m, MPa; the shear-cracking term av z taken 0). An FRP wrap confines the
concrete: it enters the collapse rotation (CNR-DT 200 R1/2013 4.6.3,
EN 1998-3 A.4.4.3), not theta_y, so the wrapped column's theta_y is the
bare one's.

The column of the existing building: 30 x 40 cm, Ø14 bars (db 14 mm),
existing materials fc = 200/1.2 = 166.6667 daN/cm², fy = 4400/1.2 =
3666.6667 daN/cm² (the cores' and bars' means over the confidence factor
FC 1.2 of knowledge level LC2, Circolare C8.5.4.2). phi_y and Lv of
the foot's two bending planes as the damage-limit record keeps them.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_globali_rotazioni_sld.cpp",)


def theta_y(phi_y, Lv, h, db, fc, fy):
    """phi_y 1/cm, Lv and h cm, db mm, fc and fy daN/cm²."""
    phi, L, H, d = phi_y * 100, Lv / 100, h / 100, db / 1000
    return phi * L / 3 + 0.0013 * (1 + 1.5 * H / L) + 0.13 * phi * d * (fy / 10) / math.sqrt(fc / 10)


fc = atteso("fc", 200 / 1.2, 166.6667, 1e-3)
fy = atteso("fy", 4400 / 1.2, 3666.6667, 1e-3)
# phi_y is kept to seven digits here: 2e-8 on theta_y. phi_y and Lv are
# the run's, the damage state's accidental torsion at Se,SLD(T1)/Sd,SLV(T1)
# of the SLV size (NTC 2018 §7.3.3.2).
t1 = theta_y(6.231976e-05, 159.5664, 40, 14, fc, fy)
print("plane 1 (h 40) theta_y", t1)
atteso("theta_y plane 1 (h 40)", t1, 6.122233e-03, 2e-8)
# Plane 2 governs at a corner of a seismic combination's box (N as
# written, the plane's demand reversed).
t2 = theta_y(8.647123e-05, 142.4561, 30, 14, fc, fy)
print("plane 2 (h 30) theta_y", t2)
atteso("theta_y plane 2 (h 30)", t2, 7.230245e-03, 2e-8)
