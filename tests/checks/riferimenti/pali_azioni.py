#!/usr/bin/env python3
"""Actions along the most loaded pile of a cap on four piles, by the closed
form of a semi-infinite beam on Winkler soil (M. Hetenyi, Beams on Elastic
Foundation, 1946, ch. 3: beam with a force and a moment at its end; the
held end has zero rotation, so its moment is -H/(2 beta)).

Cap 300 x 300 x 100 cm (own weight 2500 daN/m3), four piles D 60 cm,
L 1200 cm at (+-100, +-100) cm, head held by the cap; Kh = 2 daN/cm3,
Ec = 300000 daN/cm2, 12 stretches (sections every 100 cm).
Combinations at the column (N, Mx, My, Tx, Ty): 1 (200000, 0, 0, 40000, 0);
2 (200000, 0, 0, 20000, 30000). Each pile takes a quarter of the shears;
the cap's rigid distribution gives the load of the most loaded pile:
N = V/4 + (|Mx| + |My|) * 100 / (4 * 100^2), V = N + W, base moments T * H.
Units daN, cm; moments daN*cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_geotecnica.cpp", "tests/checks/test_pali_azioni_lungo.cpp")

import math

D, L, Kh, Ec, ns = 60.0, 1200.0, 2.0, 300000.0, 12
W = 300 * 300 * 100 * 0.0025
J = math.pi * D ** 4 / 64
lam = (4 * Ec * J / (Kh * D)) ** 0.25          # 1 / beta
kdl = Kh * D * lam
passo = math.trunc(L / ns)
combs = [(200000.0, 0.0, 0.0, 40000.0, 0.0), (200000.0, 0.0, 0.0, 20000.0, 30000.0)]


def held_head(H, z):
    """Held head, Hetenyi: y = H*beta/k*A, M = -H/(2 beta)*C', T = dM/dz."""
    b = z / lam
    e = math.exp(-b)
    A = e * (math.cos(b) + math.sin(b))
    B = e * math.sin(b)
    C = e * math.cos(b)
    E = e * (math.cos(b) - math.sin(b))
    y = H * A / kdl
    rot = -2 * H * B / (kdl * lam)              # dy/dz
    M = -H * lam / 2 * E
    T = H * C                                    # dM/dz
    return y, rot, M, T


rows = []
for (N, Mx, My, Tx, Ty) in combs:
    V = N + W
    Mxb, Myb = Mx + Ty * 100, My + Tx * 100      # at the base of the cap (H = 100)
    Nmax = V / 4 + (abs(Mxb) + abs(Myb)) * 100 / (4 * 100 ** 2)
    Hx, Hy = Tx / 4, Ty / 4
    sec = []
    for k in range(ns + 1):
        z = k * passo
        Nz = Nmax + math.pi * z * D * D / 4 * 0.0025
        ux, rx, my, tx = held_head(Hx, z)        # plane X: bends about Y
        uy, ry, mx, ty = held_head(Hy, z)        # plane Y: bends about X
        sec.append((z, Nz, mx, my, tx, ty, ux, uy, rx, ry))
    rows.append(sec)

print(f"lambda = {lam:.6f} cm, Nmax = {[round(r[0][1], 4) for r in rows]}")
atteso("lambda", lam, 282.418879, 0.000282)
atteso("Nmax[0]", ([round(r[0][1], 4) for r in rows])[0], 65625, 0.0656)
atteso("Nmax[1]", ([round(r[0][1], 4) for r in rows])[1], 68125, 0.0681)
names = ["N", "Mx", "My", "Tx", "Ty", "Ux", "Uy", "RotX", "RotY"]
for k in (0, 1, 2, 4, 8, 12):
    print(f"section {k} z = {rows[0][k][0]:.0f}")
    atteso("z", rows[0][k][0], [None, 100, 200, 400, 800, 1200], 0.0012)
    for q, nme in enumerate(names):
        vals = [r[k][q + 1] for r in rows]
        mx = max(vals)
        mn = min(vals)
        cmx = vals.index(mx) + 1
        cmn = vals.index(mn) + 1
        print(f"  {nme:5s} max {mx: .6g} ({cmx})  min {mn: .6g} ({cmn})")
        atteso("max", mx, [68125, None, -706047, 10000, None, 0.29506998, 0.221302, None, None, 68831.9, None, -292965, 6582.79, None, None, None, -0.000254242, None, None, None, None, None, None, None, None, None, None, None, 214345, 285793, None, None, None, None, None, None, None, None, None, -280.347, None, -0.00563222, None, None, None, None, None, None, None, None, None, None, 2.66897e-05, None], 0.505)
        atteso("min", mn, [65625, -1059070, -1412094.396, 5000, None, 0.147535, None, None, None, 66331.9, None, -585930, 3291.39, None, None, None, -0.000508484, None, None, -56917, None, None, None, None, None, None, None, None, None, 142897, None, None, None, None, None, None, None, None, None, -560.693, None, -0.0112644, None, None, None, None, None, None, None, -47.8657, None, None, 1.33448e-05, None], 5.05)

# A head moment alone on a free head (M0 = 50000 daN*cm, same pile): the
# closed form M = M0*A, T = dM/dz = -2*M0/lam*B, y = 2*M0/(Kh*D*lam^2)*
# e^-b (cos b - sin b) (EJ y'' = M), rotation dy/dz = -4*M0/(Kh*D*lam^3)*
# e^-b cos b.
M0 = 50000.0
y0 = 2 * M0 / (Kh * D * lam ** 2)
b1 = 100 / lam
print(f"free head, M0 only: y(0) = {y0:.7f} cm, rot(0) = {-4 * M0 / (Kh * D * lam ** 3):.9e}, "
      f"T(100) = {-2 * M0 / lam * math.exp(-b1) * math.sin(b1):.4f} daN")
atteso("M0 only: y(0)", y0, 0.010448, 5.05e-08)
