#!/usr/bin/python3
"""Reference figures of the bound the span check adds to its envelope's line
between two check sections when a load varies linearly along the interval
(test_dati_colonna_campata.cpp,
TraveCaricoConcentrato.FrecciaColCaricoLinearmenteVariabile). Plain Python:
beam statics by exact quadrature, the bound found by brute force.

A simply supported beam of 400 cm, check sections every 100 cm
(NTC 2018 §4.1.2.3.5: the moment diagram is checked along the member;
EN 1992-1-1 9.2.1.3: the envelope of the tensile force), one combination,
G alone, a load on 100-200 cm alone, from qi to qf daN/cm downward. Between
two sections the check reads the line through the sections' values plus
4 f t (1 - t), 0 <= t <= 1: f is the largest (M(t) - chord(t)) / (4 t (1 - t)).

Closed form: a load rising from 0 to q across the interval leaves
M - chord = q s^2 / 6 (t - t^3) (the simply supported span's moment under a
triangle), ratio q s^2 (1 + t) / 24, largest q s^2 / 12 at t -> 1; a load
q0 spread along it adds q0 s^2 / 8. The parabola through the middle alone
(the former reading) had f = q s^2 / 16 for the triangle.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checkdata/test_dati_colonna_campata.cpp",)

L = 400.0
A, B = 100.0, 200.0


def simpson(f, a, b):
    # exact for the quadratic integrands below
    return (b - a) / 6 * (f(a) + 4 * f((a + b) / 2) + f(b))


def momento(qi, qf, x):
    """Sagging moment at x of the simply supported beam (daN cm)."""
    q = lambda z: qi + (qf - qi) * (z - A) / (B - A)
    ra = simpson(lambda z: q(z) * (L - z), A, B) / L
    m = ra * x
    if x > A:
        m -= simpson(lambda z: q(z) * (x - z), A, min(x, B))
    return m


def freccia(qi, qf, xa, xb, n=400000):
    s = xb - xa
    ma, mb = momento(qi, qf, xa), momento(qi, qf, xb)
    f = 0.0
    for i in range(1, n):
        t = i / n
        r = (momento(qi, qf, xa + s * t) - (ma + (mb - ma) * t)) / (4 * t * (1 - t))
        f = max(f, r)
    return f


casi = [(0.0, 10.0, 8333.33), (10.0, 0.0, 8333.33), (5.0, 10.0, 10416.67)]
for qi, qf, atteso_f in casi:
    atteso("freccia sull'intervallo caricato", freccia(qi, qf, 100, 200), [8333.33, 8333.33, 10416.67], 0.05)
    for xa, xb in ((0, 100), (200, 300), (300, 400)):
        atteso("freccia senza carico", freccia(qi, qf, xa, xb, 2000), 0.0, 1e-6)
# the closed forms
assert abs(10 * 100**2 / 12 - 8333.33) < 0.01
assert abs(5 * 100**2 / 8 + 5 * 100**2 / 12 - 10416.67) < 0.01
# the parabola through the middle alone, the triangle: q s^2 / 16
t = 0.5
mezzo = 10 * 100**2 / 6 * (t - t**3)
assert abs(mezzo - 6250.0) < 1e-9
