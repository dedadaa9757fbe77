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
names = ["N", "Mx", "My", "Tx", "Ty", "Ux", "Uy", "RotX", "RotY"]
for k in (0, 1, 2, 4, 8, 12):
    print(f"section {k} z = {rows[0][k][0]:.0f}")
    for q, nme in enumerate(names):
        vals = [r[k][q + 1] for r in rows]
        mx = max(vals)
        mn = min(vals)
        cmx = vals.index(mx) + 1
        cmn = vals.index(mn) + 1
        print(f"  {nme:5s} max {mx: .6g} ({cmx})  min {mn: .6g} ({cmn})")

# A head moment alone on a free head (M0 = 50000 daN*cm, same pile): the
# closed form M = M0*A, T = dM/dz = -2*M0/lam*B, y = 2*M0/(Kh*D*lam^2)*
# e^-b (cos b - sin b) (EJ y'' = M), rotation dy/dz = -4*M0/(Kh*D*lam^3)*
# e^-b cos b.
M0 = 50000.0
y0 = 2 * M0 / (Kh * D * lam ** 2)
b1 = 100 / lam
print(f"free head, M0 only: y(0) = {y0:.7f} cm, rot(0) = {-4 * M0 / (Kh * D * lam ** 3):.9e}, "
      f"T(100) = {-2 * M0 / lam * math.exp(-b1) * math.sin(b1):.4f} daN")
