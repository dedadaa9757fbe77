#!/usr/bin/env python3
"""Yield chord rotation of existing RC members at the damage limit, by hand.

Reference for test_rotazioni_sld_pga.cpp (the damage-limit road of the
linear assessment: beams, columns and walls against their yield chord
rotation theta_y).

Units of the formulas: phi_y 1/m, Lv and h m, db m, fy and fc MPa.
The program keeps phi_y in 1/cm, lengths in cm, db in mm, stresses in
daN/cm2: the conversions are below.

Columns and beams, Circolare 2019 C8.7.2.7a (EN 1998-3 (A.10b)):
  theta_y = phi_y Lv/3 + 0.0013 (1 + 1.5 h/Lv) + 0.13 phi_y db fy / sqrt(fc)
Walls, Circolare 2019 C8.7.2.8a (EN 1998-3 (A.11b)):
  theta_y = phi_y Lv/3 + 0.002 (1 - 0.125 Lv/h) + 0.13 phi_y db fy / sqrt(fc)
A column wrapped in FRP takes the same theta_y on its bare section: the
wrap confines the concrete (its ultimate strain, so theta_u) and adds no
bending steel (EN 1998-3 A.4.4.2-A.4.4.3: theta_y by (A.10b) unchanged).
A member jacketed in reinforced concrete is worked out as monolithic and its
theta_y then cut to 0.9 of that value (Circolare 2019 C8.7.4.2.1).
The demand at the damage limit is the chord rotation of the step: the drift
of the member over its length (a wall or pier: its top row over its bottom
row over their height, NTC 2018 7.3.6.1 / C8.7.2.3.2); it holds when
theta_y / demand >= 1.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/calcrun/test_rotazioni_sld_pga.cpp",)

import math


def theta_y(trave_pilastro, phi_y_cm, Lv_cm, h_cm, db_mm, fc_daN, fy_daN):
    phi = phi_y_cm * 100.0       # 1/cm -> 1/m
    L = Lv_cm / 100.0
    h = h_cm / 100.0
    db = db_mm / 1000.0
    fc = fc_daN / 10.0           # daN/cm2 -> MPa
    fy = fy_daN / 10.0
    aderenza = 0.13 * phi * db * fy / math.sqrt(fc)
    if trave_pilastro:
        return phi * L / 3 + 0.0013 * (1 + 1.5 * h / L) + aderenza
    return phi * L / 3 + 0.002 * (1 - 0.125 * L / h) + aderenza


# The table of the test: (kind, phi_y [1/cm], Lv [cm], h [cm], db [mm],
# fc [daN/cm2], fy [daN/cm2], jacketed).
casi = [
    # A 30 x 40 column of the existing example (fc 150, fy 3300, bars 14 mm).
    ("pilastro", 1.0e-4, 150.0, 40.0, 14.0, 150.0, 3300.0, False),
    # The same column jacketed with 10 cm of concrete: h 60 cm, cut 0.9.
    ("pilastro incamiciato", 6.5e-5, 150.0, 60.0, 14.0, 150.0, 3300.0, True),
    # A 25 cm wall 500 cm long, bars 12 mm, Lv = M/V = 420 cm.
    ("parete", 9.0e-6, 420.0, 500.0, 12.0, 150.0, 3300.0, False),
    # A 30 x 50 beam end with bars of 14 mm (an end with FRP strips takes
    # the same formula on the strengthened section's phi_y: Circolare 2019
    # C8.7.2.7a, the strips entering through the yield curvature only).
    ("trave", 4.8e-5, 225.0, 50.0, 14.0, 150.0, 3300.0, False),
]
for nome, phi, Lv, h, db, fc, fy, camicia in casi:
    t = theta_y(nome != "parete", phi, Lv, h, db, fc, fy)
    if camicia:
        t *= 0.9
    print(f"{nome}: theta_y = {t:.10e}")
    atteso("theta_y", t, [0.0083707425318, 0.0057041843811, 0.0031696287096, 0.0060776897486], 1e-06)

# The outcome of one end: the drift of a pier's rows, 0.21 cm over 120 cm.
domanda = 0.21 / 120.0
t = theta_y(False, 9.0e-6, 420.0, 500.0, 12.0, 150.0, 3300.0)
print(f"demand {domanda:.10e}, ratio {t / domanda:.6f}, holds {t / domanda >= 1}")
atteso("ratio", t / domanda, 1.811216, 5.05e-07)

# The example's column at line 1, storey 1 (40 x 30, bars 14 mm), first
# entry, when the assessment of the same folder is run again at knowledge
# level LC1: fc = 200 / 1.35 daN/cm2, fy = 4400 / 1.2 (the bars' FC of the
# example's steel, kept), with that run's phi_y, Lv and demand. Its
# theta_y and ratio are the fresh run's; records kept from the LC2 run
# (fc = 200 / 1.2) would differ.
fc_lc1 = 200.0 / 1.35
fy_es = 3666.667
# The demand is the damage state's own: its accidental torsion at
# Se,SLD(T1)/Sd,SLV(T1) of the SLV size (NTC 2018 §7.3.3.2), at step 6 of the
# action, its chord rotation made mode by mode.
phi_lc1, Lv_lc1, dom_lc1 = 4.719004573e-05, 161.086823, 7.074899040e-03
t = theta_y(True, phi_lc1, Lv_lc1, 40.0, 14.0, fc_lc1, fy_es)
print(f"LC1 column 1/1: theta_y = {t:.10e}, ratio {t / dom_lc1:.6f}")
atteso("theta_y LC1", t, 5.136282107e-03, 5e-10)
atteso("ratio LC1", t / dom_lc1, 0.725987, 5e-7)
