#!/usr/bin/env python3
"""Elastic spectra of the seismic input section of the regional building-data
file (tests/modules/sierc/test_sierc.cpp,
SiercFile.InputSismicoRigheDegliSpettriEOrdinateElastiche), by the closed
forms of NTC 2018 §3.2.3.2.1 (horizontal, (3.2.2)) and §3.2.3.2.2
(vertical, (3.2.8), Fv (3.2.9), table 3.2.VII), soil C of table 3.2.IV,
topography T1 (St = 1), 5 % damping (eta = 1). Periods: 100 points spread
evenly from 0.03 to 2.97 s; ordinates in m/s2 (g = 9.81).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sierc/test_sierc.cpp",)

G = 9.81
# The site's hazard per limit state: ag (g), F0, Tc* (s).
PERICOLOSITA = {"SLO": (0.060, 2.45, 0.28), "SLD": (0.078, 2.43, 0.30), "SLV": (0.261, 2.42, 0.36),
                "SLC": (0.342, 2.44, 0.38)}


def periodo(i):
    return 0.03 + (2.97 - 0.03) * i / 99


def orizzontale(ag, F0, tcs, T):
    Ss = min(max(1.70 - 0.60 * F0 * ag, 1.00), 1.50)
    Cc = 1.05 * tcs ** -0.33
    S = Ss * 1.0
    TC = Cc * tcs
    TB = TC / 3
    TD = 4.0 * ag + 1.6
    a = ag * G
    if T < TB:
        return a * S * F0 * (T / TB + 1 / F0 * (1 - T / TB))
    if T < TC:
        return a * S * F0
    if T < TD:
        return a * S * F0 * TC / T
    return a * S * F0 * TC * TD / T ** 2


def verticale(ag, F0, T):
    Fv = 1.35 * F0 * ag ** 0.5
    TB, TC, TD = 0.05, 0.15, 1.0
    a = ag * G
    if T < TB:
        return a * Fv * (T / TB + 1 / Fv * (1 - T / TB))
    if T < TC:
        return a * Fv
    if T < TD:
        return a * Fv * TC / T
    return a * Fv * TC * TD / T ** 2


ag, F0, tcs = PERICOLOSITA["SLV"]
punti = (0, 5, 20, 60, 99)
oriz = [orizzontale(ag, F0, tcs, periodo(i)) for i in punti]
vert = [verticale(ag, F0, periodo(i)) for i in punti]
for i, o, v in zip(punti, oriz, vert):
    print("T %.4f  Se %.4f  Sve %.4f" % (periodo(i), o, v))
atteso("T(5) [s]", periodo(5), 0.17848484848, 1e-9)
atteso("Se SLV T(0) [m/s2]", oriz[0], 4.1987, 1e-4)
atteso("Se SLV T(5) [m/s2]", oriz[1], 8.1853, 1e-4)
atteso("Se SLV T(20) [m/s2]", oriz[2], 6.9471, 1e-4)
atteso("Se SLV T(60) [m/s2]", oriz[3], 2.3924, 1e-4)
atteso("Se SLV T(99) [m/s2]", oriz[4], 1.2993, 1e-4)
atteso("Sve SLV T(0) [m/s2]", vert[0], 3.5882, 1e-4)
atteso("Sve SLV T(5) [m/s2]", vert[1], 3.5914, 1e-4)
atteso("Sve SLV T(20) [m/s2]", vert[2], 1.0274, 1e-4)
atteso("Sve SLV T(60) [m/s2]", vert[3], 0.1953, 1e-4)
atteso("Sve SLV T(99) [m/s2]", vert[4], 0.0727, 1e-4)
o = orizzontale(*PERICOLOSITA["SLD"], periodo(20))
atteso("Se SLD T(20) [m/s2]", o, 2.0950, 1e-4)
