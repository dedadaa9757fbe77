#!/usr/bin/env python3
"""Anchorage of beam-line bars at intermediate supports where the slope
changes, geometry by hand (test_ancoraggi_pendenze_travata.cpp).

Lengths: EN 1992-1-1 8.4.3 (8.3), 8.4.4 (8.4), Table 8.2; NTC 2018
4.1.2.3.10 takes the same bond rule:
  lb,rqd = fi/4 * fyd/fbd, fbd = 2.25 eta1 eta2 fctd, fctd = fctk,0.05/gamma_c,
  fctk,0.05 = 0.7 * 0.30 fck^(2/3) (NTC 2018 11.2.10.2); eta1 = 0.7 for a
  top bar of a beam deeper than 250 mm (poor bond, EN 8.4.2(2)), 1 for a
  bottom bar; cover 30, fi 16: cd = 22 < 3 fi, so for an end in the column
  (taken as bent) a1 = a2 = 1 and lbd = lb,rqd; a straight free end has
  a2 = 1 - 0.15 (cd - fi)/fi (Table 8.2, straight bars; cd = min(a/2, c1, c)
  of Fig. 8.3 = 22 for two bars in a 300 web). A bar running on past a
  column is asked at least
  1.2 (w/2 + s) when lbd falls short of w/2 + s (s the span's depth, 500).
Geometry: elevation plane, x along the line, y up; supports 400 wide at the
axes x = 0, 5000, 10000 (horizontal), depth 500 across the member, cover 30
to the bar axes across the member. On a member at slope a the top-bar line
lies 30/cos(a) below the top face measured vertically, the bottom-bar line
470/cos(a).
"""
import numpy as np
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_ancoraggi_pendenze_travata.cpp",)


def fctk(fck):  # MPa
    return 0.7 * 0.30 * fck ** (2.0 / 3.0)


def lbd(fi, fck, buona, fyk=450.0, gs=1.15, gc=1.5):
    fbd = 2.25 * (1.0 if buona else 0.7) * fctk(fck) / gc
    lb = fi / 4 * (fyk / gs) / fbd
    return max(lb, 0.3 * lb, 10 * fi, 100.0)


def oltre(l, w, s):
    return 1.2 * (w / 2 + s) if l < w / 2 + s else l


fi, fck, c, h, w, X = 16, 25.0, 30.0, 500.0, 400.0, 5000.0
Ls, Li = lbd(fi, fck, False), lbd(fi, fck, True)
atteso("La top", Ls, 830.24, 0.006)
cd = min((300 - 2 * c - fi) / 2, c - fi / 2, c - fi / 2)
a2 = min(1.0, max(0.7, 1 - 0.15 * (cd - fi) / fi))
Ldritto = max(a2 * Ls, 0.3 * Ls, 10 * fi, 100.0)
atteso("La top, straight free end", Ldritto, 783.54, 0.006)
La_inf_colonna = oltre(Li, w, h)        # bottom bar run on through the column
atteso("La bottom, run on", La_inf_colonna, 840.0, 1e-6)
a = np.radians(15.0)
t = np.tan(a)
ct = c / np.cos(a)                       # top-bar line below the top face, vertically
cb = (h - c) / np.cos(a)                 # bottom-bar line
atteso("top-bar line at the axis of a 15 degree member", -ct, -31.06, 0.006)

# 1. Level span 0, span 1 falling 15 degrees from support 1 (top face through
# (5000, 0)). A top bar of span 0 ending on the axis (y = -30) is turned
# where the level meets the falling top-bar line y = -ct - t (x - X) and
# follows it to the anchorage line x = X + La.
xk = X - (ct - c) / t
atteso("kink x, level to falling", xk, 4996.05, 0.006)
y_ar = -ct - t * Ls
atteso("top bar end on the falling line, y", y_ar, -253.52, 0.006)
atteso("top bar end x", X + Ls, 5830.24, 0.006)
svil = Ls / np.cos(a)                    # developed beyond the axis
print(f"developed past the axis {svil:.1f} >= La {Ls:.2f}")
assert svil >= Ls
# The bottom bar of span 0 (y = -470) meets the falling top-bar line only at
# x = X + (470 - ct)/t, beyond its anchorage line: it runs straight on.
assert X + (h - c - ct) / t > X + La_inf_colonna
atteso("bottom bar straight on, end x", X + La_inf_colonna, 5840.0, 1e-6)
# and stays inside: at x = 5840 the falling bottom-bar line lies lower.
assert -cb - t * La_inf_colonna < -(h - c)

# 2. The mirror: span 0 rising 15 degrees to support 1, span 1 level. The top
# bar of span 1 starting on the axis bends at x = X + (ct - c)/t and runs
# down the left top-bar line to x = X - La.
atteso("mirror kink x", X + (ct - c) / t, 5003.95, 0.006)
atteso("mirror end x", X - Ls, 4169.76, 0.006)

# 3. Ridge: span 0 rising 15 degrees, span 1 falling 15 degrees, top face at
# the ridge y = 0. The top bar of span 0 ends on the axis at y = -ct; the two
# top-bar lines cross there (symmetric ridge), and it follows the falling
# line to x = X + La: same end as in case 1.
E0 = -5000 * t
atteso("support 0 and 2 top face y", E0, -1339.75, 0.006)
# A right-hand stub of span 0 from the ridge to x = 3500 on the left top-bar
# line is carried over the ridge, and its free end one straight anchorage
# further along its own line: x = 3500 - L, y = -ct - t (X - x); its end
# anchorage the developed lengthening L / cos(15).
xs = 3500 - Ldritto
atteso("stub free end x", xs, 2716.46, 0.006)
atteso("stub free end y", -ct - t * (X - xs), -642.93, 0.006)
atteso("stub end anchorage (rounded to mm)", np.round(Ldritto / np.cos(a)), 811, 1e-9)

# 4. Slope change at the ridge (bar of span 1 starting on the axis, turned
# onto span 0's top-bar line). Wide support (2000): the straight anchorage
# reaches x = X - La inside the column (face less cover at X - 970).
assert X - Ls > X - (2000 / 2 - c)
atteso("ridge, wide support: start y", -ct - t * Ls, -253.52, 0.006)
# Narrow support (400): to the face less cover x = 4830, then down that face
# to the bottom-bar line of span 0 at most.
xf = X - (w / 2 - c)
yF = -ct - t * (w / 2 - c)
yG = -cb - t * (w / 2 - c)
atteso("ridge, narrow: face x", xf, 4830, 1e-9)
atteso("ridge, narrow: top at the face y", yF, -76.61, 0.006)
D = (w / 2 - c) / np.cos(a)
assert yF - yG < Ls - D                   # the leg stops on the bottom-bar line
atteso("ridge, narrow: leg foot y", yG, -532.13, 0.006)

# 5. Stub of inclined span 1 (falling), left-hand, free end at x = 6500 on the
# top-bar line: carried one straight anchorage (no width; no floor:
# 783.54 > 0 + 500) further.
atteso("inclined stub end x", 6500 + Ldritto, 7283.54, 0.006)
atteso("inclined stub end y", -ct - t * (6500 + Ldritto - X), -642.93, 0.006)

# 6. Trimming at the outer face of the column before support 1: face less
# cover at x = 0 - (200 - 30).
atteso("outer face of column 0", -(w / 2 - c), -170, 1e-9)
