#!/usr/bin/env python3
"""Hand figures of the distributed member loads in the solver input
(test_carichi_aste.cpp).

Loads: daN/m in the model, daN/cm in the solver input (/100): 500 daN/m along
global X -> 5, 200 daN/m along local y -> 2.

Inclined member from the head of line 1 (0, 0, 300) to the head of line 2 a
storey above (400, 300, 600). Member axes (the usual frame convention of the
solver, section angle 0): x from the first end to the second, y horizontal
y = Z x x / |Z x x|, z = x x y. The load in the member's axes is the global
part turned by the rotation R (rows x, y, z) plus the local part:
    q_loc = R (5, 0, 0) + (0, 2, 0).

Cantilever column 30 x 30 cm, C25/30, L = 300 cm, fixed foot, uniform
horizontal q = 5 daN/cm. Concrete modulus by NTC 2018 §11.2.10.3
(Ecm = 22000 (fcm/10)^0.3 MPa, fcm = fck + 8, kept to the MPa), G = E / (2 (1 + nu))
with nu = 0.2 for uncracked concrete (NTC 2018 §11.2.10.4), shear area the
whole section (as the solver takes it). Tip deflection of a Timoshenko
cantilever under a uniform load:
    w = q L^4 / (8 E I) + q L^2 / (2 G As).
"""
import math
import os as _os
import sys as _sys

import numpy as np

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/femprep/test_carichi_aste.cpp",)

qx = 500.0 / 100
qy = 200.0 / 100
atteso("globale X", qx, 5)
atteso("locale y", qy, 2)

I_ = np.array([0.0, 0.0, 300.0])
J_ = np.array([400.0, 300.0, 600.0])
d = J_ - I_
ex = d / np.linalg.norm(d)
ey = np.cross([0.0, 0.0, 1.0], ex)
ey /= np.linalg.norm(ey)
ez = np.cross(ex, ey)
R = np.vstack([ex, ey, ez])
q = R @ np.array([qx, 0.0, 0.0]) + np.array([0.0, qy, 0.0])
atteso("lunghezza", math.sqrt(340000.0), 583.095, 5e-4)
atteso("carico assiale", q[0], 3.4299717, 1e-6)
atteso("carico locale y", q[1], -1, 1e-9)
atteso("carico locale z", q[2], -2.0579830, 1e-6)

fck = 25.0
E = round(22000.0 * ((fck + 8.0) / 10.0) ** 0.3) * 10.0  # daN/cm²
G = E / (2 * (1 + 0.2))
b = h = 30.0
L = 300.0
I = b * h ** 3 / 12
As = b * h
w = qx * L ** 4 / (8 * E * I) + qx * L ** 2 / (2 * G * As)
# bending part alone: q L^4 / (8 E I) = 0.2382768 cm
atteso("freccia della mensola", w, 0.2401830, 1e-6)

# The same column under 500 daN/m along its local y, then its local z
# (MensolaConCaricoLocaleRisolta): x down the column from its head, y = Y
# (a vertical member), z = x x y, then the column's quarter turn y' = z,
# z' = -y.
xc = np.array([0.0, 0.0, -1.0])
yc = np.array([0.0, 1.0, 0.0])
zc = np.cross(xc, yc)
y1, z1 = zc, -yc
atteso("y locale del pilastro lungo X", y1[0], 1, 1e-12)
atteso("z locale del pilastro lungo Y", z1[1], -1, 1e-12)
atteso("freccia sotto Qy locale", w * y1[0], 0.2401830, 1e-6)
atteso("freccia sotto Qz locale", w * z1[1], -0.2401830, 1e-6)
