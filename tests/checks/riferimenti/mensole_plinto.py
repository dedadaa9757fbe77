#!/usr/bin/env python3
"""Cantilever actions of a direct footing by hand, for test_mensole_plinto.cpp.

Each cantilever (column axis to footing edge, length L) is a strip of width W
under the contact pressure, linear between the centre and the edge: a
trapezoidal line load qf (face) .. qe (edge). Statics of the strip:
R = (qf + qe)/2·L, M about the face = qf·L²/2 + (qe − qf)/2·L·(2L/3).
When the pressure changes sign along the strip only the loaded triangle of
length f = L − qf/((qf − qe)/L) acts: R = qe·f/2 at f/3 from the edge.
Footing 200 × 300 (Bx × By); the governing combination of a side is the one
with the largest pressure at its middle.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_mensole_plinto.cpp",)

import math


def trapezio(L, qe, qf):
    s = lambda x: (x > 0) - (x < 0)
    if s(qf) == s(qe):
        return qf * L + (qe - qf) / 2 * L, L * (qf * L) / 2 + ((qe - qf) / 2 * L) * (2 * L / 3)
    f = L - qf / ((qf - qe) / L)
    R = qe / 2 * f
    return R, (L - f / 3) * R


Bx, By = 200.0, 300.0
punti = {0: (0, 0), 2: (0, 150), 6: (0, -150), 4: (100, 0), 8: (-100, 0)}
# Two combinations from linear stress planes σ = C0 + Du·x + Dv·y, p = max(−σ, 0):
piani = [(-1.0, -0.005, -0.2 / 150), (0.3, -0.023, 0.0)]
press = [{k: max(-(c + du * x + dv * y), 0.0) for k, (x, y) in punti.items()} for c, du, dv in piani]
centro = [-c for c, du, dv in piani]  # compression positive


def coppia(a, b, W, l, ex, ey):
    ris = []
    for k in (a, b):
        i = max(range(len(press)), key=lambda j: (press[j][k], -j))
        if press[i][k] <= 0:
            ris.append((0.0, 0.0))
            continue
        x0, y0 = punti[0]
        xk, yk = punti[k]
        L = math.hypot(abs(ex) + (x0 - xk), abs(ey) + (y0 - yk))
        qc, qe = W * centro[i], W * press[i][k]
        qf = qc + (qe - qc) / L * l
        R, M = trapezio(L - l, qe, qf)
        ris.append((R, M))
    return ris[0] if ris[0][1] > ris[1][1] else ris[1]


for ex, ey, l in ((0, 0, 0), (10, 20, 0), (0, 0, 30)):
    R1, M1 = coppia(2, 6, Bx, l, ex, ey)
    R2, M2 = coppia(4, 8, By, l, ex, ey)
    print(f"ex={ex} ey={ey} l={l}: prima T={R1:.4f} M={M1:.4f}  seconda T={R2:.4f} M={M2:.4f}")
    atteso("prima T", R1, [33000, 30652.8955, 26880], 0.033)
    atteso("M", M1, [2550000, 2513333.3333, 1651200], 2.55)
    atteso("seconda T", R2, [26086.9565, 24050.9855, 25095], 0.0261)
    atteso("M", M2, [1852551.9849, 1574669.1871, 1075550], 1.85)
