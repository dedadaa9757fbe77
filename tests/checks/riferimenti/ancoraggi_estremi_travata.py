#!/usr/bin/env python3
"""Anchorage of the bar ends of a beam line at its end supports, by hand
(test_ancoraggi_estremi_travata.cpp).

Lengths: EN 1992-1-1 8.4.3 (8.3), 8.4.4 (8.4) and Table 8.2 (NTC 2018
4.1.2.3.10 and 4.1.2.1.1.4 take the same bond rule):
  lb,rqd = fi/4 * fyd/fbd, fyd = fyk/gamma_s, fbd = 2.25 eta1 eta2 fctd,
  fctd = fctk,0.05/gamma_c, fctk,0.05 = 0.7 * 0.30 fck^(2/3) (NTC 2018
  11.2.10.2), eta1 = 1 good bond / 0.7 poor (EN 8.4.2(2), Fig. 8.2: a top bar
  of a beam deeper than 250 mm and up to 600 mm lies in poor bond), eta2 = 1
  for fi <= 32; lbd = a1 a2 lb,rqd >= lb,min = max(0.3 lb,rqd, 10 fi, 100)
  (8.6); with cd not known a1 = a2 = 1.
Italian rule with the materials flag: the anchorage of a beam bar at a node
develops 1.25 fyk (NTC 2018 7.4.6.2.1): L = fi 1.25 fyk / (4 fbd), never
below lbd.
Geometry: the elevation of a level line, y = 0 on the top face, cover c to
the bar axes; a bar bent at the far face less the cover keeps a developed
anchorage from the axis equal to its length: straight part Y = w/2 - c, then
the leg; a leg that would pass the other bar line turns along it (double
bend) or, for a top bar, runs on into the column below; a bottom bar with no
column above turns along the top bar line, an end leg shorter than 100 mm
lengthened to 100.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_ancoraggi_estremi_travata.cpp",)

import numpy as np


def fctk(fck):  # MPa
    return 0.7 * 0.30 * fck ** (2.0 / 3.0)


def lbrqd(fi, fck, buona, fyk=450.0, gs=1.15, gc=1.5):
    fbd = 2.25 * (1.0 if buona else 0.7) * (1.0 if fi <= 32 else (132 - fi) / 100) * fctk(fck) / gc
    return fi / 4 * (fyk / gs) / fbd


def lbd(fi, fck, buona):
    lb = lbrqd(fi, fck, buona)
    return max(lb, 0.3 * lb, 10 * fi, 100.0)


def italiana_materiali(fi, fck, buona, fyk=450.0, gc=1.5):
    fbd = 2.25 * (1.0 if buona else 0.7) * fctk(fck) / gc
    return max(fi * 1.25 * fyk / (4 * fbd), lbd(fi, fck, buona))


# Table of the test: top (poor bond) and bottom (good bond), Eurocode rule,
# one pass of each call below per row.
casi = [(12, 20), (12, 25), (12, 32), (16, 20), (16, 25), (16, 32), (20, 25), (26, 20), (26, 32)]
for fi, fck in casi:
    print(f"fi {fi} C{fck}: top {lbd(fi, fck, False):.2f}, bottom {lbd(fi, fck, True):.2f}")
    atteso("top", lbd(fi, fck, False),
           [722.56, 622.68, 528.19, 963.41, 830.24, 704.26, 1037.81, 1565.55, 1144.42], 0.006)
    atteso("bottom", lbd(fi, fck, True),
           [505.79, 435.88, 369.74, 674.39, 581.17, 492.98, 726.46, 1095.88, 801.10], 0.006)
it = italiana_materiali(16, 25.0, True)
print(f"Italian rule with materials, fi 16 C25/30 bottom: {it:.2f}")
atteso("Italian rule with materials", it, 835.43, 0.006)

# Worked line: C25/30, B450C, h 500, c 30, Eurocode rule, supports 300 (and 200).
h, c = 500.0, 30.0
Ls, Li = lbd(16, 25.0, False), lbd(16, 25.0, True)
atteso("La top", Ls, 830.24, 0.006)
atteso("La bottom", Li, 581.17, 0.006)
V = h - 2 * c
for w in (300.0, 200.0):
    Y = w / 2 - c
    xF = -Y
    Lt, Lb = Ls - Y, Li - Y
    print(f"support {w:.0f}: far face x {xF:.0f}; top leg to y {-c - Lt:.2f}; "
          f"double bend: along the bottom line to x {xF + (Lt - V):.2f}; "
          f"bottom return {Lb - V:.2f} -> end x {xF + max(Lb - V, 100):.2f}")
    if w == 300.0:
        atteso("top leg end y", -c - Lt, -740.24, 0.006)
        atteso("bottom return end x", xF + max(Lb - V, 100), -20, 1e-9)
    else:
        atteso("double bend end x", xF + (Lt - V), 250.24, 0.006)
        atteso("double bend end x at the last support", 5000 + Y - (Lt - V), 4749.76, 0.006)
        atteso("bottom return end x, 200", xF + max(Lb - V, 100), 30, 1e-9)
    print(f"  developed beyond the inner face: top {w/2 + Y + Lt:.2f} >= {Ls:.2f}, "
          f"bottom {w/2 + Y + V + max(Lb - V, 100):.2f} >= {Li:.2f}")

# Hairpins: two spans 4000 + 4000, end supports without width, 2 + 2 bars of
# 16 per span; fit test 2 L + Lt + Lb with L the top bar's anchorage.
need = 2 * Ls + 4000 + 4000
print(f"hairpin needs {need:.2f} mm: made with 12000, not with 9600")
atteso("hairpin length needed", need, 9660.49, 0.01)

# At the inner support (x 4000, w 300) the top bars run on into the other
# span by its anchorage; 1.2 (w/2 + s) would govern only below w/2 + s = 650.
assert Ls >= 300 / 2 + 500
atteso("top bar carried across, end x", 4000 + Ls, 4830.24, 0.006)
atteso("top bar carried across, start x", 4000 - Ls, 3169.76, 0.006)
# The bottom bars (La 581.17 < w/2 + s = 650) by 1.2 (w/2 + s).
Lo = 1.2 * (300 / 2 + 500) if Li < 300 / 2 + 500 else Li
atteso("bottom bar carried across, end x", 4000 + Lo, 4780, 1e-6)
atteso("bottom bar carried across, start x", 4000 - Lo, 3220, 1e-6)

# Inclined first span at 20 deg rising to support 1, level span 1: the top
# face turns down there (a ridge), so the flange bar of span 1 starting on
# the axis is turned at the kink of the two top-bar lines onto span 0's
# top-bar line (30 mm below the face across the member, 30/cos 20
# vertically) and runs down it to x = 4000 - La: its developed anchorage
# past the axis is La/cos 20 >= La, never La cos 20.
x = 4000 - Li
print(f"inclined: first point x {x:.2f} (La cos20 would give {4000 - Li*np.cos(np.radians(20)):.2f})")
atteso("inclined first point x", x, 3418.83, 0.006)
t20 = np.tan(np.radians(20))
atteso("inclined first point below the top at support 1", 30 / np.cos(np.radians(20)) + Li * t20, 243.46, 0.006)
xk = 4000 + (30 / np.cos(np.radians(20)) - 30) / t20
atteso("kink x", xk, 4005.29, 0.006)
assert (xk - x) / np.cos(np.radians(20)) >= Li
