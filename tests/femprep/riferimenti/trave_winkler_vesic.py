#!/usr/bin/env python3
"""Foundation beam on Winkler soil with the modulus by Vesic's formula,
test_molle_terreno_travi.cpp.

Units daN, cm. Beam 100 wide, 40 deep, 1000 long on grid lines every 100 cm,
C25/30 (Ecm = 22000 (fcm/10)^0.3 MPa rounded to the MPa, EN 1992-1-1 table
3.1), free at both ends. Soil: one layer E = 300 daN/cm2, nu = 0.3.

Vesic (1961): ks = 0.65 Es/(b (1 - nu^2)) (Es b^4/(E I))^(1/12) (daN/cm3); the
beam's spring per unit length k = ks b (daN/cm2).

1. Uniform load q over the whole free beam: rigid settlement w = q/(ks b),
   whatever the beam's stiffness.
2. Load q on the left half only: the beam on elastic foundation (Hetenyi,
   Beams on Elastic Foundation, 1946): EI w'''' + k w = q(x), lambda =
   (k/(4 EI))^(1/4); the general solution on each half, e^(+-lx)(C1 cos lx +
   C2 sin lx) + q/k, with free ends (M = V = 0) and w, w', w'', w''' continuous
   at mid-length, solved here as an 8 x 8 linear system. Euler-Bernoulli beam:
   the solver's beam also deforms in shear (about 0.5 % here), so the test
   allows 1 %.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/femprep/test_molle_terreno_travi.cpp",)

import math
import numpy as np

b, h, Lt = 100.0, 40.0, 1000.0
E = round(22000.0 * ((25 + 8) / 10.0) ** 0.3) * 10.0
I = b * h ** 3 / 12
Es, nu = 300.0, 0.3
ks = 0.65 * Es / (b * (1 - nu * nu)) * (Es * b ** 4 / (E * I)) ** (1.0 / 12)
k = ks * b
print(f"E {E} I {I} ks {ks:.6f} daN/cm3 k {k:.4f} daN/cm2")
atteso("ks Vesic", ks, 1.856401, 5.05e-06)
atteso("k = ks b", k, 185.6401, 5.05e-04)

q = 20.0  # daN/cm, downwards
w_unif = q / k
print(f"uniform: w {w_unif:.6f} cm")
atteso("w uniforme", w_unif, 0.1077353, 5.05e-07)

lam = (k / (4 * E * I)) ** 0.25
print(f"lambda {lam:.6e} /cm, lambda L {lam * Lt:.4f}")


def base(x):
    """w and its three derivatives for the four homogeneous solutions."""
    out = []
    for s in (1.0, -1.0):
        for trig in ("c", "s"):
            # f = e^(s l x) cos(l x) or sin(l x); derivatives by complex form
            z = complex(s * lam, lam)
            # cos = Re(e^(zx)) for z = s l + i l, sin = Im
            vals = [z ** n * np.exp(z * x) for n in range(4)]
            out.append([v.real if trig == "c" else v.imag for v in vals])
    return np.array(out).T  # rows: derivative order, columns: the four functions


a_mid = Lt / 2
# unknowns: 4 constants on the left (loaded, particular q/k), 4 on the right
A = np.zeros((8, 8))
r = np.zeros(8)
B0, Bm, BL = base(0.0), base(a_mid), base(Lt)
# free ends: w'' = w''' = 0 (the particular solution is constant)
A[0, 0:4], A[1, 0:4] = B0[2], B0[3]
A[2, 4:8], A[3, 4:8] = BL[2], BL[3]
# continuity at mid-length of w (with the jump of the particular part) and
# of the three derivatives
for n in range(4):
    A[4 + n, 0:4] = Bm[n]
    A[4 + n, 4:8] = -Bm[n]
r[4] = -q / k
C = np.linalg.solve(A, r)


def w(x):
    if x <= a_mid:
        return base(x)[0] @ C[0:4] + q / k
    return base(x)[0] @ C[4:8]


for x in (0.0, 500.0, 1000.0):
    print(f"half load: w({x:.0f}) {w(x):.6f} cm")
w0, w5, w10 = w(0.0), w(500.0), w(1000.0)
# the soil carries the load: integral of k w = q L/2
xs = np.linspace(0, Lt, 20001)
R = k * np.trapezoid([w(x) for x in xs], xs) if hasattr(np, "trapezoid") else k * np.trapz([w(x) for x in xs], xs)
assert abs(R - q * Lt / 2) < 1e-3 * q * Lt
atteso("w(0) meta", w0, 0.1261861, 5.05e-07)
atteso("w(500) meta", w5, 0.0538677, 5.05e-07)
atteso("w(1000) meta", w10, -0.0184507, 5.05e-07)
