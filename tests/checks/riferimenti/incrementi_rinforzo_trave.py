#!/usr/bin/env python3
"""A strengthened beam's section for its chord-rotation checks
(test_incrementi_rinforzo_trave.cpp): new width, height and outline, the
existing bars inside the new outline, the strengthening's bars added.

Beam 30 x 50 (cm), outline x -15..15, y -25..25; existing bars 3 phi 16 at
y = -21 (x -11, 0, 11), 2 phi 14 at y = 21 (x -11, 11), 1 phi 12 at y = 0
(x -11: at y = 0 it counts as lower). Areas pi d^2/4 with d in cm.
Strengthening bars (x, y, area cm2) in their own steel, turned into bars of
the beam's steel by the strength ratio r = 1.2: diameter sqrt(4 r A/pi) (cm).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_incrementi_rinforzo_trave.cpp",)

import math

ESISTENTI = [(-11, -21, 16), (0, -21, 16), (11, -21, 16), (-11, 21, 14), (11, 21, 14), (-11, 0, 12)]
R = 1.2


def area(dmm):
    return math.pi * (dmm / 10) ** 2 / 4


def dentro(x, y, xa, xb, ya, yb):
    return xa - 1e-3 <= x <= xb + 1e-3 and ya - 1e-3 <= y <= yb + 1e-3


def caso(nome, b, h, contorno, barre, prende):
    xa, xb, ya, yb = contorno
    inf = sup = 0.0
    n = 0
    for x, y, d in ESISTENTI:
        if not dentro(x, y, xa, xb, ya, yb):
            continue
        a = area(d)
        if round(y, 2) > 0:
            sup += a
        else:
            inf += a
        n += 1
    diam = []
    for x, y, a in barre:
        s = prende(y)
        if s is None:
            continue
        if s == "inf":
            inf += a
        else:
            sup += a
        n += 1
        diam.append(math.sqrt(4 * R * a / math.pi) * 10)
    print(f"{nome}: b {b} h {h} outline x {xa}..{xb} y {ya}..{yb}; bars {n}, lower {inf:.6f} upper {sup:.6f} "
          f"total {inf + sup:.6f} cm2; added diameters " + ", ".join(f"{d:.6f}" for d in diam) + " mm")
    atteso("outline x", xa, [-15, -20, None, -15], 2e-05)
    atteso("y", ya, [-35, -35, -33, -45], 4.5e-05)
    atteso("lower", inf, [12.182831, 11.182831, 6.030619, 12.182831], 5.05e-07)
    atteso("upper", sup, [3.078761, 5.578761, None, 3.078761], 5.05e-07)
    atteso("total", inf + sup, [None, None, 6.030619, None], 5.05e-07)
    [atteso("d", d, [17.524422, 17.524422, 12.360774, 17.524422, 17.524422, 12.360774, 15.138795, 17.524422, 17.524422, 17.524422, 17.524422, 12.360774], 5.05e-07) for d in diam]


BARRE = [(-10, -31, 2.01), (10, -31, 2.01), (0, 0, 1.0), (0, 5, 1.5)]
# 16 bottom reinforcement, depth increase 10: lower bars only (y <= 0).
caso("kind 16", 30, 60, (-15, 15, -35, 25), BARRE, lambda y: "inf" if y <= 0 else None)
# 17 widening DX 5, SX 5, top 5, bottom 10: lower below 0, upper otherwise.
caso("kind 17", 40, 65, (-20, 20, -35, 30), BARRE, lambda y: "inf" if y < 0 else "sup")
# 18 jacket of width 20, no top increase, bottom 8: the bars at x = +-11 are
# outside; upper strengthening bars not taken.
caso("kind 18", 20, 58, (-10, 10, -33, 25), BARRE, lambda y: None if y >= 0 else "inf")
# 19 rib 40 wide (wider than the beam: the beam's 30 stays), 20 high.
caso("kind 19", 30, 70, (-15, 15, -45, 25), BARRE, lambda y: "inf" if y <= 0 else None)
