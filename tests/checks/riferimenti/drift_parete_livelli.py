#!/usr/bin/env python3
"""Storey drifts of a wall under rigid floors (test_controlli_struttura.cpp,
ControlliStrutturaEsempio.DriftDeiLivelliDiUnaParete).

One concrete wall 400 cm long, 20 cm thick, rising through two storeys of
300 cm, fixed at its base, pushed along its length at its top by F = 10000
daN. C25/30: Ecm = 22000 (fcm / 10)^0.3 MPa with fcm = fck + 8 (NTC 2018
11.2.10.3, EN 1992-1-1 Tab. 3.1), rounded to the MPa; nu = 0.2, G = E / 2.4.

The floors move with the wall's rows at their levels: Timoshenko's
cantilever of H = 600 cm, u(x) = F x^2 (3 H - x) / (6 E I) + F x / (k G A),
k = 5/6 for the rectangle. The drift of storey 1 is u(300), of storey 2
u(600) - u(300).
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from riferimento import atteso  # noqa: E402

# The C++ test that keeps the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_controlli_struttura.cpp",)

F = 10000.0
L, H, t = 400.0, 600.0, 20.0
fck = 25.0
E = round(22000.0 * ((fck + 8) / 10) ** 0.3) * 10.0   # daN/cm2
nu = 0.2
G = E / (2 * (1 + nu))
I = t * L ** 3 / 12
A = t * L
k = 5.0 / 6.0


def u(x):
    return F * x * x * (3 * H - x) / (6 * E * I) + F * x / (k * G * A)


print(f"E {E:.0f} daN/cm2, G {G:.1f}, I {I:.1f} cm4, A {A:.0f} cm2")
atteso("E", E, 314760, 0.5)
d1, d2 = u(300), u(600) - u(300)
print(f"drift storey 1 {d1:.6f} cm, storey 2 {d2:.6f} cm (u 300 {u(300):.6f}, u 600 {u(600):.6f})")
atteso("drift 1", d1, 0.010133, 5e-7)
atteso("drift 2", d2, 0.018175, 5e-7)
