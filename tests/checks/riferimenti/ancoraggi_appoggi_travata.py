#!/usr/bin/env python3
"""Customised anchorage of beam-line bars, support by support, by hand
(test_ancoraggi_appoggi_travata.cpp).

Lengths. Italian rule with a number of diameters n: the anchorage is
n fi, never below the code's design length lbd (EN 1992-1-1 8.4.3 (8.3),
8.4.4 (8.4); NTC 2018 4.1.2.3.10):
  lb,rqd = fi/4 * fyd/fbd, fbd = 2.25 eta1 eta2 fctd, fctd = fctk,0.05/gamma_c,
  fctk,0.05 = 0.7 * 0.30 fck^(2/3) (NTC 2018 11.2.10.2); a top bar of a
  beam deeper than 250 mm in poor bond, where the Italian rule's code (NTC
  2018 4.1.2.1.1.4) divides fbd by 1.5; a bottom bar in good bond; the
  end counted as bent with cover 30 and fi 16 (cd = 22 < 3 fi): a1 = a2 = 1.
Geometry: level spans, top face y = 0, depth 500, cover 30 to the bar
axes (top layer y = -30, bottom layer y = -470), supports 300 wide: faces
less cover 120 from the axis. A bar end on the axis goes to the face (a =
120 straight), then a leg of what it lacks, m = L - a, down (top bar) or up
(bottom bar): the whole of it into a column beyond; else to the other layer
at most (h = 440) and, with the double bend, back along that layer towards
the axis by m - h, never closer to the axis than 20 mm.
"""
import numpy as np
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_ancoraggi_appoggi_travata.cpp",)


def fctk(fck):  # MPa
    return 0.7 * 0.30 * fck ** (2.0 / 3.0)


def lbd(fi, fck, buona, fyk=450.0, gs=1.15, gc=1.5):
    fbd = 2.25 * fctk(fck) / gc
    if not buona:
        fbd /= 1.5
    lb = fi / 4 * (fyk / gs) / fbd
    return max(lb, 0.3 * lb, 10 * fi, 100.0)


def italiana(n, fi, fck, buona):
    return max(n * fi, lbd(fi, fck, buona))


fi, c, h, w = 16, 30.0, 500.0, 300.0
# C45/55, 40 diameters: lbd falls short of 40 fi for both layers.
assert lbd(fi, 45.0, False) < 40 * fi and lbd(fi, 45.0, True) < 40 * fi
L = italiana(40, fi, 45.0, False)
atteso("L, 40 diameters, C45/55", L, 640, 1e-9)
a = w / 2 - c
atteso("face less cover from the axis", a, 120, 1e-9)
m = L - a
V = h - 2 * c
assert V == 440  # room between the layers
# First support (axis x = 0): top bar from (0, -30).
atteso("column below: leg foot y", -c - m, -550, 1e-9)
atteso("no column: leg foot y", -c - V, -470, 1e-9)
atteso("no column: anchorage", a + V, 560, 1e-9)
ritorno = m - V
atteso("double bend: return end x", -a + ritorno, -40, 1e-9)
assert abs(-a + ritorno) >= 20
atteso("double bend: anchorage", a + V + ritorno, 640, 1e-9)
# Last support of two spans, at x = 10000: the mirror; a right-hand top stub
# from the axis to x = 9100 gains its free end 640 further on, at 8460.
atteso("last support, return end x", 10000 + a - ritorno, 10040, 1e-9)
atteso("stub free end x", 9100 - L, 8460, 1e-9)
# Intermediate support at x = 5000 between level spans of one depth: the
# same lengths at the left face x = 4880.
atteso("intermediate, left face x", 5000 - a, 4880, 1e-9)
atteso("intermediate, double bend return end x", 5000 - a + ritorno, 4960, 1e-9)

# Fifty diameters, C25/30, fi 16: 50 fi = 800 where the bond rule asks less
# (bottom bar, good bond), the bond rule where it asks more (top bar).
atteso("50 fi", 50 * fi, 800, 1e-9)
atteso("top bar, bond rule over 50 fi", italiana(50, fi, 25.0, False), 871.76, 0.006)
atteso("bottom bar, 50 fi over the bond rule", italiana(50, fi, 25.0, True), 800, 1e-9)

# A bottom bar of span 1 (400 deep) leaving support 1 where span 0 is 900
# deep: at the left face its own bottom line (y = -370) lies above the
# mid-depth of span 0's layers, (-30 - 870)/2 = -450: not anchored there.
assert -370 > (-30 + -(900 - c)) / 2
