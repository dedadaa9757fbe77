#!/usr/bin/env python3
"""Isolines of a plane field f = a*x + b*y + c on the rectangle [0, W] x [0, H].

The isoline f = L is the straight line a*x + b*y = L - c; its part inside the
rectangle is the chord between the two points where it meets the border
(closed form, no mesh involved). The levels are the inner borders of n equal
bands between the least and the largest value of the field:
L_k = fmin + (fmax - fmin) * k / n, k = 1 .. n-1.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_diagrammi_isolinee.cpp",)

import math


def corda(a, b, c, L, W, H):
    """Length of {a x + b y + c = L} inside [0,W]x[0,H]."""
    pts = []
    r = L - c
    if b != 0:
        for x in (0.0, W):
            y = (r - a * x) / b
            if -1e-12 <= y <= H + 1e-12:
                pts.append((x, y))
    if a != 0:
        for y in (0.0, H):
            x = (r - b * y) / a
            if -1e-12 <= x <= W + 1e-12:
                pts.append((x, y))
    # drop the corner counted twice
    uniq = []
    for p in pts:
        if all(math.hypot(p[0] - q[0], p[1] - q[1]) > 1e-9 for q in uniq):
            uniq.append(p)
    if len(uniq) < 2:
        return 0.0
    return math.hypot(uniq[0][0] - uniq[1][0], uniq[0][1] - uniq[1][1])


def casi():
    W, H = 300.0, 200.0
    for (a, b, c, n) in [(0.5, 1.0, 10.0, 4), (-2.0, 0.75, -40.0, 5), (0.0, 1.0, 0.0, 2)]:
        vals = [a * x + b * y + c for x in (0, W) for y in (0, H)]
        fmin, fmax = min(vals), max(vals)
        livelli = [fmin + (fmax - fmin) * k / n for k in range(1, n)]
        print(f"a={a} b={b} c={c} n={n}")
        atteso("c", c, [None, -40, None], 4e-05)
        for L in livelli:
            print(f"  L={L:.10g} length={corda(a, b, c, L, W, H):.10g}")
            atteso("L", L, [97.5, 185, 272.5, -490, -340, -190, -40, 100], 0.00049)


if __name__ == "__main__":
    casi()
