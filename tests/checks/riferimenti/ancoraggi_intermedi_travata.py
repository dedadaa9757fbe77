#!/usr/bin/env python3
"""Anchorage of beam-line bars at intermediate supports, by hand
(test_ancoraggi_intermedi_travata.cpp).

Lengths: EN 1992-1-1 8.4.3 (8.3), 8.4.4 (8.4), Table 8.2 (NTC 2018
4.1.2.3.10 and 4.1.2.1.1.4 take the same bond rule):
  lb,rqd = fi/4 * fyd/fbd, fbd = 2.25 eta1 eta2 fctd, fctd = fctk,0.05/gamma_c,
  fctk,0.05 = 0.7 * 0.30 fck^(2/3) (NTC 2018 11.2.10.2); eta1 = 0.7 for a
  top bar of a beam deeper than 250 mm (poor bond, EN 8.4.2(2), Fig. 8.2),
  1 for a bottom bar; lbd = a1 a2 lb,rqd >= max(0.3 lb,rqd, 10 fi, 100).
  Bent bars with cover 30 and fi 16: cd = 30 - 8 = 22 < 3 fi, so a1 = 1 and
  a2 = 1 - 0.15 (cd - 3 fi)/fi capped at 1 (Table 8.2): lbd = lb,rqd.
Where the bar runs on past an intermediate support the length asked of it
is at least 1.2 (w/2 + s) when lbd falls short of w/2 + s (s the support
length of the span it enters, here the span's depth): the bar reaches past
the column and the critical zone of the span it enters.
Geometry: level spans, y = 0 on the top face, cover c = 30 to the bar axes,
supports w = 400 at x = 0, 5000, 9000. A bottom bar of the deeper span,
which cannot run on into the shallower one, is bent up at the column's far
face less the cover (room A = w/2 - c): straight part A, then a leg up to
L - A, never past the top bar line (V = h - 2c above).
"""
import numpy as np
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_ancoraggi_intermedi_travata.cpp",)


def fctk(fck):  # MPa
    return 0.7 * 0.30 * fck ** (2.0 / 3.0)


def lbd(fi, fck, buona, fyk=450.0, gs=1.15, gc=1.5):
    fbd = 2.25 * (1.0 if buona else 0.7) * fctk(fck) / gc
    lb = fi / 4 * (fyk / gs) / fbd
    return max(lb, 0.3 * lb, 10 * fi, 100.0)


def oltre(l, w, s):
    """The length of a bar running on past a support: never short of the column and the zone beyond."""
    return 1.2 * (w / 2 + s) if l < w / 2 + s else l


fi, fck, c, w = 16, 25.0, 30.0, 400.0
Ls, Li = lbd(fi, fck, False), lbd(fi, fck, True)
atteso("La top, poor bond", Ls, 830.24, 0.006)
atteso("La bottom", Li, 581.17, 0.006)

# Depth change: span 0 600 deep (0..5000), span 1 400 deep (5000..9000).
X = 5000.0
A, V = w / 2 - c, 600 - 2 * c
print(f"A {A:.0f}, V {V:.0f}")
# Deeper span's bottom bar at y = -570 ending on the axis: bent at the far face.
Lb = Li  # no floor of the support: the column holds it
assert A < Lb <= A + V
atteso("corner x", X + A, 5170, 1e-9)
atteso("leg top y", -(600 - c) + (Lb - A), -158.83, 0.006)
# Developed from the face of its own span (x = 4800): >= La.
print(f"deep bar beyond its face {w/2 + Lb:.2f} >= {Li:.2f}")
# Shallower span's bottom bar at y = -370 starting on the axis: run on into
# span 0 by its length there (s = 600).
Lsh = oltre(Li, w, 600.0)
atteso("shallow bar start x", X - Lsh, 4040, 1e-6)
print(f"shallow bar beyond its own face {X + w/2 - (X - Lsh):.2f} >= {Li:.2f}")
# Top bar of span 0 ending on the axis: on into span 1 (s = 400).
atteso("top bar end x", X + oltre(Ls, w, 400.0), 5830.24, 0.006)
# Mirror: span 0 400 deep, span 1 600 deep; the deep bar of span 1 bent at
# the left face.
atteso("mirror corner x", X - A, 4830, 1e-9)

# Equal depths 500 (s = 500): a top bar stopping on the axis of support 1
# carried on into the neighbouring span.
atteso("carried right x", X + oltre(Ls, w, 500.0), 5830.24, 0.006)
atteso("carried left x", X - oltre(Ls, w, 500.0), 4169.76, 0.006)
# Equal depths 500: the bottom bar of span 1 starting on the axis runs on into
# span 0 by 1.2 (w/2 + s) = 840 (La 581.17 < 700).
atteso("bottom bar run on, start x", X - oltre(Li, w, 500.0), 4160, 1e-6)
# Span 0 the wider (300 against 250): its top bar cannot run on and is bent
# at the far face (x 5170) down by La - A into the column below.
atteso("handed-over top leg end y", -c - (Ls - A), -690.24, 0.006)
# Wall spans (support 1 without a column, w = 0): the anchorage is measured
# horizontally from the axis into the wall, s = 500 (La > 0 + s: no floor).
assert Ls > 500 and Li > 500
atteso("into the wall, top end x", X + Ls, 5830.24, 0.006)
atteso("into the wall, bottom end x", X + Li, 5581.17, 0.006)
# Wall span 0 rising 10 degrees to support 1, span 1 level: the line bends
# down there, the top bar of span 1 follows the wall's top bars to x = X - La.
t = np.tan(np.radians(10.0))
e1 = 5000 * t
atteso("support top y", e1, 881.63, 0.006)
atteso("top bar along the wall, end y", e1 - c - Ls * t, 705.24, 0.01)
# The bottom bar meets the wall's top bars far beyond its anchorage line
# (x 2504.6 < X - La): it runs on straight to X - La.
xP = X + (e1 - (500 - c) - (e1 - c)) / t
assert xP < X - Li
atteso("bottom bar into the wall, end x", X - Li, 4418.83, 0.006)
