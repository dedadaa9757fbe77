#!/usr/bin/env python3
"""Damage-limit checks of the foundation soil by hand, for test_fondazioni_sld.cpp.

- Hyperbolic pressure-settlement law (Kondner): u = (σ/k)/(1 − σ/σlim); the
  residual settlement after unloading is u − σ/k (the elastic part recovers).
- Tie beams (NTC 2018 §7.2.5): N = ±0.2·Nsd·a_max/g for ground type A ... 0.3
  B, 0.4 C, 0.6 D; a_max = ag·S·ST, Nsd the mean axial force of the columns.
- Differential settlements: angular distortion δ/L ≤ limit (per mille) for
  every pair of plinths.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_fondazioni_sld.cpp",)

import math

for s in (2.0, 3.2):
    k, slim, amm = 3.0, 4.0, 10.0
    u = (s / k) / (1 - s / slim)
    ur = u - s / k
    cs = math.trunc(abs(amm / (ur * 10)) * 100) / 100
    print(f"sigma={s}: u={u * 10:.6f} mm ur={ur * 10:.6f} mm cs={cs}")
    atteso("u", u * 10, [13.333333, None], 5.05e-07)
    atteso("mm ur", ur * 10, [6.666667, 42.666667], 5.05e-07)
    atteso("mm cs", cs, [1.5, 0.23], 1.5e-06)
a = 0.25 * 1.2 * 1.2
print(f"catena: a={a} N={0.3 * (100000 + 60000) / 2 * a:.4f}")
atteso("N", 0.3 * (100000 + 60000) / 2 * a, 8640, 0.00864)
pl = [((0, 0), 0.5), ((200, 0), 2.0), ((3000, 0), 3.0)]
best = None
for i in range(3):
    for j in range(i + 1, 3):
        d = math.dist(pl[i][0], pl[j][0])
        diff = abs(pl[i][1] - pl[j][1])
        cs = 2 / 1000 * d / diff
        print(f"coppia {i + 1}-{j + 1}: dist={d} diff={diff} cs={cs:.6f}")
        atteso("diff", diff, [1.5, None, None], 1.5e-06)
        atteso("cs", cs, [0.266667, None, None], 5.05e-07)
print("estremi 1-3 (prima): cs=", 2 / 1000 * 3000 / 2.5)
