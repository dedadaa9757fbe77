#!/usr/bin/env python3
"""Hand figures of a steel-deck strip with many ribs
(tests/modules/pendrel/test_pdl_calcolo.cpp, test_pdl_relazione.cpp).
Units cm.

The deck of the tests (floor type 2, mm): sheet 55 high, webs projecting 15,
rib bottom 60, top gap 60, pitch 150, topping 60. Strips of 12 ribs (1800 mm)
and of 30 ribs (4500 mm). The service section is the concrete above and
between the ribs (EN 1994-1-1 9.1, composite slab), its properties those of
a plane polygon:
- the outline written here on its own, integrated by the shoelace formulas
  (area, first and second moments about the rib bottom, then about the
  horizontal centroidal axis);
- checked against the closed forms of one module: topping rectangle
  b h, b h^3 / 12, and the rib trapezoid (bottom a, top b, height h) with
  A = (a + b) h / 2, centroid h (a + 2 b) / (3 (a + b)),
  I = h^3 (a^2 + 4 a b + b^2) / (36 (a + b)); the strip of n equal modules
  has n times the area and the second moment, the centroid of one.

The report's phase-2 structural permanent load of the strip (NTC 2018
3.1.2, Tab. 3.1.I: reinforced concrete 25 kN/m3, steel 78.5 kN/m3): the
concrete of the outline plus the sheet, 12 cm2 per metre of strip, in daN/m.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_calcolo.cpp", "tests/modules/pendrel/test_pdl_relazione.cpp")

h, t = 5.5, 6.0            # rib height, topping (cm)
binf, pa, gap = 6.0, 1.5, 6.0
bsup = binf + 2 * pa
P = gap + bsup             # 15 cm


def contorno(n):
    """Strip outline: topping corners, then each rib from right to left."""
    v = [(0, h), (0, h + t), (n * P, h + t), (n * P, h)]
    for k in range(n, 0, -1):
        x0 = (k - 1) * P + gap / 2      # left top corner of rib k
        v += [(x0 + bsup, h), (x0 + bsup - pa, 0), (x0 + pa, 0), (x0, h)]
    return v


def shoelace(v):
    A = Sx = Ixx = 0.0
    for i in range(len(v)):
        x1, y1 = v[i]
        x2, y2 = v[(i + 1) % len(v)]
        c = x1 * y2 - x2 * y1
        A += c / 2
        Sx += (y1 + y2) * c / 6
        Ixx += (y1 * y1 + y1 * y2 + y2 * y2) * c / 12
    A, Sx, Ixx = abs(A), abs(Sx), abs(Ixx)
    yg = Sx / A
    return A, yg, Ixx - A * yg * yg


def modulo():
    a1, y1, i1 = P * t, h + t / 2, P * t**3 / 12
    a2 = (binf + bsup) * h / 2
    y2 = h * (binf + 2 * bsup) / (3 * (binf + bsup))
    i2 = h**3 * (binf**2 + 4 * binf * bsup + bsup**2) / (36 * (binf + bsup))
    A = a1 + a2
    yg = (a1 * y1 + a2 * y2) / A
    return A, yg, i1 + a1 * (y1 - yg) ** 2 + i2 + a2 * (y2 - yg) ** 2


Am, ym, Im = modulo()
for n in (12, 30):
    v = contorno(n)
    assert len(v) == 4 + 4 * n
    A, yg, I = shoelace(v)
    assert abs(A - n * Am) < 1e-9 and abs(yg - ym) < 1e-12 and abs(I - n * Im) < 1e-8
    atteso("area striscia di n nervature", A, [1575.0, 3937.5], 1e-9)
    atteso("inerzia striscia di n nervature", I, [14989.3121, 37473.2804], 1e-4)
atteso("baricentro dal fondo nervature", ym, 6.75047619, 1e-8)

gamma_cls, gamma_acc = 0.0025, 0.00785  # daN/cm3
for n in (12, 30):
    A = shoelace(contorno(n))[0]
    lamiera = 12.0 * n * P / 100  # cm2 over the strip
    atteso("g1 fase 2 striscia di n nervature", (gamma_cls * A + gamma_acc * lamiera) * 100, [410.706, 1026.765], 1e-9)
