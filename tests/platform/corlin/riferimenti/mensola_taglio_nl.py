#!/usr/bin/env python3
"""Tip displacement of a cantilever with its shear deformation, as the fibre
engine's beam-columns give it (test_nl_taglio.cpp,
MensolaConDeformazioneATaglio).

Cantilever of E = 300 000, G = 125 000 daN/cm², fixed at its foot, a force
P = 1000 daN at its tip across the axis, in either plane: bending about
local y with Iy = 30 * 60^3 / 12 and shear along local z on Avz = 5/6 of the
30 x 60 section; bending about local z with Iz = 60 * 30^3 / 12 and shear
along local y on Avy = 0.7 of it (two different areas, so that a plane
taking the other's area shows). Timoshenko beam by virtual work, the unit
force at the tip (m = x, v = 1):
    u = P L^3 / (3 E I) + P L / (G Av)
for a long member (L = 300) and a short deep one (L = 100, the shear a
fifth of the tip displacement). Without a shear area the shear term drops.
With a shear spring of stiffness k = G A (the whole section, as the hinge
sections of the pushover carry it) in each hinge of length Lp = 20, the
spring takes the shear of its hinge's length:
    u = P L^3 / (3 E I) + P (L - 2 Lp) / (G Av) + 2 P Lp / k.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/platform/corlin/test_nl_taglio.cpp",)

E, G, P = 300000.0, 125000.0, 1000.0
B, H = 30.0, 60.0
A = B * H
Iy, Iz = B * H ** 3 / 12, H * B ** 3 / 12
Avz, Avy = 5.0 / 6.0 * A, 0.7 * A
Lp = 20.0


def u(L, I, Av, molla=False):
    flessione = P * L ** 3 / (3 * E * I)
    if Av == 0:
        return flessione
    if molla:
        return flessione + P * (L - 2 * Lp) / (G * Av) + 2 * P * Lp / (G * A)
    return flessione + P * L / (G * Av)


atteso("area a taglio lungo z", Avz, 1500.0, 1e-9)
atteso("area a taglio lungo y", Avy, 1260.0, 1e-9)
casi = [
    ("lunga, piano xz", u(300, Iy, Avz)),
    ("lunga, piano xy", u(300, Iz, Avy)),
    ("tozza, piano xz", u(100, Iy, Avz)),
    ("tozza, piano xy", u(100, Iz, Avy)),
    ("tozza senza area a taglio", u(100, Iy, 0)),
    ("tozza con molle a taglio", u(100, Iy, Avz, True)),
]
for nome, valore in casi:
    print("%-28s %.10f" % (nome, valore))
atteso("lunga, piano xz", casi[0][1], 0.0571555556, 1e-9)
atteso("lunga, piano xy", casi[1][1], 0.2241269841, 1e-9)
atteso("tozza, piano xz", casi[2][1], 0.0025909465, 1e-9)
atteso("tozza, piano xy", casi[3][1], 0.0088653733, 1e-9)
atteso("tozza senza area a taglio", casi[4][1], 0.0020576132, 1e-9)
atteso("tozza con molle a taglio", casi[5][1], 0.0025553909, 1e-9)
print("shear share of the short member: %.3f" % (1 - u(100, Iy, 0) / u(100, Iy, Avz)))
