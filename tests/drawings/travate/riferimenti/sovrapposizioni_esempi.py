#!/usr/bin/env python3
"""Lap lengths of the examples' beam bars, by hand. Reference for
test_ferri_posati.cpp (SovrapposizioniEsempi).

Clauses (EN 1992-1-1:2004; NTC 2018 4.1.2.1.1.4 and 4.1.6.1.4 with the
Circolare 2019 take the same bond stress and lap rule):
  3.1.2, Table 3.1     fctm = 0.30 fck^(2/3), fctk,0.05 = 0.7 fctm.
  8.4.2(2), Fig. 8.2   a bar in a member 250 < h <= 600 mm deep is in good
                       bond within 250 mm of its bottom, else poor bond.
  8.4.2 (8.2)          fbd = 2.25 eta1 eta2 fctk,0.05/gamma_c, eta1 = 1.0
                       good, 0.7 poor; eta2 = 1 (phi <= 32).
  8.4.3 (8.3)          lb,rqd = (phi/4) fyd/fbd, fyd = fyk/1.15.
  8.7.3 (8.10), (8.11) l0 = a1 a2 a3 a5 a6 lb,rqd >= max(0.3 a6 lb,rqd,
                       15 phi, 200 mm); a6 = 1.5 with every bar of the run
                       lapped at one place (Table 8.3); the two pieces lie
                       in contact, cd = 0 (Fig. 8.3, a = 0), a1 = a2 = 1.
The examples: C25/30 and B450C, beams 500 mm deep, bars of 14 with their
axis 40 mm from the face.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/travate/test_ferri_posati.cpp",)

fck, fyk, gc, gs = 25.0, 450.0, 1.5, 1.15
fctk = 0.7 * 0.30 * fck ** (2.0 / 3.0)
atteso("fctk,0.05 C25/30 (MPa)", fctk, 1.795475, 5e-7)


def l0(phi, buona):
    fbd = 2.25 * (1.0 if buona else 0.7) * fctk / gc
    lb = phi / 4 * (fyk / gs) / fbd
    return max(1.5 * lb, 0.3 * 1.5 * lb, 15 * phi, 200.0)


h = 500.0
for prof, nome in ((40.0, "top"), (460.0, "bottom")):
    buona = h - prof <= 250
    print(f"phi 14 {nome} bar at {prof} mm: {'good' if buona else 'poor'} bond, l0 = {l0(14, buona):.3f} mm")
atteso("l0 phi 14 poor bond (top)", l0(14, False), 1089.7, 0.05)
atteso("l0 phi 14 good bond (bottom)", l0(14, True), 762.8, 0.05)
# The laps the layout laid before, with alpha2 of the face's cover cd =
# c1 = 30 - 7 = 23 mm: a2 = 1 - 0.15 (23 - 14)/14.
a2 = 1 - 0.15 * (23 - 14) / 14
print(f"before: a2 = {a2:.4f}, lap {a2 * l0(14, False):.1f} mm, short of l0 by {(1 - a2) * l0(14, False):.1f}")
