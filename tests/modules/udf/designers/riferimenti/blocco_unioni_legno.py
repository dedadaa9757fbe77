#!/usr/bin/env python3
"""Block failures of steel-to-timber joints by hand: the steel plate's
block tearing and net section to EN 1993-1-8 with the NTC 2018 factors
(gamma_M0 1.05, gamma_M2 1.25), the timber's block shear at the fastener
group to EN 1995-1-1 Annex A with kmod 0.8 and gamma_M 1.5. Bolts d 12,
fu,k 800, GL24h (rho_k 385, ft,0,k 19.2, fv,k 3.5), plate S275 (fy 275,
fu 430), holes d0 = d + 1 = 13. Lengths in mm, forces in N.

- plate block tearing, 3.10.2(2): Veff = fu Ant / gM2 + fy Anv / (sqrt3 gM0),
  n holes a row at p1, m rows at p2, end e1, edge e2:
  Anv = 2 t (e1 + (n - 1) p1 - (n - 0.5) d0) (shear along the outer rows);
  inside the outer rows Ant = t (m - 1) (p2 - d0); the two strips out to
  the edges Ant = 2 t (e2 - 0.5 d0); the lesser governs;
- bearing on the plate, Table 3.4: Fb,Rd = k1 ab fu d t / gM2, the least
  placed hole: ab = min(e1 / 3d0, p1 / 3d0 - 1/4, fub / fu, 1),
  k1 = min(2.8 e2 / d0 - 1.7, 1.4 p2 / d0 - 1.7, 2.5); the group n m times it;
- plate net section, 6.2.3: min(A fy / gM0, 0.9 Anet fu / gM2),
  B = 2 e2 + (m - 1) p2, Anet = t (B - m d0);
- timber, Annex A: Fbs,Rk = max(1.5 Anet,t ft,0,k, 0.7 Anet,v fv,k),
  Lnet,t = (m - 1)(a2 - d), Lnet,v = 2 (a3,t + (n - 1) a1 - (n - 0.5) d),
  Anet,t = Lnet,t t; Anet,v = Lnet,v t for the modes bearing on the whole
  thickness ((e), (f), (j/l)), else Lnet,v / 2 (Lnet,t + 2 tef) with
  tef (A.6, A.7): 0.4 t (a), 1.4 sqrt(My / fh d) (b), t (sqrt(2 + My /
  (fh d t2)) - 1) (c, g), 2 sqrt(My / fh d) (d, h, m);
- fastener modes of 8.2.3 (8.10, 8.11, 8.13) to name the governing one.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_legno.cpp",)

gM0, gM2 = 1.05, 1.25
d, fu_b, rho, kmod, gM = 12.0, 800.0, 385.0, 0.8, 1.5
ft0k, fvk = 19.2, 3.5
fy, fu, d0 = 275.0, 430.0, 13.0
fh = 0.082 * (1 - 0.01 * d) * rho
My = 0.3 * fu_b * d ** 2.6


def veff(n, m, p1, p2, e1, e2, t):
    Anv = 2 * t * (e1 + (n - 1) * p1 - (n - 0.5) * d0)
    interno = fu * t * (m - 1) * (p2 - d0) / gM2 + fy * Anv / (math.sqrt(3) * gM0)
    esterno = fu * 2 * t * (e2 - 0.5 * d0) / gM2 + fy * Anv / (math.sqrt(3) * gM0)
    return interno, esterno


def rifollamento(e1, p1, e2, p2, t):
    ab = min(e1 / (3 * d0), p1 / (3 * d0) - 0.25, fu_b / fu, 1.0)
    k1 = min(2.8 * e2 / d0 - 1.7, 1.4 * p2 / d0 - 1.7, 2.5)
    return k1 * ab * fu * d * t / gM2


def netta(m, p2, e2, t):
    B = 2 * e2 + (m - 1) * p2
    return min(t * B * fy / gM0, 0.9 * t * (B - m * d0) * fu / gM2)


def blocco(n, m, a1, a2, a3t, t, tef, pieno):
    Lt = (m - 1) * (a2 - d)
    Lv = 2 * (a3t + (n - 1) * a1 - (n - 0.5) * d)
    Av = Lv * t if pieno else Lv / 2 * (Lt + 2 * tef)
    return Lt, Lv, max(1.5 * Lt * t * ft0k, 0.7 * Av * fvk)


# Joint 1: 2 rows of 5 bolts at a1 = 7d = 84, a2 = 48, loaded end a3,t 84,
# along the grain through an 8 mm plate inserted in 2 x 80 mm, plate end
# e1 40 and edge e2 30. Governing fastener mode (g): one hinge.
i, e = veff(5, 2, 84, 48, 40, 30, 8)
print("joint 1 plate: inner block %.1f, edge strips %.1f, net section %.1f" % (i, e, netta(2, 48, 30, 8)))
atteso("Veff,Rd kN", min(i, e) / 1e3, 864.471, 5e-3)
atteso("Nt,Rd kN", netta(2, 48, 30, 8) / 1e3, 203.098, 5e-3)
fb = rifollamento(40, 84, 30, 48, 8)
print("joint 1 bearing Fb,Rd %.1f per bolt, group of 10 %.1f" % (fb, 10 * fb))
atteso("Fb,Rd kN", fb / 1e3, 82.560, 5e-3)
atteso("Fb,Rd group kN", 10 * fb / 1e3, 825.600, 5e-3)
t = 80.0
g = [fh * t * d, fh * t * d * (math.sqrt(2 + 4 * My / (fh * d * t * t)) - 1), 2.3 * math.sqrt(My * fh * d)]
assert min(g) == g[1]
tef = t * (math.sqrt(2 + My / (fh * d * t * t)) - 1)
Lt, Lv, Fbs = blocco(5, 2, 84, 48, 84, t, tef, False)
print("joint 1 timber: tef %.3f Lt %.1f Lv %.1f Fbs,Rk %.1f per member, Fbs,Rd (2 members) %.1f"
      % (tef, Lt, Lv, Fbs, 2 * kmod * Fbs / gM))
atteso("tef (g)", tef, 35.154, 5e-3)
atteso("Lnet,t", Lt, 36.0, 1e-9)
atteso("Lnet,v", Lv, 732.0, 1e-9)
atteso("Fbs,Rk kN", Fbs / 1e3, 95.326, 5e-3)
atteso("Fbs,Rd kN", 2 * kmod * Fbs / gM / 1e3, 101.681, 5e-3)
# Below the fasteners' 106.334 kN (unioni_legno_en1995.py): the block
# governs, a joint under 104 kN holds its bolts and fails the timber.

# The same plate with edges of 16 mm: the strips out to the edges govern.
i, e = veff(5, 2, 84, 48, 40, 16, 8)
print("edge 16: inner %.1f strips %.1f net %.1f" % (i, e, netta(2, 48, 16, 8)))
assert e < i
atteso("Veff,Rd e2 16 kN", e / 1e3, 820.439, 5e-3)
atteso("Nt,Rd e2 16 kN", netta(2, 48, 16, 8) / 1e3, 133.747, 5e-3)

# Joint 2: two outer 12 mm plates (thick) on a 120 mm middle member, 3 rows
# of 4 bolts at a1 84, a2 48, a3,t 84, plate e1 30, e2 25: modes (l) 0.5 fh
# t d and (m) 2.3 sqrt(My fh d), (m) governs; each half 60 mm from its face.
tm = 120.0
l, mm = 0.5 * fh * tm * d, 2.3 * math.sqrt(My * fh * d)
assert mm < l
tef = 2 * math.sqrt(My / (fh * d))
Lt, Lv, Fbs = blocco(4, 3, 84, 48, 84, tm / 2, tef, False)
i, e = veff(4, 3, 84, 48, 30, 25, 12)
print("joint 2: tef %.3f Lt %.1f Lv %.1f Fbs,Rk %.1f per half, Fbs,Rd %.1f; Veff %.1f (inner %.1f strips %.1f), Nt %.1f"
      % (tef, Lt, Lv, Fbs, 2 * kmod * Fbs / gM, min(i, e), i, e, netta(3, 48, 25, 12)))
atteso("tef (m)", tef, 42.915, 5e-3)
atteso("Fbs,Rd 2 kN", 2 * kmod * Fbs / gM / 1e3, 132.710, 5e-3)
atteso("Veff,Rd 2 kN", min(i, e) / 1e3, 1011.008, 5e-3)
atteso("Nt,Rd 2 kN", netta(3, 48, 25, 12) / 1e3, 397.526, 5e-3)
fb = rifollamento(30, 84, 25, 48, 12)
print("joint 2 bearing Fb,Rd %.1f per bolt (end e1 governs)" % fb)
atteso("Fb,Rd 2 kN", fb / 1e3, 95.262, 5e-3)

# One outer thick 12 mm plate on an 80 mm member, single shear (8.10):
# (c) one hinge, (d) two hinges, (e) fh t d; (c) governs, tef of (c).
c = fh * t * d * (math.sqrt(2 + 4 * My / (fh * d * t * t)) - 1)
dd = 2.3 * math.sqrt(My * fh * d)
ee = fh * t * d
print("outer thick plate (c)(d)(e): %.0f %.0f %.0f" % (c, dd, ee))
atteso("outer (c)", c, 13669, 0.5)
atteso("outer (e)", ee, 26670, 0.5)
