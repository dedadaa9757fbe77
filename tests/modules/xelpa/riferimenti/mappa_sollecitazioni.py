"""Figures of the internal-force colour map of the panel module
(tests/modules/xelpa/test_xelpa_mappa.cpp).

A mesh of two square elements 100 x 100 and one right triangle: nodes
(0,0) (100,0) (200,0) (0,100) (100,100) (200,100) (300,0). Load condition
"G": Mx = x + 2y at every node; "Q": Mx = 10. Combination "SLU" (the second
of the table, the first inactive): 1.3 G + 1.5 Q.

Each element is divided into N x N cells valued at their centres with the
element's bilinear shape functions (isoparametric 4-node element,
N1 = (1-csi)(1-eta)/4 ... counter-clockwise from (-1,-1)); the triangle is
the 4-node element with its last two corners joined. A linear field is
reproduced exactly, so every cell value is the field at the cell centre's
physical point. The colour scale holds 0: an all-positive field runs from 0,
an all-negative one to 0, an all-zero one from -10 to 10, in ten bands.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/xelpa/test_xelpa_mappa.cpp",)


def forma(csi, eta):
    return [(1 - csi) * (1 - eta) / 4, (1 + csi) * (1 - eta) / 4, (1 + csi) * (1 + eta) / 4,
            (1 - csi) * (1 + eta) / 4]


def campo(x, y):
    return x + 2 * y


def cella(angoli, csi, eta):
    n = forma(csi, eta)
    x = sum(ni * p[0] for ni, p in zip(n, angoli))
    y = sum(ni * p[1] for ni, p in zip(n, angoli))
    return x, y, campo(x, y)


quad = [(0, 0), (100, 0), (100, 100), (0, 100)]
tri = [(200, 0), (300, 0), (200, 100), (200, 100)]
N = 2
m = 2.0 / N
# cells s * N + j with centre csi = -1 + m/2 + m s, eta = -1 + m/2 + m j
for s in range(N):
    for j in range(N):
        x, y, v = cella(quad, -1 + m / 2 + m * s, -1 + m / 2 + m * j)
        atteso("square element, cell value", v, [75.0, 175.0, 125.0, 225.0], 1e-9)
x, y, v = cella(tri, -1 + m / 2, -1 + m / 2)
atteso("triangle, first cell centre x", x, 218.75, 1e-9)
atteso("triangle, first cell value", v, 268.75, 1e-9)

# Node extremes of G, and the SLU combination at node (200, 100).
atteso("largest node value of G", campo(200, 100), 400.0, 1e-9)
atteso("SLU at node (200, 100)", 1.3 * campo(200, 100) + 1.5 * 10, 535.0, 1e-9)

# Scales: (0, 400) ten bands of 40; (-50, -10) widened to 0; (20, 80) from 0.
atteso("scale 0..400, band", (400 - 0) / 10, 40.0, 1e-9)
atteso("scale -50..0, band", (0 - (-50)) / 10, 5.0, 1e-9)
atteso("scale 0..80, band", (80 - 0) / 10, 8.0, 1e-9)

# The view's box: nodes 0..300 x 0..100, each side pushed out by 5 %.
x0 = 0 - 0.05 * 300
x1 = 300 + 0.05 * (300 - x0)
y0 = 0 - 0.05 * 100
y1 = 100 + 0.05 * (100 - y0)
atteso("view box x0", x0, -15.0, 1e-9)
atteso("view box x1", x1, 315.75, 1e-9)
atteso("view box y1", y1, 105.25, 1e-9)
atteso("pick reach", 300 / 200, 1.5, 1e-9)
