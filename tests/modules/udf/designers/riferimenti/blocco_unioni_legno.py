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
  thickness ((e), (f), (j/l)), else Lnet,v / 2 (Lnet,t + 2 tef) (held
  to Lnet,v t: the block through the thickness when weaker) with
  tef (A.6, A.7): 0.4 t (a), 1.4 sqrt(My / fh d) (b), t (sqrt(2 + My /
  (fh d t2)) - 1) (c, g), 2 sqrt(My / fh d) (d, h, m);
- fastener modes of 8.2.3 (8.10, 8.11, 8.13) to name the governing one;
- at an angle to the grain the block takes the force's component along
  it (Annex A: "a force component parallel to grain"), a single row is a
  strip sheared on both sides (Lnet,t = 0).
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

# Joint 3, the force at 10 degrees to the grain (Annex A takes the force's
# component along the grain): joint 1's 2 x 5 bolts through the 8 mm
# inserted plate, the rows 152 and 200 mm from the loaded edge of a 240 mm
# deep member, F 105 kN. The fasteners at fh,10,k (8.31) and nef between
# along and across (8.34 and 8.1.2(5) read linearly on the angle); the
# plug's depth with fh,0,k (the larger strength, the shallower plug);
# splitting (8.1.4) on both side members.
alfa = math.radians(10)
k90 = 1.35 + 0.015 * d
fh10 = fh / (k90 * math.sin(alfa) ** 2 + math.cos(alfa) ** 2)
g10 = [fh10 * t * d, fh10 * t * d * (math.sqrt(2 + 4 * My / (fh10 * d * t * t)) - 1),
       2.3 * math.sqrt(My * fh10 * d)]
assert min(g10) == g10[1]
nef_lungo = min(5, 5 ** 0.9 * (84 / (13 * d)) ** 0.25)
nef10 = nef_lungo + (5 - nef_lungo) * 10 / 90
FRd10 = nef10 * 2 * 2 * kmod * g10[1] / gM
F3 = 105e3
tef = t * (math.sqrt(2 + My / (fh * d * t * t)) - 1)
Lt, Lv, Fbs = blocco(5, 2, 84, 48, 84, t, tef, False)
FbsRd3 = 2 * kmod * Fbs / gM
F90Rd = kmod * 14 * (2 * t) * math.sqrt(200 / (1 - 200 / 240)) / gM
print("joint 3 at 10 deg: fh %.3f, Fv,Rk (g) %.1f, nef %.4f, FRd %.1f; block %.1f against F cos10 %.1f;"
      " splitting %.1f against F sin10 %.1f" % (fh10, g10[1], nef10, FRd10, FbsRd3, F3 * math.cos(alfa),
                                               F90Rd, F3 * math.sin(alfa)))
atteso("FRd at 10 deg kN", FRd10 / 1e3, 109.301, 5e-3)
atteso("F cos 10 kN", F3 * math.cos(alfa) / 1e3, 103.405, 5e-3)
atteso("Fbs,Rd at 10 deg kN", FbsRd3 / 1e3, 101.681, 5e-3)
atteso("F90,Rd kN", F90Rd / 1e3, 41.385, 5e-3)
atteso("F sin 10 kN", F3 * math.sin(alfa) / 1e3, 18.233, 5e-3)
# The fasteners and the splitting hold; the block, skipped before at an
# angle, fails.
assert FRd10 > F3 and F90Rd > F3 * math.sin(alfa) and FbsRd3 < F3 * math.cos(alfa)

# Joint 4, a single row: 5 bolts at a1 = 5d = 60 through an 8 mm plate
# inserted between two 40 mm side members, along the grain, a3,t 84,
# F 33 kN. Lnet,t = 0: the strip ahead of the row shears on both its sides
# over tef of mode (g).
t4 = 40.0
g4 = [fh * t4 * d, fh * t4 * d * (math.sqrt(2 + 4 * My / (fh * d * t4 * t4)) - 1), 2.3 * math.sqrt(My * fh * d)]
assert min(g4) == g4[1]
nef4 = min(5, 5 ** 0.9 * (60 / (13 * d)) ** 0.25)
FRd4 = nef4 * 1 * 2 * kmod * g4[1] / gM
tef4 = t4 * (math.sqrt(2 + My / (fh * d * t4 * t4)) - 1)
Lt, Lv, Fbs = blocco(5, 1, 60, 0, 84, t4, tef4, False)
FbsRd4 = 2 * kmod * Fbs / gM
print("joint 4 single row: nef %.4f FRd %.1f; tef %.3f Lt %.1f Lv %.1f Fbs,Rk %.1f Fbs,Rd %.1f"
      % (nef4, FRd4, tef4, Lt, Lv, Fbs, FbsRd4))
atteso("single row FRd kN", FRd4 / 1e3, 36.959, 5e-3)
atteso("single row tef (g)", tef4, 20.501, 5e-3)
atteso("single row Lnet,t", Lt, 0.0, 1e-9)
atteso("single row Lnet,v", Lv, 540.0, 1e-9)
atteso("single row Fbs,Rk kN", Fbs / 1e3, 27.123, 5e-3)
atteso("single row Fbs,Rd kN", FbsRd4 / 1e3, 28.932, 5e-3)
assert FRd4 > 33e3 > FbsRd4

# Joint 2 with 6 bolts a row: each half's plug (mode (m)) would shear over
# Lnet,v / 2 (Lnet,t + 2 tef) = 438 x 157.83, more than the whole half's
# thickness gives (Lnet,v t = 876 x 60): the block through the thickness is
# the weaker, and its shear now exceeds the tension term.
tef = 2 * math.sqrt(My / (fh * d))
Lt, Lv, _ = blocco(6, 3, 84, 48, 84, tm / 2, tef, False)
tappo, intero = Lv / 2 * (Lt + 2 * tef), Lv * tm / 2
Fbs = max(1.5 * Lt * tm / 2 * ft0k, 0.7 * min(tappo, intero) * fvk)
print("joint 2, 6 a row: Lv %.1f plug %.1f whole %.1f; Fbs,Rk %.1f (plug alone %.1f)"
      % (Lv, tappo, intero, Fbs, max(1.5 * Lt * tm / 2 * ft0k, 0.7 * tappo * fvk)))
atteso("6 a row Lnet,v", Lv, 876.0, 1e-9)
atteso("6 a row Anet,v", min(tappo, intero), 52560.0, 1e-6)
atteso("6 a row Fbs,Rk kN", Fbs / 1e3, 128.772, 5e-3)
