#!/usr/bin/env python3
"""Hand references of the colour-map cells of a printed wall or raft diagram.

A quadrilateral face P0..P3 with vertex values v0..v3 is cut in n x n cells
in its bilinear parameters (u, w):
    P(u, w) = (1-u)(1-w) P0 + u(1-w) P1 + u w P2 + (1-u) w P3   (same for v);
a triangle P0 P1 P2 is cut into n^2 triangles on the grid
    P(i, j) = P0 + i/n (P1 - P0) + j/n (P2 - P0),  i + j <= n   (v linear).
A value's band among nc equal bands of [vmin, vmax] is floor(t nc) with
t = (v - vmin)/(vmax - vmin) (the top value in the last band), its shade
inside the band floor(frac (ns + 1)), 0..ns.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/app/ui/test_stampa_diagrammi_opzioni.cpp",)

import math

P = [(0.0, 0.0), (200.0, 0.0), (200.0, 100.0), (0.0, 100.0)]
V = [1.0, 3.0, 7.0, 5.0]


def bilin(u, w, q):
    c = [(1 - u) * (1 - w), u * (1 - w), u * w, (1 - u) * w]
    return sum(ci * qi for ci, qi in zip(c, q))


def cella_quad(n, i, j):
    pts, vals = [], []
    for a, b in ((i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)):
        u, w = a / n, b / n
        pts.append((bilin(u, w, [p[0] for p in P]), bilin(u, w, [p[1] for p in P])))
        vals.append(bilin(u, w, V))
    return pts, vals


T = [(0.0, 0.0), (100.0, 0.0), (0.0, 100.0)]
VT = [0.0, 10.0, 20.0]


def punto_tri(n, i, j):
    a, b = i / n, j / n
    c0 = 1 - a - b
    return c0 * VT[0] + a * VT[1] + b * VT[2]


def livello(v, vmin, vmax, nc, ns):
    t = min(max((v - vmin) / (vmax - vmin), 0.0), 1.0) * nc
    banda = min(int(math.floor(t)), nc - 1)
    resto = min(max(t - banda, 0.0), 1.0)
    return banda, min(int(math.floor(resto * (ns + 1))), ns)


if __name__ == "__main__":
    for n in (1, 2, 3, 4):
        print(f"n={n}: cells of the quad {n*n}, of the triangle {n*n}")
    pts, vals = cella_quad(2, 1, 0)
    print("n=2 quad cell (i=1, j=0) points", pts, "values", vals)
    pts, vals = cella_quad(3, 2, 2)
    print("n=3 quad cell (i=2, j=2) points", pts, "values", vals)
    atteso("values[1]", (vals)[1], 5.666666666666666, 5.67e-06)
    atteso("values[3]", (vals)[3], 6.333333333333333, 6.33e-06)
    print("n=2 triangle first cell values", [punto_tri(2, 0, 0), punto_tri(2, 1, 0), punto_tri(2, 0, 1)])
    print("n=2 triangle 'down' cell values", [punto_tri(2, 1, 0), punto_tri(2, 1, 1), punto_tri(2, 0, 1)])
    atteso("n=2 triangle 'down' cell values[1]", ([punto_tri(2, 1, 0), punto_tri(2, 1, 1), punto_tri(2, 0, 1)])[1], 15, 1.5e-05)
    for v, nc, ns in ((0.0, 10, 0), (10.0, 10, 0), (3.7, 10, 0), (3.7, 10, 3), (3.1, 10, 3),
                      (3.99, 10, 3), (-5.0, 4, 1), (7.6, 4, 1), (4.9, 4, 4)):
        print(f"v={v} nc={nc} ns={ns} ->", livello(v, 0.0, 10.0, nc, ns))
