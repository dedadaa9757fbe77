#!/usr/bin/env python3
"""Hand values of the confined ends of a wall of one piece, test_pareti_progetto.cpp
(RegoleDisposizione, ZoneConfinateEurocodice, ZonaConfinataNelRisultatoElemento,
OrizzontaliUniformiZonaCritica).

Confined end length (each end of the wall, cm):
- NTC 2018 §7.4.6.2.4 and D.M. 2008 §7.4.6.2.4: lc = max(0.20 lw, 1.5 bw);
- EN 1998-1 5.4.3.4.2(6): lc >= max(0.15 lw, 1.5 bw) (the neutral-axis term
  xu (1 - eps_cu2/eps_cu2,c) is not known before the ties are laid);
two ends longer than half the wall meet at mid-length (lc = lw/2).

The 300 x 30 cm hand wall of pareti_progetto.py under Eurocode 8: lc =
max(45, 45) = 45 cm, web 210 cm. 12 mm bars, cover 3 cm, 8 mm provisional
horizontal bars: the end band's bars from 3 + 0.8 + 0.6 = 4.4 cm to
lc - 0.6 = 44.4 cm, at most 30 cm apart (ceil(40/30) = 2 intervals: 3 bars
20 cm apart, both faces, 2 x 3 x pi 0.6^2 = 6.786 cm2). DCM: the boundary
elements take at least 0.5 % (EN 1998-1 5.4.3.4.2(8)): 0.005 x 30 x 45 =
6.75 cm2 <= 6.786; DCL 0.2 % = 2.7 cm2. The web's least 0.2 % of 30 x 210.
Ties (EN 1998-1 ties per m2 over the end rows' crossings): 6 per m2, rows
min(8 x 1.2, 10) = 9.6 cm apart, floor(100/9.6) floor(100/20) = 50
crossings, 50 // 6 - 1 = 7 bars left untied.

A critical storey with uniform bars (the user's choice) still has confined
ends (NTC 2018 §7.4.6.2.4): the horizontal bars that hoop them at most
min(8 phi_v, 10 cm) apart: 14 mm bars -> 10 cm, 12 mm -> 9.6 cm.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_progetto.cpp",)


def lc_norma(eurocodice, lw, bw):
    return max((0.15 if eurocodice else 0.20) * lw, 1.5 * bw)


casi = [(False, 300), (False, 150), (False, 600), (True, 300), (True, 600), (True, 200)]
for ec, lw in casi:
    lc = min(lc_norma(ec, lw, 30), lw / 2)
    print(f"{'EC8' if ec else 'NTC'} lw {lw}: lc {lc} lm {lw - 2 * lc}")
    atteso("lc", lc, [60, 45, 120, 45, 90, 45])
    atteso("lm", lw - 2 * lc, [180, 60, 360, 210, 420, 110])

# The hand wall under Eurocode 8
t, lw, cover, fi = 30, 300, 3, 12
lc = lc_norma(True, lw, t)
span = (lc - fi / 20) - (cover + 0.8 + fi / 20)
n = math.ceil(span / 30 - 1e-9) + 1
a_laid = 2 * n * math.pi * (fi / 20) ** 2
for cls, rho in (("M", 0.005), ("L", 0.002)):
    a_min = rho * t * lc
    print(f"EC8 {cls}: lc {lc} As,min {a_min:.4f} bars {n} at {span / (n - 1):.4f} As {a_laid:.4f}")
    atteso("EC8 As,min end band", a_min, [6.75, 2.7], 1e-9)
    assert a_laid >= a_min
atteso("EC8 end bars", n, 3)
atteso("EC8 end spacing", span / (n - 1), 20.0, 1e-9)
atteso("EC8 web As,min", 0.002 * t * (lw - 2 * lc), 12.6, 1e-9)
sh = min(8 * fi / 10, 10.0)
k = math.floor(100 / sh) * math.floor(100 / 20.0)
atteso("EC8 horizontal spacing", sh, 9.6, 1e-12)
atteso("EC8 untied end bars", k // 6 - 1, 7)

# uniform critical storey: the hoops' spacing
for fv in (14, 12):
    atteso("uniform critical horizontal spacing", min(8 * fv / 10, 10.0), [10.0, 9.6], 1e-12)
