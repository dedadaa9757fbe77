#!/usr/bin/env python3
"""Hand references of the plinth tests through the check run in
tests/checks/test_plinti_pali.cpp (micropiles and the socket).

The model (test fixture): a column 30 x 30 x 300 cm, fixed at its base, on a
300 x 300 x 100 cm cap, the cap shifted +20 cm along x under the column;
concrete 2500 daN/m3 (cap 22 500 daN, column 675 daN); the load in the
permanent condition; two sand layers from the top of the column of strata:
500 cm, phi 28, gamma 1800 daN/m3, then 1000 cm, phi 34, gamma 1900 daN/m3;
no water table. The cap's underside is the micropiles' head: 100 cm down.

1. Plinth on four micropiles, D 20 cm, L 1400 cm, on a circle of radius
   Ra = (150 - 20) sqrt(2) (piles at +-130, +-130). Load 20 000 daN.
   - Ultimate combination (NTC 2018 Tab. 2.6.I, A1): gamma_G1 = 1.3 on
     everything; the column's force (load + column) acts 20 cm off the
     cap's centre, the cap's weight at the centre (rigid cap):
         P = N/4 +- N_col e x / sum(x^2).
   - Grout-soil bond of each layer (the safe side of Bustamante-Doix,
     without the benefit of the injection pressure): sands
         qs = (1 - sin phi) sigma'v tan(2 phi / 3)
     with sigma'v at the middle of the layer (Reese and O'Neill's beta
     form for bored piles, K0 = 1 - sin phi, delta = 2/3 phi).
   - Bustamante and Doix (1985): Ds = alpha Dd, alpha = 1.4 for medium
     sand under repeated selective injection (IRS, lower end), Qs = sum pi
     Ds Li qs over the layers the pile crosses, Qb = 0.15 Qs.
   - NTC 2018 par. 6.4.3.1.1: one soil profile xi3 = xi4 = 1.70 (Tab.
     6.4.IV); R3 of bored piles (Tab. 6.4.II): base 1.35, shaft 1.15, shaft
     in tension 1.25:  Rcd = Qb/(xi 1.35) + Qs/(xi 1.15).
2. The socket of a precast column on the cap on bored piles (load 200 000
   daN and a horizontal force F = 1500 daN at the column's top): joint 5,
   wall 20 cm, height 70 cm; rough walls. The governing actions: A1 max
   N = 1.3 (200 000 + 675) (the column's force: the cap's own body is
   below the socket), T = 1.3 F, M = 1.3 F h; rare: factor 1.
   Squat-cantilever model of the socket walls (Leonhardt; the plinth
   calculator's rule): b = 30 cm (column), e/b = M/(N b) <= 0.1: small
   eccentricity,
       HO = 6 M/(5 Hb) + 6 T/5,  Ah = HO/(2 0.9 fyd) + 0.5,
       k = (5/6 Hb)/(0.85 a - S/2), a = 80 cm,  HV = HO/2 k,
       Av = max(HV/(0.8 fyd), Hb HO 0.5/(0.9 a fyd)),
   fyd = 4500/1.15 daN/cm2 (B450C, NTC 2018 par. 4.1.2.1.1.3). The
   embedment Hb >= 1.2 b = 36 cm for e/b <= 0.1 (code 4 below it).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_plinti_pali.cpp",)

import math

g1 = 1.3
# ------------------------------------------------------------ 1. micropiles
carico = 20000.0
Ncol = g1 * (carico + 675.0)
N = Ncol + g1 * 22500.0
x = 130.0
P_max = N / 4 + Ncol * 20.0 * x / (4 * x * x)
P_min = N / 4 - Ncol * 20.0 * x / (4 * x * x)
print(f"micropali: N {N:.4f}  P max {P_max:.4f}  P min {P_min:.4f}")
atteso("P max", P_max, 15065.625, 0.0151)

strati = [(500.0, 28.0, 1800.0), (1000.0, 34.0, 1900.0)]
qs = []
z = 0.0
sig = 0.0
for sp, fi, g in strati:
    s_mid = sig + g / 1e6 * sp / 2
    f = math.radians(fi)
    q = (1 - math.sin(f)) * s_mid * math.tan(2 * f / 3)
    qs.append(q)
    sig += g / 1e6 * sp
    z += sp
    print(f"  strato sp {sp:.0f} phi {fi:.0f}: sigma'v media {s_mid:.6f}  qs {q:.6f} daN/cm2")
    atteso("qs", q, [0.080654, 0.340571], 5.05e-07)

Dd, L, testa = 20.0, 1400.0, 100.0
alfa = 1.4
Ds = alfa * Dd
Qs = 0.0
cima = 0.0
for (sp, fi, g), q in zip(strati, qs):
    fondo = cima + sp
    Li = max(0.0, min(fondo, testa + L) - max(cima, testa))
    Qs += math.pi * Ds * Li * q
    cima = fondo
Qb = 0.15 * Qs
xi = 1.70
Rcd = Qb / (xi * 1.35) + Qs / (xi * 1.15)
Rtd = Qs / (xi * 1.25)
print(f"  Qs {Qs:.4f}  Qb {Qb:.4f}  Rcd {Rcd:.4f}  Rtd {Rtd:.4f}  S {Rcd / P_max:.6f}")
atteso("Qs", Qs, 32796.0379, 0.0328)
atteso("Rcd", Rcd, 18918.9988, 5.05e-05)
atteso("Rtd", Rtd, 15433.4296, 0.0154)
atteso("S", Rcd / P_max, 1.255773, 5.05e-07)

# ------------------------------------------------------------ 2. socket
F, h = 1500.0, 300.0
N = g1 * (200000.0 + 675.0)
T = g1 * F
M = g1 * F * h
Hb, S, giunto, a_col = 70.0, 20.0, 5.0, 30.0
Bx = a_col + 2 * giunto + 2 * S
b = min(Bx - 2 * S - 2 * giunto, Bx - 2 * S - 2 * giunto)
r = M / (N * b)
fyd = 4500 / 1.15
HO = 6 * M / (5 * Hb) + 6 * T / 5
Ah = HO / (2 * 0.9 * fyd) + 0.5
a = Bx
k = (5.0 / 6.0 * Hb) / (0.85 * a - S / 2)
HV = HO / 2 * k
Av = max(HV / (0.8 * fyd), Hb * HO * 0.5 / (0.9 * a * fyd))
HOr = 6 * (F * h) / (5 * Hb) + 6 * F / 5
print(f"bicchiere: N {N:.4f} T {T:.4f} M {M:.4f}  b {b:.1f}  e/b {r:.6f}")
atteso("bicchiere: N", N, 260877.5, 0.261)
atteso("T", T, 1950, 0.00195)
atteso("M", M, 585000, 0.585)
print(f"  HO {HO:.6f}  NsdOrB {HO / 2:.6f}  Ah {Ah:.6f}  k {k:.6f}  HV {HV:.6f}  Av {Av:.6f}")
atteso("NsdOrB", HO / 2, 6184.285714, 0.00618)
atteso("Ah", Ah, 2.256032, 5.05e-07)
atteso("HV", HV, 6219.827586, 0.00622)
atteso("Av", Av, 1.986889, 5.05e-07)
print(f"  rare: HO {HOr:.6f}  HV {HOr / 2 * k:.6f}  embedment 1.2 b = {1.2 * b:.1f}")
atteso("rare: HO", HOr, 9514.285714, 0.00951)
atteso("embedment 1.2 b", 1.2 * b, 36, 3.6e-05)
