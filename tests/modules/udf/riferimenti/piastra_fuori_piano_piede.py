#!/usr/bin/env python3
"""The base plate's slotted plate of a GL24h 120 x 240 column's foot pushed
across its plane by the column's shear along its 120 mm side, by hand, as
tests/modules/udf/riferimenti/piastra_fuori_piano.py sets out (EN 1995-1-1
6.1.5 for the slot wall's contact, kc,90 1.0; EN 1993-1-1 6.2.5, 6.2.6,
6.2.8, 6.2.1(7) for the plate, gamma_M0 1.05). Lengths in mm, forces in N.

The layout designed for 20 kN in the plate's plane (test_udf_legno_tipi.cpp,
PiastraDiBase): five rows of two dowels at a2 36, e2 20, a3,t 84; plate 8 mm
S275; fc,90,k 2.5, kmod 0.8, gamma_M 1.5; the plate free 10 mm between the
base plate and the column's foot, where the force is taken (no moment in its
plane at that face), no axial force.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_legno_tipi.cpp",)

G0 = 1.05
t, fy = 8.0, 275.0
m, a2, e2, a3 = 5, 36.0, 20.0, 84.0
fc90d = 0.8 * 2.5 / 1.5
libero = 10.0
V = 20000.0

hp = (m - 1) * a2 + 2 * e2
atteso("hp", hp, 184, 1e-9)
Fc90 = fc90d * hp * a3
atteso("Fc90,Rd", Fc90, 20608, 1e-6)
for Fp, regge in ((4000.0, True), (20000.0, False)):
    l = Fp / (hp * fc90d)
    e = libero + min(l, a3) / 2
    Mz = Fp * e
    Vpl = hp * t * fy / (math.sqrt(3) * G0)
    eta = (V + Fp) / Vpl
    rho = min(2 * eta - 1, 1) ** 2 if eta > 0.5 else 0
    MzRd = hp * t * t / 4 * (1 - rho) * fy / G0
    q = Mz / MzRd
    print(f"across {Fp / 1e3} kN: l {l:.4f}, e {e:.4f}, Mz {Mz:.2f}, shear ratio {eta:.4f}, Mz,Rd {MzRd:.2f}, "
          f"ratio {q:.5f}")
    atteso("Mz", Mz, [72608.70, 1015217.39], 0.01)
    atteso("Mz,Rd", MzRd, 771047.62, 0.01)
    atteso("ratio", q, [0.09417, 1.31667], 5e-6)
    assert (q <= 1) == regge
