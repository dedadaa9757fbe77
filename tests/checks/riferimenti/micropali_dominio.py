#!/usr/bin/env python3
"""Hand reference of tests/checks/test_micropali.cpp, test
Micropali.DominioTuboRiempito: the points A to E of the plastic moment -
axial force domain of a grout-filled steel tube, EN 1994-1-1 par. 6.7.3.2
and Fig. 6.19 (the polygon A-E-C-D-B of a doubly symmetric composite
section), with the tube's own material model: steel at +-fyd = fyk/gamma_M0
(NTC 2018 par. 4.2.4.1.1, gamma_M0 = 1.05), grout at 0.85 fck/gamma_C in
compression only (NTC 2018 par. 4.1.2.1.1.1, gamma_C = 1.5).

    A: N = Npl,Rd = As fyd + Ac fcd, M = 0
    B: N = 0, M = Mpl,Rd
    C: N = Npm,Rd = Ac fcd, M = Mpl,Rd (the neutral axis of B mirrored)
    D: N = Npm,Rd / 2, M = Mmax,Rd (the neutral axis through the centre)
    E: the neutral axis midway between that of C and the pressed edge
printed as fractions M / Mpl,Rd and N / Npl,Rd.

Integrated here over 40 000 thin strips across the section (not the
circular-segment formulas of the program), the neutral axis of B by
bisection on the strips' sum.
"""
import math
import os as _os
import sys as _sys

import numpy as np

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somma_in_ordine  # noqa: E402

TEST_CPP = ("tests/checks/test_micropali.cpp",)

De, t = 88.9, 8.0                   # mm
fyk, fck = 3550.0, 250.0            # daN/cm2
fyd, fcd = fyk / 1.05, 0.85 * fck / 1.5
ro, ri = De / 20, (De / 2 - t) / 10  # cm
S = 40000
h = 2 * ro / S
ys = [-ro + (i + 0.5) * h for i in range(S)]
ws = [(2 * math.sqrt(max(ro * ro - y * y, 0)) - 2 * math.sqrt(max(ri * ri - y * y, 0))) * h for y in ys]
wc = [2 * math.sqrt(max(ri * ri - y * y, 0)) * h for y in ys]


# The strips as arrays, bottom up as the lists run.
_y, _a, _c = np.array(ys), np.array(ws), np.array(wc)
_top, _bot = _y + h / 2, _y - h / 2
_pieno = _a * fyd + _c * fcd


def blocchi(y0):
    """N and M with the strips above y0 pressed (steel +fyd, grout fcd), those
    below pulled (steel -fyd); the strip across y0 split by its share. The
    strips taken as arrays and summed bottom up as a strip loop adds them;
    min and max written as where() keep Python's choice between equals."""
    r = (_top - y0) / h
    f = np.where(0.0 > r, 0.0, r)
    f = np.where(1.0 < f, 1.0, f)                   # pressed share
    yp = np.where(f > 0, (_top + np.where(y0 > _bot, y0, _bot)) / 2, _y)
    yt = np.where(f < 1, (np.where(y0 < _top, y0, _top) + _bot) / 2, _y)
    tirato = (1 - f) * _a * fyd
    n = somma_in_ordine(f * _pieno - tirato)
    m = somma_in_ordine(f * _pieno * yp - tirato * yt)
    return n, m


Npl = sum(ws) * fyd + sum(wc) * fcd
lo, hi = -ro, ro
for _ in range(60):
    c = (lo + hi) / 2
    if blocchi(c)[0] > 0:
        lo = c
    else:
        hi = c
yB = (lo + hi) / 2
_, Mpl = blocchi(yB)
print(f"tube {De} x {t}: Npl,Rd = {Npl:.2f} daN, Mpl,Rd = {Mpl:.2f} daN cm, axis of B {yB:.5f} cm")
atteso("Npl,Rd", Npl, 74655.93, 0.5)
atteso("Mpl,Rd", Mpl, 181803.73, 2.0)

punti = {"C": -yB, "D": 0.0, "E": -(yB + ro) / 2}
ris = {}
for k, y0 in punti.items():
    n, m = blocchi(y0)
    ris[k] = (m / Mpl, n / Npl)
    print(f"  {k}: M/Mpl = {m / Mpl:.6f}  N/Npl = {n / Npl:.6f}")
Ac = math.pi * ri * ri
print(f"  check C: Npm,Rd / Npl,Rd = Ac fcd / Npl = {Ac * fcd / Npl:.6f}")
atteso("MC", ris["C"][0], 1.0, 1e-4)
atteso("NC", ris["C"][1], 0.079204, 1e-4)
atteso("MD", ris["D"][0], 1.002028, 1e-4)
atteso("ND", ris["D"][1], 0.039602, 1e-4)
atteso("ME", ris["E"][0], 0.807175, 1e-4)
atteso("NE", ris["E"][1], 0.432900, 1e-4)
