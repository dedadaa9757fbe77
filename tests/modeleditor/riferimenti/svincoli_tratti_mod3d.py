#!/usr/bin/env python3
"""Hand figures of a beam with partly fixed ends split by nodes
(test_vincoli_carichi_mod3d.cpp, SvincoloParzialeSuAstaSpezzataDaiNodi).

Beam 30 x 50 cm, C25/30, L = 600 cm between two fixed nodes, q = 1000 daN/m
(10 daN/cm) down. Its bending in the vertical plane joined to the nodes by
degrees of fixity c1 = 0.4 (start) and c2 = 0.7 (end). Concrete modulus by
NTC 2018 §11.2.10.3 (EN 1992-1-1 table 3.1), Ecm = 22000 (fcm/10)^0.3 MPa
kept to the MPa; G = E / (2 (1 + 0.2)), NTC 2018 §11.2.10.4 nu = 0.2; shear
area the whole section (the solver's).

A degree is the member's: the rotational spring k = c / (1 - c) 3EI/L over
the member's whole length, whatever nodes split it.

Force method on the simply supported beam, by virtual work with bending and
shear (Timoshenko), the end moments M1, M2 (hogging) unknown:
  M(x) = q x (L - x)/2 - M1 (1 - x/L) - M2 x/L,  V = dM/dx;
  end rotations (work-conjugate to M1, M2)
    th1 = [-q L^3/24 + M1 L/3 + M2 L/6] / EI + (M1 - M2) / (L G As)
    th2 = [-q L^3/24 + M1 L/6 + M2 L/3] / EI + (M2 - M1) / (L G As)
  each spring turns back by M/k: th1 + M1/k1 = 0, th2 + M2/k2 = 0.
Midspan deflection, unit load at L/2 on the simply supported beam:
  w = 5 q L^4/(384 EI) - (M1 + M2) L^2/(16 EI) + q L^2/(8 G As).
The closed forms are checked here against a numerical integration of the
same virtual work.
"""
import os as _os
import sys as _sys

import numpy as np

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modeleditor/test_vincoli_carichi_mod3d.cpp",)

fck = 25.0
E = round(22000.0 * ((fck + 8.0) / 10.0) ** 0.3) * 10.0  # daN/cm²
G = E / (2 * (1 + 0.2))
b, h, L, q = 30.0, 50.0, 600.0, 10.0
I = b * h ** 3 / 12
As = b * h
EI, GA = E * I, G * As
c1, c2 = 0.4, 0.7
atteso("grado iniziale", c1, 0.4)
atteso("grado finale", c2, 0.7)
atteso("bit flessionali", 2 ** 4 + 2 ** 5, 48)
atteso("carico nel modello", -q * 100, -1000)
atteso("luce", L, 600)
atteso("nodo a un terzo", L / 3, 200)
atteso("nodo in mezzeria", L / 2, 300)
k1 = c1 / (1 - c1) * 3 * EI / L
k2 = c2 / (1 - c2) * 3 * EI / L

A = np.array([[L / (3 * EI) + 1 / (L * GA) + 1 / k1, L / (6 * EI) - 1 / (L * GA)],
              [L / (6 * EI) - 1 / (L * GA), L / (3 * EI) + 1 / (L * GA) + 1 / k2]])
rhs = np.array([q * L ** 3 / (24 * EI)] * 2)
M1, M2 = np.linalg.solve(A, rhs)
w = 5 * q * L ** 4 / (384 * EI) - (M1 + M2) * L ** 2 / (16 * EI) + q * L ** 2 / (8 * GA)

# The same by integrating the virtual work numerically.
x = np.linspace(0.0, L, 60001)


def integra(f):
    return np.trapezoid(f, x) if hasattr(np, "trapezoid") else np.trapz(f, x)


def rotazioni(m1, m2):
    M = q * x * (L - x) / 2 - m1 * (1 - x / L) - m2 * x / L
    V = q * (L / 2 - x) + m1 / L - m2 / L
    t1 = integra(M * -(1 - x / L)) / EI + integra(V * (1 / L)) / GA
    t2 = integra(M * -(x / L)) / EI + integra(V * (-1 / L)) / GA
    return t1, t2


t1, t2 = rotazioni(M1, M2)
assert abs(t1 + M1 / k1) < 1e-9 and abs(t2 + M2 / k2) < 1e-9, (t1 + M1 / k1, t2 + M2 / k2)
Mx = q * x * (L - x) / 2 - M1 * (1 - x / L) - M2 * x / L
Vx = q * (L / 2 - x) + M1 / L - M2 / L
m = np.where(x < L / 2, x / 2, (L - x) / 2)
v = np.where(x < L / 2, 0.5, -0.5)
wn = integra(Mx * m) / EI + integra(Vx * v) / GA
assert abs(wn - w) < 1e-8, (wn, w)

atteso("momento all'estremo iniziale", M1, 126155.49, 1e-2)
atteso("momento all'estremo finale", M2, 270424.79, 1e-2)
atteso("freccia in mezzeria", -w, -0.0831307, 1e-7)

# Without the conversion over the member's length, the segment at the end of
# a member split at midspan reads the degree over its own 300 cm: springs
# twice as stiff, end moments larger.
k1s, k2s = 2 * k1, 2 * k2
A2 = A.copy()
A2[0, 0] += 1 / k1s - 1 / k1
A2[1, 1] += 1 / k2s - 1 / k2
M1s, M2s = np.linalg.solve(A2, rhs)
assert M1s > M1 * 1.2 and M2s > M2 * 1.05, (M1s, M2s)
