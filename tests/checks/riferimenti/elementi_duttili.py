#!/usr/bin/env python3
"""Ductile members of an existing building and their behaviour factor.

Reference for test_elementi_duttili.cpp. The behaviour factor a member's
ductility supplies follows the equal-energy rule (Newmark-Hall, the basis of
EN 1998-1 (5.4) and of C8.7.2.2 in the Circolare 2019): q = sqrt(2 mu - 1),
with the member's ductility from its end values mu = 1 + 6 m (1 - m)(b/a - 1),
m = l/L, the smaller end governing, reduced by 0.8 and kept within the
bounds [q_min, q_max] of the assessment.
Bar centroid: xG = sum(A x)/sum(A), Ixy = sum(A (x - xG)(y - yG)), A = pi d^2/4.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_elementi_duttili.cpp",)

import math


def q_dir(red, e1, e2, L, qmin, qmax):
    qs = []
    for a, b, l in (e1, e2):
        m = l / L
        mu = 1 + 6 * m * (1 - m) * (b / a - 1)
        qs.append(math.sqrt(2 * mu - 1) if 2 * mu - 1 > 0 else 0.0)
    q = min(qs)
    if not red:
        q *= 0.8
    return min(max(q, qmin), qmax)


print("q dir 1:", q_dir(False, (100, 300, 150), (100, 200, 300), 600, 1.5, 4.0))
print("q dir 2:", q_dir(False, (100, 500, 300), (100, 500, 300), 600, 1.5, 4.0))
print("q no reduction:", q_dir(True, (100, 300, 150), (100, 200, 300), 600, 1.5, 4.0))
print("q capped:", q_dir(True, (100, 500, 300), (100, 500, 300), 600, 1.5, 2.5))

# An L-shaped bar set: 2 phi 20 at (-12,-12), (12,-12) and 1 phi 16 at (-12, 12).
bars = [(-12, -12, 20), (12, -12, 20), (-12, 12, 16)]
A = [math.pi * d * d / 4 for _, _, d in bars]
xg = sum(a * x for a, (x, _, _) in zip(A, bars)) / sum(A)
yg = sum(a * y for a, (_, y, _) in zip(A, bars)) / sum(A)
ixy = sum(a * (x - xg) * (y - yg) for a, (x, y, _) in zip(A, bars))
print(f"centroid: xG={xg:.6f} yG={yg:.6f} Ixy={ixy:.4f}")
atteso("centroid: xG", xg, -2.909091, 5.05e-07)
atteso("yG", yg, -6.181818, 5.05e-07)
atteso("Ixy", ixy, -43868.0574, 0.0439)
