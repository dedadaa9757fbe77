#!/usr/bin/env python3
"""Centres of mass and stiffness of small storeys, asymmetric and symmetric, by hand.

One storey, h = 300 cm, four columns fixed at the base and tied at the top
by a rigid floor (the floor holds the top's plan translations and twist, the
top's bending rotations stay free: each column is a cantilever).

  C1 (0, 0), C2 (600, 0), C3 (600, 500): 30 x 50, strong inertia along X
  C4 (0, 500): 60 x 60

Column lateral stiffness of a cantilever: k = 3 E I / h^3.
Centre of stiffness (rigid floor, columns only):
  xR = sum(ky_i x_i) / sum(ky_i),  yR = sum(kx_i y_i) / sum(kx_i)
Torsional stiffness about the centre of stiffness:
  KT = sum(kx_i (y_i - yR)^2 + ky_i (x_i - xR)^2) + sum(G J_i / h)
Torsional radii (EN 1998-1 4.2.3.2(6)): rx = sqrt(KT / KY), ry = sqrt(KT / KX).
Centre of mass: the masses lumped at the column tops.
Isolation pre-design: M = W / g, K = (2 pi / T)^2 M, S = (T / 2 pi)^2 Sa(T).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_baricentri.cpp", "tests/checks/ui/test_form_baricentri.cpp")

import math

E, G, h = 300000.0, 125000.0, 300.0
colonne = [  # x, y, I governing X, I governing Y, J, top mass
    (0.0, 0.0, 30 * 50**3 / 12, 50 * 30**3 / 12, 0.196 * 50 * 30**3, 100.0),
    (600.0, 0.0, 30 * 50**3 / 12, 50 * 30**3 / 12, 0.196 * 50 * 30**3, 200.0),
    (600.0, 500.0, 30 * 50**3 / 12, 50 * 30**3 / 12, 0.196 * 50 * 30**3, 300.0),
    (0.0, 500.0, 60**4 / 12, 60**4 / 12, 0.141 * 60**4, 400.0),
]
kx = [3 * E * c[2] / h**3 for c in colonne]
ky = [3 * E * c[3] / h**3 for c in colonne]
KX, KY = sum(kx), sum(ky)
xR = sum(k * c[0] for k, c in zip(ky, colonne)) / KY
yR = sum(k * c[1] for k, c in zip(kx, colonne)) / KX
KT = sum(kx[i] * (c[1] - yR) ** 2 + ky[i] * (c[0] - xR) ** 2 + G * c[4] / h for i, c in enumerate(colonne))
M = sum(c[5] for c in colonne)
xM = sum(c[5] * c[0] for c in colonne) / M
yM = sum(c[5] * c[1] for c in colonne) / M
dx, dy = xR - xM, yR - yM
print(f"KX = {KX:.6f} daN/cm, KY = {KY:.6f} daN/cm, KT = {KT:.6f} daN cm")
atteso("KX", KX, 67250, 0.0672)
atteso("KY", KY, 47250, 0.0473)
atteso("KT", KT, 6958425742.019236, 6.96e+03)
print(f"centre of stiffness: xR = {xR:.6f}, yR = {yR:.6f} cm")
atteso("centre of stiffness: xR", xR, 95.238095, 5.05e-07)
atteso("yR", yR, 345.105328, 5.05e-07)
print(f"centre of mass:      xM = {xM:.6f}, yM = {yM:.6f} cm")
atteso("yM", yM, 350, 0.00035)
print(f"offset: dx = {dx:.6f}, dy = {dy:.6f}, distance = {math.hypot(dx, dy):.6f} cm")
atteso("offset: dx", dx, -204.761905, 5.05e-07)
atteso("dy", dy, -4.894672, 5.05e-07)
atteso("distance", math.hypot(dx, dy), 204.820398, 0.000205)
print(f"torsional radii: rx = {math.sqrt(KT / KY):.6f}, ry = {math.sqrt(KT / KX):.6f} cm")
atteso("torsional radii: rx", math.sqrt(KT / KY), 383.755482, 0.000384)
atteso("ry", math.sqrt(KT / KX), 321.669108, 5.05e-07)

W, g, T, Sa = 92000.0, 981.0, 2.0, 150.0
Mi = W / g
w = 2 * math.pi / T
print(f"isolation: M = {Mi:.6f} daN s^2/cm, K = {w * w * Mi:.6f} daN/cm (= pi^2 M = {math.pi**2 * Mi:.6f}),"
      f" S = {Sa / w**2:.6f} cm")
atteso("isolation: M", Mi, 93.781855, 5.05e-07)
atteso("K", w * w * Mi, 925.589811, 0.000926)
atteso("daN/cm (= pi^2 M", math.pi ** 2 * Mi, 925.589811, 0.000926)
atteso("S", Sa / w ** 2, 15.198178, 5.05e-07)

# A storey of three walls under a rigid floor, as cantilevers of their
# section (the solver's members bend without shear strain): two along X,
# W1 400 x 25 at (200, 0) and W2 300 x 25 at (250, 600), one along Y, W3
# 25 x 500 at (800, 300); J = L t^3 / 3. The walls along X carry the X
# force, the one along Y the Y force; the torsional radii from the three
# stiffnesses, as above (EN 1998-1 4.2.3.2(6)); masses at the wall tops.
pareti = [  # x, y, length along X, length along Y, top mass
    (200.0, 0.0, 400.0, 25.0, 300.0),
    (250.0, 600.0, 300.0, 25.0, 200.0),
    (800.0, 300.0, 25.0, 500.0, 250.0),
]
kx = [3 * E * (p[3] * p[2] ** 3 / 12) / h**3 for p in pareti]
ky = [3 * E * (p[2] * p[3] ** 3 / 12) / h**3 for p in pareti]
J = [max(p[2], p[3]) * min(p[2], p[3]) ** 3 / 3 for p in pareti]
KX, KY = sum(kx), sum(ky)
xR = sum(k * p[0] for k, p in zip(ky, pareti)) / KY
yR = sum(k * p[1] for k, p in zip(kx, pareti)) / KX
KT = sum(kx[i] * (p[1] - yR) ** 2 + ky[i] * (p[0] - xR) ** 2 + G * J[i] / h for i, p in enumerate(pareti))
M = sum(p[4] for p in pareti)
xM = sum(p[4] * p[0] for p in pareti) / M
yM = sum(p[4] * p[1] for p in pareti) / M
print(f"three walls: KX = {KX:.6f}, KY = {KY:.6f} daN/cm, KT = {KT:.6f} daN cm")
atteso("walls KX", KX, 6341145.833333, 1e-5)
atteso("walls KY", KY, 8710937.5, 1e-5)
atteso("walls KT", KT, 487804554007.7133, 1e-3)
print(f"three walls: xR = {xR:.6f}, yR = {yR:.6f}; xM = {xM:.6f}, yM = {yM:.6f} cm")
atteso("walls xR", xR, 797.982063, 5e-7)
atteso("walls yR", yR, 178.439425, 5e-7)
atteso("walls xM", xM, 413.333333, 5e-7)
atteso("walls yM", yM, 260.0, 1e-9)
print(f"three walls: rx = {math.sqrt(KT / KY):.6f}, ry = {math.sqrt(KT / KX):.6f} cm")
atteso("walls rx", math.sqrt(KT / KY), 236.641264, 5e-7)
atteso("walls ry", math.sqrt(KT / KX), 277.356951, 5e-7)
# The viewer's stiffness grid in kN/cm and kN cm: the daN figures / 100.
print(f"grid: {KX / 100:.1f} {KY / 100:.1f} {KT / 100:.0f}")
atteso("grid Rxi", round(KX / 100, 1), 63411.5, 1e-9)
atteso("grid Ryi", round(KY / 100, 1), 87109.4, 1e-9)
atteso("grid Jr", round(KT / 100), 4878045540, 0.5)
atteso("grid rx", round(math.sqrt(KT / KY), 1), 236.6, 1e-9)
atteso("grid ry", round(math.sqrt(KT / KX), 1), 277.4, 1e-9)

# A symmetric storey: the four columns of the first storey, all 30 x 50 with
# the strong inertia along X, at the corners of the 600 x 500 rectangle,
# equal top masses of 250. By symmetry both centres stand at the rectangle's
# middle (300, 250), offset and distance nil; the torsional stiffness about
# that point and the radii as above (EN 1998-1 4.2.3.2(6), NTC 2018 §7.2.6:
# r = sqrt(KT / K) by direction).
simm = [(0.0, 0.0), (600.0, 0.0), (600.0, 500.0), (0.0, 500.0)]
Is_x, Is_y, Js = 30 * 50**3 / 12, 50 * 30**3 / 12, 0.196 * 50 * 30**3
kxs, kys = 3 * E * Is_x / h**3, 3 * E * Is_y / h**3
KX, KY = 4 * kxs, 4 * kys
xR = sum(kys * x for x, _ in simm) / KY
yR = sum(kxs * y for _, y in simm) / KX
xM = sum(250.0 * x for x, _ in simm) / 1000.0
yM = sum(250.0 * y for _, y in simm) / 1000.0
KT = sum(kxs * (y - yR) ** 2 + kys * (x - xR) ** 2 + G * Js / h for x, y in simm)
print(f"symmetric: KX = {KX:.6f}, KY = {KY:.6f} daN/cm, KT = {KT:.6f} daN cm")
atteso("symmetric KX", KX, 41666.666667, 1e-5)
atteso("symmetric KY", KY, 15000, 1e-9)
atteso("symmetric KT", KT, 4395166666.666667, 1e-3)
print(f"symmetric: xR = {xR:.6f}, yR = {yR:.6f}; xM = {xM:.6f}, yM = {yM:.6f} cm")
atteso("symmetric xR", xR, 300, 1e-9)
atteso("symmetric yR", yR, 250, 1e-9)
atteso("symmetric xM", xM, 300, 1e-9)
atteso("symmetric yM", yM, 250, 1e-9)
print(f"symmetric: rx = {math.sqrt(KT / KY):.6f}, ry = {math.sqrt(KT / KX):.6f} cm")
atteso("symmetric rx", math.sqrt(KT / KY), 541.305007, 5e-7)
atteso("symmetric ry", math.sqrt(KT / KX), 324.783004, 5e-7)
