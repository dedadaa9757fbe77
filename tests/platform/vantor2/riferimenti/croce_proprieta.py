#!/usr/bin/env python3
"""Hand reference of RecordVantor2.CroceContornoEProprieta
(tests/platform/vantor2/test_record_vantor2.cpp): the outline and the
section properties of a cross ('+') section type, from the outline's
corners alone (Green's theorem over the polygon), not from the rectangles
the program adds up.

Type dimensions (cm): D1 the upright's width, H2 the cross arm's height, D2
and D3 the cross arm's reach left and right of the upright, H1 and H3 the
upright's reach above and below it. Outline from the lower-left corner of
the box.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/platform/vantor2/test_record_vantor2.cpp",)


def proprieta(p):
    """Area, centroid and second moments about the centroid's axes."""
    a = sx = sy = ixx = iyy = 0.0
    n = len(p)
    for i in range(n):
        x0, y0 = p[i]
        x1, y1 = p[(i + 1) % n]
        c = x0 * y1 - x1 * y0
        a += c / 2
        sx += (x0 + x1) * c / 6
        sy += (y0 + y1) * c / 6
        ixx += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12
        iyy += (x0 * x0 + x0 * x1 + x1 * x1) * c / 12
    xg, yg = sx / a, sy / a
    return a, xg, yg, ixx - a * yg * yg, iyy - a * xg * xg


# The full cross 70 x 70, arms 30 wide and 20 long each way.
croce = [(20, 0), (50, 0), (50, 20), (70, 20), (70, 50), (50, 50),
         (50, 70), (20, 70), (20, 50), (0, 50), (0, 20), (20, 20)]
# A cross without its right arm and its lower reach (D3 = H3 = 0): an angle
# of six corners once the repeated and aligned ones go.
angolo = [(50, 0), (50, 50), (20, 50), (20, 30), (0, 30), (0, 0)]
for nome, p in (("croce", croce), ("senza braccio destro e inferiore", angolo)):
    a, xg, yg, jx, jy = proprieta(p)
    atteso("A", a, [3300, 2100], 1e-9)
    atteso("xG", xg, [35, 27.857142857142858], 1e-9)
    atteso("yG", yg, [35, 22.142857142857142], 1e-9)
    atteso("Jx", jx, [947500, 400357.14285714284], 1e-6)
    atteso("Jy", jy, [947500, 400357.14285714284], 1e-6)
    print(f"{nome}: A {a} xG {xg:.4f} yG {yg:.4f} Jx {jx:.1f} Jy {jy:.1f}")
