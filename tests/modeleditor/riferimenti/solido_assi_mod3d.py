#!/usr/bin/env python3
"""Corners of the solid view's members on the calculation's local axes, by hand.

Reference for test_input_mod3d.cpp (VisioneSolidaSugliAssiDelCalcolo).

The solver's local axes of a member from its first node I to its second J:
x along I -> J; y = Z x x normalised (global Y when x is vertical); z = x x y;
both y and z then turned about x by the angle t:
    y' = cos t y + sin t z,   z' = -sin t y + cos t z.
The program gives a beam t = rotation + type angle, a column t = rotation +
type angle + 90 and takes the column from its head (x = -Z). A section's
outline point (u, v) (u along the section's width, v along its depth) lies
at the axis point + u y' + v z'.

Framed example: beam 1-2 of storey 1 along +X at Y 0, Z 320, section
30 x 50; the column on line 1 of storey 1 at X 0, Y 0, section 50 x 50.
The beam's corners are given as (Y, Z), the column's as (X, Y).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modeleditor/test_input_mod3d.cpp",)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def assi(x, gradi):
    if abs(x[2]) > 1 - 1e-9:
        y = (0.0, 1.0, 0.0)
    else:
        y = cross((0.0, 0.0, 1.0), x)
        n = math.sqrt(sum(c * c for c in y))
        y = tuple(c / n for c in y)
    z = cross(x, y)
    t = math.radians(gradi)
    c, s = math.cos(t), math.sin(t)
    y2 = tuple(c * y[k] + s * z[k] for k in range(3))
    z2 = tuple(-s * y[k] + c * z[k] for k in range(3))
    return y2, z2


def rettangolo(b, h):
    return [(-b / 2, -h / 2), (b / 2, -h / 2), (b / 2, h / 2), (-b / 2, h / 2)]


# Tee of web 30, height 60, flange 100 x 12, about its centroid (the
# calculation's axis), the flange on the side of +v: the web 30 x 48 of
# centroid 24 over the bottom, the flange 100 x 12 of centroid 54, so
# vG = (1440 * 24 + 1200 * 54) / 2640 = 37.636 over the bottom.
VG = (30 * 48 * 24 + 100 * 12 * 54) / (30 * 48 + 100 * 12)
TEE = [(u, v - VG) for u, v in [(-15, 0), (15, 0), (15, 48), (50, 48), (50, 60), (-50, 60), (-50, 48), (-15, 48)]]

casi = [
    # name, column?, rotation, type angle, outline
    ("trave, tipo a 90 gradi", False, 0, 90, rettangolo(30, 50)),
    ("trave ruotata di 30 gradi", False, 30, 0, rettangolo(30, 50)),
    ("pilastro a T", True, 0, 0, TEE),
    ("pilastro ruotato di 30 gradi", True, 30, 0, rettangolo(50, 50)),
]

# The corners in the cases' order, outline point by outline point.
for nome, pilastro, rot, ang, contorno in casi:
    if pilastro:
        x, t, o = (0.0, 0.0, -1.0), rot + ang + 90, (0.0, 0.0, 0.0)
    else:
        x, t, o = (1.0, 0.0, 0.0), rot + ang, (0.0, 0.0, 320.0)
    y2, z2 = assi(x, t)
    for u, v in contorno:
        p = tuple(o[k] + u * y2[k] + v * z2[k] for k in range(3))
        a, b = (p[0], p[1]) if pilastro else (p[1], p[2])
        atteso("primo", a, [25, 25, -25, -25,
                            -0.490, 25.490, 0.490, -25.490,
                            -15, 15, 15, 50, 50, -50, -50, -15,
                            -9.151, 34.151, 9.151, -34.151], 5e-4)
        atteso("secondo", b, [305, 335, 335, 305,
                              290.849, 305.849, 349.151, 334.151,
                              37.636, 37.636, -10.364, -10.364, -22.364, -22.364, -10.364, -10.364,
                              34.151, 9.151, -34.151, -9.151], 5e-4)
