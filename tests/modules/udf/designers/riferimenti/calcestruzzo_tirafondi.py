#!/usr/bin/env python3
"""The concrete round the anchors of a base plate, by hand to EN 1992-4
(cast-in headed anchors in cracked concrete, gamma_Mc 1.5). Lengths in mm,
forces in N, fck in N/mm^2.

A HEB 200 on a plate 300 x 400 (B across the flanges, L along the depth),
four M20 anchors 50 from its corners, the plate centred on a plinth 1200 x
1200 x 1000 of C25/30 (fck 25). The anchors' head is their nut (ISO 4032, 30
across flats): Ah = (sqrt3 / 2) s^2 - pi d^2 / 4. 100 kN of uplift on the
four anchors (50 kN on the two beyond a flange, 25 kN each) and 50 kN of
shear, none of it taken by friction under an uplift.

- Cone (7.2.1.4): N0 = k1 sqrt(fck) h'^1.5, k1 8.9; N_Rd,c = N0 Ac,N / A0c,N
  psi_s,N psi_re,N / gamma_Mc, A0 = (3 h')^2, Ac,N the projected area of the
  group, 1.5 h' each side of the outer anchors, bounded by the plinth's edges;
  psi_s,N = 0.7 + 0.3 c / ccr,N <= 1 (c the least edge distance), psi_re,N =
  0.5 + hef / 200 <= 1; with three edges or more nearer than ccr,N = 1.5 hef
  (7.2.1.4(8)) h' = max(c_max / 1.5, s_max / 3), c_max the largest of those
  edge distances, s_max the group's largest spacing.
- Pull-out (7.2.1.5): N_Rd,p = k2 Ah fck / gamma_Mc, k2 7.5.
- Blow-out (7.2.1.8) only if an edge is nearer than hef / 2: not here.
- Pry-out (7.2.2.4): V_Rd,cp = k8 N_Rd,c of the four, k8 2.
- Edge (7.2.2.5): V0 = k9 d^alpha lf^beta sqrt(fck) c1^1.5, k9 1.7, lf = min(hef,
  12 d), alpha = 0.1 (lf / c1)^0.5, beta = 0.1 (d / c1)^0.2; Ac,V = (min(c2,
  1.5c1) + min(s, 3c1) + min(c2', 1.5c1)) min(1.5 c1, h), A0c,V = 4.5 c1^2,
  psi_s,V = 0.7 + 0.3 c2 / 1.5c1 <= 1, psi_h,V = max(1, sqrt(1.5 c1 / h)); the
  row nearest each edge takes all the shear; the lesser of the two edges.
- Tension and shear (7.2.3, concrete modes): beta_N^1.5 + beta_V^1.5 <= 1.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GMC = 1.5
fck, d, s_nut = 25.0, 20.0, 30.0
B, L, e = 300.0, 400.0, 50.0
Bs, Ls, h = 1200.0, 1200.0, 1000.0
x1, x2 = (Bs - B) / 2 + e, (Bs + B) / 2 - e
y1, y2 = (Ls - L) / 2 + e, (Ls + L) / 2 - e
Nt, Nlato, Ft, V = 100e3, 50e3, 25e3, 50e3


def estensione(v, lato, r):
    v = sorted(v)
    w = min(v[0], r) + min(lato - v[-1], r)
    for a, b in zip(v, v[1:]):
        w += min(b - a, 2 * r)
    return w


def cono(g, hef):
    xs, ys = [p[0] for p in g], [p[1] for p in g]
    bordi = [min(xs), Bs - max(xs), min(ys), Ls - max(ys)]
    ccr = 1.5 * hef
    vicini = [c for c in bordi if c < ccr]
    hh = hef
    if len(vicini) >= 3:
        hh = min(hef, max(max(vicini) / 1.5, max(max(xs) - min(xs), max(ys) - min(ys)) / 3))
    A = estensione(xs, Bs, 1.5 * hh) * estensione(ys, Ls, 1.5 * hh)
    A0 = 9 * hh * hh
    psis = min(1, 0.7 + 0.3 * min(bordi) / (1.5 * hh))
    psire = min(1, 0.5 + hef / 200)
    N0 = 8.9 * math.sqrt(fck) * hh ** 1.5
    return N0 * A / A0 * psis * psire / GMC, hh


def bordo(c1, s, c2, c2b, hef):
    lf = min(hef, 12 * d)
    al, be = 0.1 * math.sqrt(lf / c1), 0.1 * (d / c1) ** 0.2
    V0 = 1.7 * d ** al * lf ** be * math.sqrt(fck) * c1 ** 1.5
    A = (min(c2, 1.5 * c1) + min(s, 3 * c1) + min(c2b, 1.5 * c1)) * min(1.5 * c1, h)
    psis = min(1, 0.7 + 0.3 * min(c2, c2b) / (1.5 * c1))
    psih = max(1, math.sqrt(1.5 * c1 / h))
    return V0 * A / (4.5 * c1 * c1) * psis * psih / GMC


quattro = [(x1, y1), (x2, y1), (x1, y2), (x2, y2)]
lato = [(x1, y2), (x2, y2)]
Ah = math.sqrt(3) / 2 * s_nut ** 2 - math.pi / 4 * d ** 2

# hef 400: the plinth's four edges within 1.5 hef, h' = 500 / 1.5.
hef = 400.0
c4, h4 = cono(quattro, hef)
c2, h2 = cono(lato, hef)
Np = 7.5 * Ah * fck / GMC
Vcp = 2 * c4
Vc = min(bordo(x1, y2 - y1, y1, Ls - y2, hef), bordo(y1, x2 - x1, x1, Bs - x2, hef))
bN = max(Nt / c4, Nlato / c2, Ft / Np)
bV = max(V / Vcp, V / Vc)
print(f"hef 400: h' {h4:.2f} / {h2:.2f}; cone 4 {c4:.1f}, cone 2 {c2:.1f}, pull-out {Np:.1f}, pry-out {Vcp:.1f}, "
      f"edge {Vc:.1f}; interaction {bN ** 1.5 + bV ** 1.5:.4f}")
atteso("cone of the four", c4, 252186.07, 0.01)
atteso("cone of one side", c2, 199647.31, 0.01)
atteso("pull-out", Np, 58157.95, 0.01)
atteso("pry-out", Vcp, 504372.14, 0.01)
atteso("edge", Vc, 73202.71, 0.01)
atteso("interaction", bN ** 1.5 + bV ** 1.5, 0.8463, 5e-5)

# hef 100: no edge within 150; the cone of the four 98.9 kN < 100 kN.
c4s, _ = cono(quattro, 100.0)
print(f"hef 100: cone 4 {c4s:.1f}")
atteso("cone of the four, hef 100", c4s, 98888.89, 0.01)

# Blow-out (7.2.1.8): the same plate on a plinth 500 x 600, anchors 150 from its
# edges, hef 400 (> 2 c1): N0 = k5 c1 sqrt(Ah) sqrt(fck), k5 8.7; A0 = (4 c1)^2,
# Ac,Nb = (min(c2, 2c1) + min(s, 4c1) + min(c2', 2c1)) (2c1 + min(f, 2c1)), f =
# h - hef; psi_s = 0.7 + 0.3 c2 / 2c1 <= 1; psi_g = sqrt2 + (1 - sqrt2) s / 4c1
# >= 1 for the row of two s apart along the edge; the weaker of the two edges.
def blow_out(c1, s, c2, c2b, f):
    N0 = 8.7 * c1 * math.sqrt(Ah) * math.sqrt(fck)
    A = (min(c2, 2 * c1) + min(s, 4 * c1) + min(c2b, 2 * c1)) * (2 * c1 + min(f, 2 * c1))
    psis = min(1, 0.7 + 0.3 * min(c2, c2b) / (2 * c1))
    psig = max(1, math.sqrt(2) + (1 - math.sqrt(2)) * s / (4 * c1)) if s < 4 * c1 else 1
    return N0 * A / (16 * c1 * c1) * psis * psig / GMC


Bs2, Ls2 = 500.0, 600.0
bx1, bx2 = (Bs2 - B) / 2 + e, (Bs2 + B) / 2 - e
by1, by2 = (Ls2 - L) / 2 + e, (Ls2 + L) / 2 - e
Ncb = min(blow_out(bx1, by2 - by1, by1, Ls2 - by2, h - 400), blow_out(by1, bx2 - bx1, bx1, Bs2 - bx2, h - 400))
print(f"blow-out: c1 {bx1}, {by1}; N_Rd,cb {Ncb:.2f}")
atteso("blow-out", Ncb, 84815.57, 0.01)
