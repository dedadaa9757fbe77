"""The rows of a cast block floor (kind 0) whose semi-solid bands widen
every rib, worked by hand, for tests/drawings/test_carpenterie_schemi.cpp
(FasceSemipieneAllargandoLeNervature, TaglioDellaFasciaADodiciVertici).

Cast block floor of the fixed module: joists 11 wide at 60, rows of
blocks 49 wide between them. A semi-solid band is the zone near a support
where the ribs are widened; the floor type gives the concrete it adds to
each rib, X, half on either side of the joist: so in a row of width Wp the
blocks stop at the semi-solid band b within X/2 of each of its two joists
and at the solid band a only in the middle Wp - X. A row no wider than X
is concrete across to b.

1. The band cut (PoligonoTaglioFascia) at the end L-M of a strip, L and M
   its corners on the two long sides, u the joists' direction, e = (M - L)
   / |LM|, the band reaching 1 beyond L and M: with X = 20, a = 30, b = 80,
   Wp = 49, d = 0 (u = (1, 0)), L = (0, 0), M = (0, 49): the 12 corners
   (80, -1), (-80, -1), (-80, 10), (-30, 10), (-30, 39), (-80, 39),
   (-80, 50), (80, 50), (80, 39), (30, 39), (30, 10), (80, 10). At d = 30
   the same band turned by 30 degrees about L (M = L + 49 (-sin 30,
   cos 30)). With Wp <= X or a = b the 4 corners L -+ e ± b u.

2. The plan (the strip of the slab 500 x 400 between the beams at x = 0
   and 500, joist axis y = 200 from (0, 200) to (500, 200)); check entry:
   solid bands C = 30 (first support), D = 40 (second), semi-solid E = 80
   at the first, F = 0; the type's rib widening X = 20, transverse rib
   width R = 15. Rows from the axis outwards on both sides, 5.5 + 60 i to
   54.5 + 60 i, the outer ones cut by the panel's edges to 14.5:
   y 0-14.5, 25.5-74.5, 85.5-134.5, 145.5-194.5, 205.5-254.5, 265.5-314.5,
   325.5-374.5, 385.5-400.
   - At the first support b = max(C, E) = 80 > a = 30: a 49 row reaches 80
     for 10 from each joist, 30 in its middle 29: its area
     (460 - 30) 29 + (460 - 80) 20 = 20 070, 8 corners; the second
     support max(D, F) = D = 40: the rows end at 460.
   - The 14.5 rows (no wider than X) start at 80: area 380 x 14.5 = 5 510.
   - The panel 500 long along its joists: k = trunc(500 / 500) = 1 rib on
     its middle, 15 wide: edges x = 242.5 and 257.5 across each of the 8
     strips: 16 lines, 12 of 49 and 4 of 14.5.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_carpenterie_schemi.cpp",)


def taglio(L, M, a, b, Wp, X, d):
    ux, uy = math.cos(math.radians(d)), math.sin(math.radians(d))
    lx, ly = M[0] - L[0], M[1] - L[1]
    l = math.hypot(lx, ly)
    ex, ey = lx / l, ly / l
    nx, ny = -ey, ex
    if nx * ux + ny * uy < 0:
        nx, ny = -nx, -ny
    Lx, Ly, Mx, My = L[0] - ex, L[1] - ey, M[0] + ex, M[1] + ey
    if X > 0 and Wp > X and a != b:
        h, t = X / 2, a / (ux * nx + uy * ny)
        sx, sy = L[0] + ex * h, L[1] + ey * h
        rx, ry = M[0] - ex * h, M[1] - ey * h
        return [(Lx + b * ux, Ly + b * uy), (Lx - b * ux, Ly - b * uy), (sx - b * ux, sy - b * uy),
                (sx - t * ux, sy - t * uy), (rx - t * ux, ry - t * uy), (rx - b * ux, ry - b * uy),
                (Mx - b * ux, My - b * uy), (Mx + b * ux, My + b * uy), (rx + b * ux, ry + b * uy),
                (rx + t * ux, ry + t * uy), (sx + t * ux, sy + t * uy), (sx + b * ux, sy + b * uy)]
    return [(Lx + b * ux, Ly + b * uy), (Lx - b * ux, Ly - b * uy), (Mx - b * ux, My - b * uy),
            (Mx + b * ux, My + b * uy)]


def area(p):
    return abs(sum(p[i][0] * p[(i + 1) % len(p)][1] - p[(i + 1) % len(p)][0] * p[i][1]
                   for i in range(len(p)))) / 2


# 1. The band cut.
q = taglio((0, 0), (0, 49), 30, 80, 49, 20, 0)
atteso("vertici del taglio", len(q), 12)
attesi = [(80, -1), (-80, -1), (-80, 10), (-30, 10), (-30, 39), (-80, 39), (-80, 50), (80, 50), (80, 39),
          (30, 39), (30, 10), (80, 10)]
for (x, y), (xa, ya) in zip(q, attesi):
    assert abs(x - xa) < 1e-9 and abs(y - ya) < 1e-9, (x, y, xa, ya)
# Its area: the outer parts 160 x 11 twice, the middle 60 x 29.
atteso("area del taglio", area(q), 5260.0)
s30, c30 = math.sin(math.radians(30)), math.cos(math.radians(30))
q30 = taglio((0, 0), (-49 * s30, 49 * c30), 30, 80, 49, 20, 30)
for (x, y), (xa, ya) in zip(q30, attesi):
    xr, yr = xa * c30 - ya * s30, xa * s30 + ya * c30
    assert abs(x - xr) < 1e-9 and abs(y - yr) < 1e-9, (x, y, xr, yr)
print("taglio a 30 gradi, vertice 3", q30[3])
atteso("vertice 3 a 30 gradi x", q30[3][0], -30.980762, 1e-6)
atteso("vertice 3 a 30 gradi y", q30[3][1], -6.339746, 1e-6)
atteso("vertici, riga stretta", len(taglio((0, 0), (0, 14.5), 30, 80, 14.5, 20, 0)), 4)
atteso("vertici, bande uguali", len(taglio((0, 0), (0, 49), 40, 40, 49, 20, 0)), 4)

# 2. The plan.
C, D, E, F, X, R = 30.0, 40.0, 80.0, 0.0, 20.0, 15.0
righe = []
for s in (1, -1):
    t = 5.5
    while t < 200 - 0.01:
        a, b = 200 + s * t, 200 + s * (t + 49)
        righe.append((max(0, min(a, b)), min(400, max(a, b))))
        t += 60
righe.sort()
atteso("righe", len(righe), 8)
b1, b2 = max(C, E), max(D, F)
aree = []
for y0, y1 in righe:
    wp = y1 - y0
    fine = 500 - b2
    if wp > X:
        aree.append((fine - C) * (wp - X) + (fine - b1) * X)
    else:
        aree.append((fine - b1) * wp)
atteso("area riga piena", aree[1], 20070.0, 1e-9)
atteso("area riga di bordo", aree[0], 5510.0, 1e-9)
k = math.trunc(500 / 500)
atteso("nervature", k, 1)
bordi = [250 - R / 2, 250 + R / 2]
for v in bordi:
    atteso("bordi della nervatura", v, [242.5, 257.5])
atteso("linee di nervatura", len(righe) * 2, 16)
