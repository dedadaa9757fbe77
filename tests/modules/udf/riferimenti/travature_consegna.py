#!/usr/bin/env python3
"""A plane frame's lattice girder handed to the lattice-girder designer, by
hand: the frame at 30 degrees in plan, a triangle girder of two bottom
bars (200 cm each) on its line at 300 cm height and a top node 150 cm
above the middle, a column under the first end. The frame's plane: x
along the plan line from the node on its first fixed line (the column's
foot, the later of the two standing there) to the node on its last one,
z up; a point's plane x is its plan distance along that line, its height
stays; designer mm = cm x 10.

Bar checks under the building solution's envelope (daN x 10 = N, tension
positive) with EN 1993-1-1 6.2.3 Nt,Rd = A fy / gM0 and 6.3.1.2 Nb,Rd =
chi A fy / gM1 on the bar's length (curve c, alpha 0.49, lambda = L / i /
(pi sqrt(E / fy))), gM0 = gM1 = 1.05; A 1000 mm², i 20 mm, S275:
- bottom bar 1: envelope +2000 / -1500 daN: tension 20 000 N, push
  15 000 N on 2000 mm;
- top bar from the first end to the top node: -3000 daN at both ends,
  length sqrt(2000^2 + 1500^2) = 2500 mm.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_travature.cpp",)

a = math.radians(30)
for s, h in ((0, 300), (200, 300), (400, 300), (200, 450), (0, 0)):
    P = (s * math.cos(a), s * math.sin(a), h)
    x = P[0] * math.cos(a) + P[1] * math.sin(a)
    atteso("x nel piano (mm)", 10 * x, [0, 2000, 4000, 2000, 0], 0.05)
    atteso("quota (mm)", 10 * P[2], [3000, 3000, 3000, 4500, 0], 1e-9)

A, i, fy, E, g = 1000.0, 20.0, 275.0, 210000.0, 1.05


def chi(L):
    lam = L / i / (math.pi * math.sqrt(E / fy))
    phi = 0.5 * (1 + 0.49 * (lam - 0.2) + lam * lam)
    return min(1.0, 1 / (phi + math.sqrt(phi * phi - lam * lam)))


NtRd = A * fy / g
atteso("rapporto trazione corrente", 20000 / NtRd, 0.07636, 1e-5)
atteso("chi corrente", chi(2000), 0.45738, 1e-5)
atteso("rapporto compressione corrente", 15000 / (chi(2000) * NtRd), 0.12522, 1e-5)
atteso("chi diagonale", chi(2500), 0.33484, 1e-5)
atteso("rapporto compressione diagonale", 30000 / (chi(2500) * NtRd), 0.34209, 1e-5)
# The engineer halves the top bar's area in the stored girder (500 mm², i
# kept): chi stays, the ratio doubles.
atteso("rapporto compressione diagonale, area dimezzata", 30000 / (chi(2500) * 500 * fy / g), 0.68418, 1e-5)
