#!/usr/bin/env python3
"""Hand figures of end springs under a cracked-stiffness set
(test_statica.cpp, SvincoliDiEstremitaFessurati; test_pushover_rilasci.cpp,
VincoliInterniDaMolle).

A cantilever of L = 300 cm (E = 300000, G = 125000 daN/cm², 30 x 50 cm, no
shear deformation) fixed at its start through an end connection in one
freedom, loaded at its tip in that freedom (P = 1000 daN, or T = 100000
daN*cm about the axis). The connection is either a degree of fixity 0.5 or
the spring typed as its uncracked reference stiffness kref0 (EA/L,
3EIxy/L^3, 3EIxz/L^3, GJ/L, 3EIxz/L, 3EIxy/L, the end stiffness of the
member held at its far end). A cracked set (EA, EIxz, EIxy, GJ) x
(0.8, 0.5, 0.6, 0.7) (the reduced stiffness of cracked concrete members,
NTC 2018 §7.2.6, EN 1998-1 4.3.1(7)) scales the member; the connection of
the member cracks with it, so both ways give the spring f kref0:
  tip = load / (f kref0) + load / (f kmember),
and since the cantilever's own tip stiffness equals kref0 in each freedom
(EA/L; 3EI/L^3; GJ/L; for a rotation the spring turns the whole arm, tip
displacement = M L / K with M = P L, so the bending cases read as
P L^3/(3 f EI) twice), the tip moves twice the cracked cantilever's own:
  ux = 2 P L/(f EA); uy = 2 P L^3/(3 f EIxy); uz = 2 P L^3/(3 f EIxz);
  rx = 2 T L/(f GJ).
Before the spring cracked with the member, a typed spring under the set
left the degree k/(k + f kref0) = 1/(1 + f), not 0.5.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/platform/corlin/test_statica.cpp", "tests/calcrun/test_pushover_rilasci.cpp")

E, G, B, H, L = 300000.0, 125000.0, 30.0, 50.0, 300.0
A = B * H
Iforte = B * H ** 3 / 12   # bends in the local x-z plane
Idebole = H * B ** 3 / 12  # bends in the local x-y plane
Jt = 0.196 * H * B ** 3
P, T = 1000.0, 100000.0
F = (0.8, 0.5, 0.6, 0.7)
for f in F:
    atteso("insieme fessurato", f, [0.8, 0.5, 0.6, 0.7])
atteso("luce", L, 300)
atteso("forza", P, 1000)
atteso("coppia", T, 100000)


def punta(gdl, f):
    if gdl == 0:
        return 2 * P * L / (f * E * A)
    if gdl in (1, 5):
        return 2 * P * L ** 3 / (3 * f * E * Idebole)
    if gdl in (2, 4):
        return 2 * P * L ** 3 / (3 * f * E * Iforte)
    return 2 * T * L / (f * G * Jt)


# Factor of the set on each freedom: EA, EIxy, EIxz, GJ, EIxz, EIxy.
fattore = (F[0], F[2], F[1], F[3], F[1], F[2])
for gdl in range(6):
    atteso("punta fessurata", punta(gdl, fattore[gdl]),
           [0.0016667, 0.8888889, 0.384, 0.0025915, 0.384, 0.8888889], 1e-7)
    atteso("punta intera", punta(gdl, 1.0), [0.0013333, 0.5333333, 0.192, 0.0018141, 0.192, 0.5333333], 1e-7)

# The typed spring's degree under the set: f k / (f k + f kref0) with
# k = kref0, the same 0.5 as without the set (was 1/(1 + f)).
atteso("grado della molla fessurata", 0.5 * F[1] / (0.5 * F[1]), 1.0)
atteso("grado", 0.5, 0.5)

# The pushover's conversion (test_pushover_rilasci.cpp): a spring of 3EI/L on
# the rotation about z under a set halving EIz stays the degree 1/2.
atteso("pushover, EIz dimezzata", 0.5 * 3 / (0.5 * 3 + 0.5 * 3), 0.5)
