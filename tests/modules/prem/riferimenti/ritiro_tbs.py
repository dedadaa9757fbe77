#!/usr/bin/env python3
"""Hand figures of the shrinkage, creep and deflection helpers of TBS beams
(tests/modules/prem/test_prem_ritiro.cpp).

- D.M. 14/01/2008 §11.2.10.6, table 11.2.Va: basic drying shrinkage
  (per mille) by fck (20, 40, 60, 80 MPa) and relative humidity (20, 40,
  60, 80, 90, 100 %); between the rows and columns round the point, the
  inverse-distance mean of the four corners in the (fck, humidity) plane;
  a point on a corner takes it.
- Table 11.2.Vb: kh(h0) linear through (100, 1.0), (200, 0.85), (300, 0.75),
  (500, 0.70). Table 11.2.VI (loading after 60 days, humidity about 75 %):
  the final creep coefficient through (75, 2.0), (150, 1.8), (300, 1.7),
  (600, 1.6); constant outside.
- Mid-span deflection of a simply supported span under P at b from the
  nearer support: P b (3 L^2 - 4 b^2) / (48 E J), E = 210000 MPa; at
  mid-span P L^3 / (48 E J).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/prem/test_prem_ritiro.cpp",)

FCK = [20, 40, 60, 80]
UR = [20, 40, 60, 80, 90, 100]
TAB = [[-0.62, -0.58, -0.49, -0.30, -0.17, 0.00],
       [-0.48, -0.46, -0.38, -0.24, -0.13, 0.00],
       [-0.38, -0.36, -0.30, -0.19, -0.10, 0.00],
       [-0.30, -0.28, -0.24, -0.15, -0.07, 0.00]]


def intorno(x, assi):
    for i in range(1, len(assi)):
        if assi[i - 1] < x <= assi[i]:
            return i - 1, i, assi[i - 1], assi[i]
    return 0, 0, assi[0], assi[1]


def ritiro(fck, ur):
    f = min(max(fck, 20), 80)
    u = min(max(ur, 20), 100)
    r0, r1, f0, f1 = intorno(f, FCK)
    c0, c1, u0, u1 = intorno(u, UR)
    ang = [(TAB[r0][c0], f0, u0), (TAB[r0][c1], f0, u1), (TAB[r1][c1], f1, u1), (TAB[r1][c0], f1, u0)]
    d = [math.hypot(f - a, u - b) for _, a, b in ang]
    if d[0] * d[1] * d[2] * d[3] > 0.01:
        return sum(v / di for (v, _, _), di in zip(ang, d)) / sum(1 / di for di in d)
    r = 0.0
    for (v, _, _), di in zip(ang, d):
        if di < 0.01:
            r = v
    return r


atteso("ritiro fck 30 UR 50", ritiro(30, 50), -0.4775, tol=1e-6)
atteso("ritiro fck 40 UR 60", ritiro(40, 60), -0.38, tol=1e-6)
atteso("ritiro fck 40 UR 100", ritiro(40, 100), 0.0, tol=1e-6)
atteso("ritiro fck 30 UR 100", ritiro(30, 100), -0.062132, tol=1e-5)
atteso("ritiro C30/37 UR 75", ritiro(30, 75), -0.333159, tol=1e-5)


def spezzata(x, p):
    if x <= p[0][0]:
        return p[0][1]
    for (x0, y0), (x1, y1) in zip(p, p[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return p[-1][1]


KH = [(100, 1.0), (200, 0.85), (300, 0.75), (500, 0.70)]
PHI = [(75, 2.0), (150, 1.8), (300, 1.7), (600, 1.6)]
atteso("kh 200", spezzata(200, KH), 0.85, tol=1e-6)
atteso("kh 150", spezzata(150, KH), 0.925, tol=1e-6)
atteso("kh 1000", spezzata(1000, KH), 0.70, tol=1e-6)
atteso("phi 200", spezzata(200, PHI), 1.76667, tol=1e-5)
atteso("phi 150", spezzata(150, PHI), 1.8, tol=1e-6)
atteso("phi 1000", spezzata(1000, PHI), 1.6, tol=1e-6)

P, L, J, E = 10.0, 6000.0, 1e8, 210000.0   # kN, mm, mm4, MPa
atteso("freccia in mezzeria", P * 1000 * L ** 3 / (48 * E * J), 2.142857, tol=1e-6)
b = L / 4
atteso("freccia carico a un quarto", P * 1000 * b * (3 * L ** 2 - 4 * b ** 2) / (48 * E * J), 1.473214, tol=1e-6)
