#!/usr/bin/env python3
"""Resultants of a pier astride the joint of two walls of a line.

Each wall's plates give the forces at the pier's two ends on the part of the
pier within that wall, about the middle of the part's end; the pier's own
resultants are about its centroid, at distance D from each part's middle
along the line (axis 1).  Statics (rigid transport of a force system):
    F_C = sum F_k
    M_C = sum (M_k + (D_k e1) x F_k),  e1 x F = F2 e3 - F3 e2
so  M2_C = sum (M2_k - D_k F3_k)   (the axial force times its eccentricity)
    M3_C = sum (M3_k + D_k F2_k).
A modal condition holds each component combined over the modes (CQC,
EN 1998-1 4.3.3.3.2, NTC 2018 §7.3.3.1) as a magnitude: the signs of the
parts are lost, and |a + b| <= |a| + |b| bounds the sum:
    M2_C <= sum (|M2_k| + |D_k F3_k|).
Values 1..6 of a row: F1 shear along the line, F2 across, F3 axial, M1, M2
(in the plane), M3.  Units daN, daN*cm, cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/calcrun/test_pga_pareti_generiche.cpp",)


# The line 1-2-3 (two walls of 450), window 200..350: the pier 350..900,
# centroid 625; part in the first wall 350..450 (middle 400), in the second
# 450..900 (middle 675).
C = 0.5 * (350 + 900)
D = [0.5 * (350 + 450) - C, 0.5 * (450 + 900) - C]

parti = [
    # end 0, end 1 of the part in the first wall
    ([0, 1200, 30, -25000, 400, -150000, 2000], [0, -1100, 5, 21000, 0, 30000, 100]),
    # of the part in the second wall
    ([0, 5400, -10, -80000, -100, 900000, -500], [0, -5000, 8, 76000, 50, -400000, 0]),
]


def somma(modale):
    out = [[0.0] * 7, [0.0] * 7]
    for d, ends in zip(D, parti):
        for e in range(2):
            v = ends[e]
            o = out[e]
            if modale:
                for j in range(1, 7):
                    o[j] += abs(v[j])
                o[5] += abs(d * v[3])
                o[6] += abs(d * v[2])
            else:
                for j in range(1, 7):
                    o[j] += v[j]
                o[5] -= d * v[3]
                o[6] += d * v[2]
    return out


print("D =", D)
atteso("D[0]", (D)[0], -225, 0.000225)
for modale in (False, True):
    r = somma(modale)
    print("modale" if modale else "statico")
    for e in range(2):
        print("  estremo", e, [round(x, 6) for x in r[e][1:]])
        atteso("[round(x, 6) for x in r[e][1:]][0]", ([round(x, 6) for x in r[e][1:]])[0], [6600, -6100, 6600, 6100], 0.0066)
        atteso("[round(x, 6) for x in r[e][1:]][1]", ([round(x, 6) for x in r[e][1:]])[1], [20, 13, 40, 13], 4e-05)
        atteso("[round(x, 6) for x in r[e][1:]][2]", ([round(x, 6) for x in r[e][1:]])[2], [-105000, 97000, 105000, 97000], 0.105)
        atteso("[round(x, 6) for x in r[e][1:]][3]", ([round(x, 6) for x in r[e][1:]])[3], [300, 50, 500, 50], 0.0005)
        atteso("[round(x, 6) for x in r[e][1:]][4]", ([round(x, 6) for x in r[e][1:]])[4], [-875000, 555000, 10675000, 8955000], 10.7)
        atteso("[round(x, 6) for x in r[e][1:]][5]", ([round(x, 6) for x in r[e][1:]])[5], [-5750, -625, 9750, 1625], 0.00975)
