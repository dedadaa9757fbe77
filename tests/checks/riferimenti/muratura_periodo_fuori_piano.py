#!/usr/bin/env python3
"""The building's period a masonry wall's out-of-plane action reads
(tests/checks/test_pareti_muratura.cpp, PeriodoAttraversoLaParete).

The action on a wall across its plane (NTC 2008 §7.2.3, as the wall check
takes it): Fa = Wa Sa gammaI / qa, qa = 3, Wa = l h t w,
  Sa = a S [3 (1 + Z/H) / (1 + (1 - Ta/T1)^2) - 0.5] >= a S,
T1 the building's first period in the direction of the action, across the
wall: its plan normal's. A wall along X is shaken across by the modes along
Y (TY), a wall along Y by those along X (TX); a wall skew to both axes by
both, the larger action kept (the safe side). Sa peaks where the wall's own
period Ta meets T1: the smaller of TX and TY is not always the safe one.

The pier of maschi_muratura.py's first case: l 100, t 30, h 300 cm, w 1800
daN/m3, its strip's period under N 8000 daN Ta 0.0450007357781041 s (from
there); a S = 0.25 x 980.6 x 1.2 cm/s2 over g, H 600 cm, Z 150 cm, gammaI 1.
The building: TX 0.02 s, TY 0.045 s (the smaller, 0.02, was the one taken).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_muratura.cpp",)

TA = 0.0450007357781041
A = 0.25 * 1.2
W = 100 * 300 * 30 * 1800 / 1e6
TX, TY = 0.02, 0.045


def fa(T1):
    r = 1 - TA / T1
    Sa = max(A, A * (3 * (1 + 150 / 600) / (1 + r * r) - 0.5))
    return W * Sa / 3


def periodi(dx, dy):
    """The normal's components |dy|/l along X and |dx|/l along Y."""
    l = (dx * dx + dy * dy) ** 0.5
    t = []
    if abs(dy) / l > 1e-3:
        t.append(TX)
    if abs(dx) / l > 1e-3:
        t.append(TY)
    return t


for nome, (dx, dy) in (("along X", (100, 0)), ("along Y", (0, 100)), ("skew 3-4-5", (80, 60))):
    t = periodi(dx, dy)
    f = max(fa(T) for T in t)
    print(f"{nome}: periods {t}, Fa {f:.6f} daN (the smaller period's {fa(min(TX, TY)):.6f})")
    atteso("Fa across the wall", f, [526.4999998, 162.0, 526.4999998], 1e-5)
