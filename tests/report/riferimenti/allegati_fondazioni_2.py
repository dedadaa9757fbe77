#!/usr/bin/env python3
"""Hand references of tests/report/test_allegati_fondazioni_2.cpp.

1. Brinch Hansen's bearing-capacity factors (J. Brinch Hansen, "A revised
   and extended formula for bearing capacity", Danish Geotechnical
   Institute Bulletin 28, 1970; the same expressions as EN 1997-1 Annex D.4
   for Nq, Nc and sq):
     Nq = e^(pi tan phi) tan^2(45 + phi/2)
     Nc = (Nq - 1) cot phi
     Ng = 1.5 (Nq - 1) tan phi                 (Hansen)
     sc = 1 + (Nq / Nc) B/L,  sq = 1 + (B/L) sin phi,  sg = 1 - 0.4 B/L
     dc = 1 + 0.4 k,  dq = 1 + 2 tan phi (1 - sin phi)^2 k,  dg = 1,
     k = D/B for D <= B.
   The same phi 30 beam under the other methods that print their factors
   (Nq and Nc as above for all):
     Ng = 2 (Nq + 1) tan phi    (A. S. Vesic, "Analysis of ultimate loads of
                                 shallow foundations", JSMFD ASCE 99, 1973)
     Ng = 2 (Nq - 1) tan phi    (EN 1997-1:2004 Annex D.4)
2. The global sliding and overturning tables: the record's figures in the
   report's units (daN -> kN: /100; cm^2 -> m^2: /10 000; daN*cm -> kN*m:
   /10 000) and the lever arms |position - pivot| / 100 (m).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ test that keeps the figures checked here with atteso.
TEST_CPP = ("tests/report/test_allegati_fondazioni_2.cpp",)


def hansen(phi, B, L, D):
    t = math.tan(math.radians(phi))
    s = math.sin(math.radians(phi))
    Nq = math.exp(math.pi * t) * math.tan(math.radians(45 + phi / 2)) ** 2
    Nc = (Nq - 1) / t
    Ng = 1.5 * (Nq - 1) * t
    BL = B / L
    k = D / B if D <= B else math.atan(D / B)
    return dict(Nc=Nc, Nq=Nq, Ng=Ng, sc=1 + Nq / Nc * BL, sq=1 + BL * s, sg=1 - 0.4 * BL,
                dc=1 + 0.4 * k, dq=1 + 2 * t * (1 - s) ** 2 * k, dg=1.0)


def f2(v):
    return "%.2f" % (v + 0.0)


print("Footing phi 34, B 1.8 m, L 2.0 m, D 0.6 m:")
for n, v in hansen(34, 1.8, 2.0, 0.6).items():
    print("  %s = %s" % (n, f2(v)))
# The factors the annex prints, to two decimals.
for n in ("Nc", "Nq", "Ng", "sc", "sq", "sg"):
    atteso("footing " + n, hansen(34, 1.8, 2.0, 0.6)[n], [42.16, 29.44, 28.77, 1.63, 1.50, 0.64], 0.005)
print("Foundation beam, phi 30 (approach 2: M1, phi unchanged), a span 1 m long on a 1 m wide footing, "
      "base 0.8 m down:")
h = hansen(30, 1, 1, 0.8)
for n in ("Nc", "Nq", "Ng", "sc", "sq", "sg", "dc", "dq"):
    print("  %s = %s" % (n, f2(h[n])))
for n in ("Nc", "Nq", "Ng", "sc", "sq", "sg"):
    atteso("beam " + n, h[n], [30.14, 18.40, 15.07, 1.61, 1.50, 0.60], 0.005)
t30 = math.tan(math.radians(30))
print("The same beam by method: Ng Vesic %s, Brinch Hansen %s, EN 1997-1 Annex D %s"
      % (f2(2 * (h["Nq"] + 1) * t30), f2(h["Ng"]), f2(2 * (h["Nq"] - 1) * t30)))
atteso("beam Nc, every method", h["Nc"], 30.14, 0.005)
atteso("beam Nq, every method", h["Nq"], 18.40, 0.005)
atteso("beam Ng Vesic", 2 * (h["Nq"] + 1) * t30, 22.40, 0.005)
atteso("beam Ng Brinch Hansen", h["Ng"], 15.07, 0.005)
atteso("beam Ng EN 1997-1 Annex D", 2 * (h["Nq"] - 1) * t30, 20.09, 0.005)
print("The example's direct footing on a sand of phi 30 (approach 2: M1), one run per method: the limit-load "
      "factors do not depend on the footing's size, the same three sets as the beam's.")
print("Raft, phi 30: A1 (M1) as above; A2 (M2, tan phi_d = tan phi / 1.25, NTC 2018 Tab. 6.2.II):")
phid = math.degrees(math.atan(math.tan(math.radians(30)) / 1.25))
h = hansen(phid, 1, 1, 0.5)
print("  phi_d = %.2f" % phid, "  Nc = %s  Nq = %s  Ng = %s" % (f2(h["Nc"]), f2(h["Nq"]), f2(h["Ng"])))

# Sliding records of the test (Vd, AreaTot, N, Sp, adhesion, friction, Rd, S).
scorr = [(305500, 300000, 1700000, 0, 0.0, 30, 981495.5, 3.212751),
         (265500, 300000, 1700000, 45000, 0.0, 30, 1026495.5, 3.866273),
         (212400, 300000, 1700000, 0, 0.0, 30, 981495.5, 4.620977),
         (242400, 300000, 1700000, 15000, 0.0, 30, 996495.5, 4.110955)]
print("Sliding rows:")
for r in scorr:
    print("  ", [f2(r[0] / 100), f2(r[1] / 10000), f2(r[2] / 100), f2(r[3] / 100), f2(r[4]), f2(r[5]),
                 f2(r[6] / 100), f2(r[7])])
# Overturning records (px, py, N, Vd, PosN, Sp, Sa, ZVd, ZSP, ZSA, Mrib, Mstab, S).
rib = [(600, -50, 1700000, 305500, 20, 0, 40000, 550, 100, 200, 154025000, 986000000, 6.401558),
       (-600, -50, 1700000, 265500, -10, 45000, 0, 550, 150, 0, 132750000, 1009500000, 7.604520)]
print("Overturning rows:")
for r in rib:
    px, py = r[0], r[1]
    print("  ", [f2(r[2] / 100), f2(abs(r[4] - px) / 100), f2(r[3] / 100), f2(abs(r[7] - py) / 100),
                 f2(r[5] / 100), f2(abs(r[8] - py) / 100), f2(r[6] / 100), f2(abs(r[9] - py) / 100),
                 f2(r[10] / 10000), f2(r[11] / 10000), f2(r[12])])

# The summary of the foundation report: the least and largest factor of the
# global checks. Sliding (NTC 2018 §6.4.2.1): S = Rd / Vd, long term with the
# record's Rd; the short-term rows of the test resist by adhesion alone,
# Rd = 60000 daN + Sp. Overturning (NTC 2018 §2.6.1, EQU): S = MStab / MRib;
# the fourth direction's factor is not a number and enters neither extreme.
s_lt = [r[6] / r[0] for r in scorr]
s_bt = [(60000 + r[3]) / r[0] for r in scorr]
s_rib = [r[11] / r[10] for r in rib] * 2
s_rib = s_rib[:3]
print("Summary, sliding long term only: min %s max %s" % (f2(min(s_lt)), f2(max(s_lt))))
print("Summary, sliding with the short term: min %s max %s" % (f2(min(s_lt + s_bt)), f2(max(s_lt + s_bt))))
print("Summary, overturning: min %s max %s" % (f2(min(s_rib)), f2(max(s_rib))))
atteso("summary sliding Lt min", min(s_lt), 3.21, 0.005)
atteso("summary sliding Lt max", max(s_lt), 4.62, 0.005)
atteso("summary sliding Lt+Bt min", min(s_lt + s_bt), 0.20, 0.005)
atteso("summary sliding Lt+Bt max", max(s_lt + s_bt), 4.62, 0.005)
atteso("summary overturning min", min(s_rib), 6.40, 0.005)
atteso("summary overturning max", max(s_rib), 7.60, 0.005)
