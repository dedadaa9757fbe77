#!/usr/bin/env python3
"""Capacity PGA of the steel members of an existing frame, by hand.

Reference for test_acciaio_legno.cpp (AcciaioLegno.CapacitaPGAColonnaHEETraveIPE).
At a step of the linear seismic assessment the seismic forces are the
site's times the step multiplier lambda (the response of a linear model
scales with the action): N = NG + lambda NE, M = MG + lambda ME. A member
that fails at a step is checked again at the step below; between the
multiplier at which it held and the one at which it failed its governing
ratio is taken linear in lambda, and its capacity multiplier is where that
line reaches 1 (the ratios are convex in lambda, so the line meets 1 first:
the safe side). The capacity PGA is lambda ag S ST of the limit state's
hazard (NTC 2018 3.2.3.2.1, Tab. 3.2.IV: S = SS ST, soil B
SS = 1.40 - 0.40 F0 ag/g within 1.00..1.20; ST 1 for T1).

Section properties from the catalogue (HE 200 B, IPE 300); E 210000 N/mm2,
G 81000 N/mm2; S275; gamma_M0 = gamma_M1 = 1.05 (NTC 2018 Tab. 4.2.VII).
- HE 200 B column, l0 = 4 m about both axes, uniform N and My. Stability
  (NTC 2018 4.2.4.1.3.3, eq. 4.2.38, method A): NEd/(chi_min A fy/gM1) +
  Meq/(chi_LT Wpl fy/gM1 (1 - NEd/Ncr,y)) <= 1, uniform moment Meq = M;
  flexural buckling curves b about y, c about z (Tab. 4.2.VIII, rolled H,
  h/b <= 1.2); lateral-torsional buckling of rolled sections (4.2.4.1.3.2,
  curve b, lambda_LT,0 0.4, beta 0.75, C1 = 1). The utilisation is 1/k, k
  the load multiplier at which the left side reaches 1. Section resistance
  (EC3 6.2.9.1 (6.36)): MN,y = Mpl (1 - n)/(1 - 0.5 a).
- IPE 300 beam span, 6 m, moment linear from its end value to 0, constant
  shear, no lateral-torsional buckling (a restrained top flange): resistance
  max(M/My,V,Rd, V/Vpl,Rd) (6.2.6, 6.2.8; V below half Vpl, rho = 0).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_acciaio_legno.cpp",)

import math

pi = math.pi
E, G = 210000.0, 81000.0
gM0 = gM1 = 1.05
fy = 275.0


def chi(lam, alfa):
    if lam <= 0.2:
        return 1.0
    phi = 0.5 * (1 + alfa * (lam - 0.2) + lam * lam)
    return min(1.0, 1 / (phi + math.sqrt(phi * phi - lam * lam)))


def bisect(f, a, b):
    for _ in range(200):
        m = 0.5 * (a + b)
        if f(m) > 0:
            b = m
        else:
            a = m
    return 0.5 * (a + b)


def capacita(l0, r0, l1, r1):
    """The multiplier where the chord from (l0, r0) to (l1, r1) reaches 1."""
    return l0 + (l1 - l0) * (1 - r0) / (r1 - r0)


# Site at SLV: ag 0.20 g, F0 2.45, soil B, T1.
ag, F0 = 0.20, 2.45
Ss = min(1.20, max(1.00, 1.40 - 0.40 * F0 * ag))
St = 1.0
print(f"site: ag={ag} F0={F0} SS={Ss:.4f} ST={St}")
atteso("SS", Ss, 1.2, 1e-9)

print("== HE 200 B S275 column, l0 = 4 m: NG 400 kN, MG 10 kNm; NE 120 kN, ME 45 kNm ==")
A, Iy, Iz, Wpl, It, Iw = 7808.0, 5696e4, 2003e4, 642.6e3, 59.70e4, 171413e6
b, tf = 200.0, 15.0
L = 4000.0
Ncry = pi ** 2 * E * Iy / L ** 2
Ncrz = pi ** 2 * E * Iz / L ** 2
cy = chi(math.sqrt(A * fy / Ncry), 0.34)
cz = chi(math.sqrt(A * fy / Ncrz), 0.49)
NbRd = min(cy, cz) * A * fy / gM1
Mcr = pi ** 2 * E * Iz / L ** 2 * math.sqrt(Iw / Iz + L ** 2 * G * It / (pi ** 2 * E * Iz))
llt = math.sqrt(Wpl * fy / Mcr)
philt = 0.5 * (1 + 0.34 * (llt - 0.4) + 0.75 * llt * llt)
clt = min(1.0, 1 / llt ** 2, 1 / (philt + math.sqrt(philt ** 2 - 0.75 * llt ** 2)))
Npl, Mpl = A * fy / gM0, Wpl * fy / gM0
a = min((A - 2 * b * tf) / A, 0.5)
NG, MG, NE, ME = 400e3, 10e6, 120e3, 45e6


def rapporto_colonna(lam):
    NEd, MEd = NG + lam * NE, MG + lam * ME
    kst = bisect(lambda k: (k * NEd / NbRd + k * MEd / (clt * Wpl * fy / gM1 * (1 - k * NEd / Ncry)) - 1)
                 if k * NEd < Ncry else 1.0, 0.0, 50.0)

    def g(k):
        n = k * NEd / Npl
        if n >= 1:
            return 1.0
        return k * MEd - min(Mpl, Mpl * (1 - n) / (1 - 0.5 * a))
    kres = bisect(g, 0.0, 50.0)
    return max(1 / kst, 1 / kres), 1 / kst, 1 / kres


for lam in (1.4, 1.5):
    r, rs, rr = rapporto_colonna(lam)
    print(f"lambda={lam}: N={(NG + lam * NE) / 1e3:.0f} kN M={(MG + lam * ME) / 1e6:.1f} kNm "
          f"stability 1/k={rs:.4f} resistance={rr:.4f}")
    atteso("column ratio", r, [0.9917, 1.0329], 5.05e-05)
r0, r1 = rapporto_colonna(1.4)[0], rapporto_colonna(1.5)[0]
lc = capacita(1.4, r0, 1.5, r1)
print(f"capacity multiplier {lc:.4f} (the ratio itself reaches 1 at "
      f"{bisect(lambda l: rapporto_colonna(l)[0] - 1, 1.4, 1.5):.4f}); PGA = {lc * ag * Ss * St:.4f} g")
atteso("column capacity multiplier", lc, 1.4202, 5.05e-05)
atteso("column PGA", lc * ag * Ss * St, 0.3408, 5.05e-05)

print("== IPE 300 S275 beam, 6 m: MG 40 kNm, VG 30 kN; ME 120 kNm, VE 35 kN ==")
Wpl, Avz = 628.4e3, 2568.0
Mpl = Wpl * fy / gM0
Vpl = Avz * fy / (math.sqrt(3) * gM0)
MGb, VGb, MEb, VEb = 40e6, 30e3, 120e6, 35e3


def rapporto_trave(lam):
    M, V = MGb + lam * MEb, VGb + lam * VEb
    assert V <= 0.5 * Vpl
    return max(M / Mpl, V / Vpl)


for lam in (1.0, 1.1):
    print(f"lambda={lam}: M={(MGb + lam * MEb) / 1e6:.0f} kNm ratio={rapporto_trave(lam):.4f}")
    atteso("beam ratio", rapporto_trave(lam), [0.9722, 1.0451], 5.05e-05)
lc = capacita(1.0, rapporto_trave(1.0), 1.1, rapporto_trave(1.1))
print(f"capacity multiplier {lc:.4f} (exact for a ratio linear in lambda: "
      f"{(Mpl - MGb) / MEb:.4f}); PGA = {lc * ag * Ss * St:.4f} g")
atteso("beam capacity multiplier", lc, 1.0382, 5.05e-05)
atteso("beam PGA", lc * ag * Ss * St, 0.2492, 5.05e-05)
