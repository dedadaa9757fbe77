#!/usr/bin/env python3
"""Settlement of a square footing on two layers, by hand.

w = f * sum(h * d_sigma_z / E) over sub-layers of h = 10 cm from the base down
to the influence depth 1.3 B (square footing), with the creep
factor f = 1 + 0.2 log10(t / 0.1) (Schmertmann 1978) and d_sigma_z the vertical stress the footing adds at
the sub-layer centre under the footing centre (Boussinesq 1885: d_sz =
3 Q z^3 / (2 pi R^5) for a point load, the contact pressure lumped into
10 x 10 point loads); cohesive layers use the oedometric modulus, others E.
For comparison the exact uniform-rectangle stress (Holl 1940 / Newmark 1935,
corner formula times 4) is printed as well.
Values copied into tests/checks/test_geotecnica.cpp.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_geotecnica.cpp",)

from math import pi, sqrt, log10, atan

B = L = 200.0; q = 1.5; s = 100.0; t = 10.0
layers = [(180.0, 100.0, False), (1000.0, 50.0, True)]  # thickness, modulus, cohesive (Eedo)
f = 1 + 0.2 * log10(t / 0.1)
zi = 1.3 * B

def dsz_points(z):
    n = 10; Q = q * B * L / (n * n); tot = 0.0
    for i in range(1, n + 1):
        x = B / 2 - B / (2 * n) - (i - 1) * B / n
        for j in range(n):
            y = L / 2 - L / (2 * n) - j * L / n
            R = sqrt(x * x + y * y + z * z)
            tot += 3 * Q * z ** 3 / (2 * pi * R ** 5)
    return tot

def dsz_exact(z):
    a, b = B / 2, L / 2
    R = sqrt(a * a + b * b + z * z)
    I = (a * b * z / R * (1 / (a * a + z * z) + 1 / (b * b + z * z)) + atan(a * b / (z * R))) / (2 * pi)
    return 4 * q * I

w = we = 0.0
top = 0.0
for sp, E, coh in layers:
    n = round(sp / 10); h = sp / n
    for j in range(n):
        z = top + h / 2 + j * h
        if z > s + zi:
            break
        if z >= s:
            w += f * h * dsz_points(z - s) / E
            we += f * h * dsz_exact(z - s) / E
    top += sp
print("f %.6f influence depth %.1f" % (f, zi))
atteso("f", f, 1.4, 1.4e-06)
atteso("influence depth", zi, 260, 0.00026)
print("settlement (point loads) %.6f cm, exact rectangle %.6f cm" % (w, we))
atteso("settlement (point loads)", w, 4.776496, 5.05e-07)
atteso("exact rectangle", we, 4.986493, 5.05e-07)
print("Winkler term q/k with k = 5 daN/cm3: %.6f cm" % (q / 5))
atteso("Winkler term q/k with k = 5 daN/cm3", q / 5, 0.3, 1e-06)
