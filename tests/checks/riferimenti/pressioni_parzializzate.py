#!/usr/bin/env python3
"""No-tension contact pressure under a rigid footing.

Rectangle B x L with a load N at eccentricity e along B (closed form, e.g.
Bowles, Foundation Analysis and Design, §4-8 / EN 1997-1 6.5.4 effective-area
background): inside the kern (e <= B/6) p = N/(B L) (1 +- 6e/B); outside it
the contact length is 3 (B/2 - e) and p max = 2 N / (3 L (B/2 - e)).

L-shaped footprint: fine numerical integration over a grid of cells; the
stress plane sigma = C0 + Du x + Dv y is solved over the compressed cells
only and the compressed set is updated until it no longer changes.
The printed values are copied into tests/checks/test_geotecnica.cpp.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_geotecnica.cpp",)

def solve3(M, b):
    # Cramer's rule for the 3 x 3 normal equations.
    def det(m):
        return (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
                + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))
    d = det(M)
    out = []
    for j in range(3):
        Mj = [row[:] for row in M]
        for i in range(3):
            Mj[i][j] = b[i]
        out.append(det(Mj) / d)
    return out

B, L, N = 200.0, 300.0, 60000.0
for e in (0.0, 20.0, 50.0):
    if e <= B / 6:
        pmax, pmin, area = N / (B * L) * (1 + 6 * e / B), N / (B * L) * (1 - 6 * e / B), B * L
    else:
        c = 3 * (B / 2 - e)
        pmax, pmin, area = 2 * N / (3 * L * (B / 2 - e)), 0.0, c * L
    print("rect e=%5.1f pmax %.6f pmin %.6f area %.3f" % (e, pmax, pmin, area))
    atteso("pmax", pmax, [None, 1.6, 2.666667], 1.6e-06)
    atteso("pmin", pmin, [None, 0.4, None], 1e-06)
    atteso("area", area, [60000, 60000, 45000], 0.06)

# L shape: the 300 x 300 square less its 200 x 200 upper-right quarter, cells of 1 cm.
h = 1.0
pts = [((i + 0.5) * h, (j + 0.5) * h) for i in range(300) for j in range(300)
       if not ((i + 0.5) * h > 100 and (j + 0.5) * h > 100)]
dA = h * h
A = len(pts) * dA
xg = sum(p[0] for p in pts) / len(pts)
yg = sum(p[1] for p in pts) / len(pts)
uv = [(x - xg, y - yg) for x, y in pts]
print("L centroid %.6f %.6f area %.1f" % (xg, yg, A))
atteso("L centroid", xg, 110, 0.00011)
atteso("yg", yg, 110, 0.00011)
atteso("area", A, 50000, 0.05)
# Load: N = 80000 daN at (ex, ey) = (60, -20) cm from the centroid.
Nn, ex, ey = -80000.0, 60.0, -20.0
Mu, Mv = Nn * ex, Nn * ey
comp = [True] * len(uv)
for it in range(200):
    n = su = sv = suu = svv = suv = 0.0
    for (u, v), c in zip(uv, comp):
        if c:
            n += 1; su += u; sv += v; suu += u * u; svv += v * v; suv += u * v
    M = [[n * dA, su * dA, sv * dA], [su * dA, suu * dA, suv * dA], [sv * dA, suv * dA, svv * dA]]
    C0, Du, Dv = solve3(M, [Nn, Mu, Mv])
    new = [C0 + Du * u + Dv * v <= 0 for u, v in uv]
    if new == comp:
        break
    comp = new
corners = [(0, 0), (300, 0), (300, 100), (100, 100), (100, 300), (0, 300)]
p = [max(-(C0 + Du * (cx - xg) + Dv * (cy - yg)), 0) for cx, cy in corners]
print("L iterations %d C0 %.6f Du %.8f Dv %.8f" % (it, C0, Du, Dv))
print("L corner pressures " + " ".join("%.5f" % q for q in p))
[atteso("q", q, [None, 4.08173, 4.38027, 1.41852, 2.0156, 0.53472], 5.05e-06) for q in p]
print("L pmax %.5f contact area %.1f" % (max(p), sum(comp) * dA))
atteso("L pmax", max(p), 4.38027, 5.05e-06)
atteso("contact area", sum(comp) * dA, 48527, 0.0485)

# Pile cap: four piles at (+-100, +-100), each a regular 12-gon of radius
# 20 cm; N = 100000 daN at ex = 30 cm. With every pile compressed the plane
# acts over the rings, so each ring adds its own second moment I (shoelace
# formula) to A x^2: load = N/4 + N ex A x / sum(A x^2 + I).
from math import cos, sin, pi
ring = [(20 * cos(-k * pi / 6), 20 * sin(-k * pi / 6)) for k in range(12)]
Ar = Iy = 0.0
for k in range(12):
    (x0, y0), (x1, y1) = ring[k - 1], ring[k]
    cr = x0 * y1 - x1 * y0
    Ar += cr / 2
    Iy += (x0 * x0 + x0 * x1 + x1 * x1) * cr / 12
Ar, Iy = abs(Ar), abs(Iy)
print("12-gon area %.6f own Iy %.6f" % (Ar, Iy))
atteso("12-gon area", Ar, 1200, 0.0012)
for xp in (100, -100):
    print("pile x=%4d load %.3f" % (xp, 100000 / 4 + 100000 * 30 * Ar * xp / (4 * (Ar * 100 ** 2 + Iy))))
    atteso("pile x", xp, [100, -100], 0.0001)
    atteso("load", 100000 / 4 + 100000 * 30 * Ar * xp / (4 * (Ar * 100 ** 2 + Iy)), [32429.027, 17570.973], 0.000505)
