#!/usr/bin/env python3
"""Hand reference of the micropile tube's shear under a service family
(test_micropali.cpp, Micropali.TaglioEsercizioTubo).

Tube 88.9 x 8 mm filled with grout. Shear area of a circular hollow section
A_v = 2 A / pi (EN 1993-1-1 6.2.6(3)(g)); the program takes A / 2, the
rounder value of the same order on the safe side (2/pi = 0.637 > 0.5).
Allowed shear stress from the service limit of the tube by Huber-von Mises
(NTC 2018 par. 4.2.4.1.2, eq. 4.2.4): tau_amm = sigma_lim / sqrt(3), with
sigma_lim = 0.8 fyk = 2840 daN/cm2 for fyk = 3550 daN/cm2.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_micropali.cpp",)

import math

De, t = 88.9, 8.0
Di = De - 2 * t
A = math.pi * ((De / 10) ** 2 - (Di / 10) ** 2) / 4
Av = A / 2
lim = 2840.0
tau_amm = lim / math.sqrt(3)
for Vx, Vy in ((3000.0, 4000.0), (12000.0, 16000.0)):
    V = math.hypot(Vx, Vy)
    tau = V / Av
    print(f"V = {V:.1f} daN  A = {A:.6f}  Av = {Av:.6f}  tau = {tau:.6f}  tau_amm = {tau_amm:.6f}  cs = {tau_amm / tau:.6f}")
    atteso("V", V, [5000, 20000], 0.02)
    atteso("daN  A", A, [20.332388, 20.332388], 5.05e-07)
    atteso("tau", tau, [491.826153, None], 0.000492)
    atteso("tau_amm", tau_amm, [1639.674764, 1639.674764], 0.00164)
    atteso("cs", tau_amm / tau, [3.33385, 0.833463], 5.05e-07)
