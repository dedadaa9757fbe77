#!/usr/bin/env python3
"""Hand reference of PlintiPali.RigheSismicheDeiPaliSuR3 (tests/checks/
test_plinti_pali.cpp): the piles of a cap under static and
seismic combinations with design approach 1 asked under NTC 2008.

Partial factors. Static combinations, NTC 2008 par. 6.4.3.1, approach 1:
combination 1 A1+M1+R1 (Tab. 6.4.II R1: 1.0 on base, shaft and tension),
combination 2 A2+M1+R2 (bored piles: base 1.7, shaft 1.45, tension 1.6;
the soil of a pile never on M2). Seismic combinations, NTC 2008 and
NTC 2018 par. 7.11.5.3.2: approach 2, the actions with unit factors, M1,
Tab. 6.4.II R3 (bored: base 1.35, shaft 1.15, tension 1.25) for the axial
capacity and gamma_T 1.3 (Tab. 6.4.VI, R3) for the lateral one. The
characteristic capacity is the calculated one over xi = 1.70 (one soil
profile, Tab. 6.4.IV): Rd = Rb,cal / (xi gb) + Rs,cal / (xi gs) - W.

The cap of plinti_pali.py (300 x 300 x 100 cm on four bored piles D 60,
L 1200 at (+-100, +-100), head 100 cm below the top of sand phi 28 deg
over phi 34 deg), its own weight W = 22 500 daN in N. Rows:
  static A1: N = 260 000 daN centred;
  static A2: N = 200 000 daN centred;
  seismic:   N = 200 000, Mx = 15 000, My = 30 000 daN m, Tx = 2 000 daN
             (case 1) or N = 500 000 with the same moments and shear
             (case 2).
Before, every row took the approach asked: the seismic row on A1+M1+R1 and
on A2+M1+R2.
Lateral capacity of the static rows, NTC 2008 Tab. 6.4.VI: gamma_T 1.0 with
R1 (combination 1), 1.6 with R2 (combination 2), 1.3 with R3; each over
xi = 1.70 as well (par. 6.4.3.1.2 takes the rules of par. 6.4.3.1.1, Tab.
6.4.IV), the seismic rows too (par. 7.11.5.3.2: the resistances of par.
6.4.3).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_plinti_pali.cpp",)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pali_verticale import statica, per_parti  # noqa: E402

W = 300 * 300 * 100 * 0.0025
PALI = [(-100.0, 100.0), (100.0, 100.0), (100.0, -100.0), (-100.0, -100.0)]


def carico_max(N, Mx, My, Tx, Ty):
    Nb = N + W
    Myb, Mxb = 100 * My + 100 * Tx, 100 * Mx - 100 * Ty
    s = sum(x * x for x, _ in PALI)
    return max(Nb / 4 + Myb * x / s - Mxb * y / s for x, y in PALI)


def strati(gfi):
    f = lambda fi: math.degrees(math.atan(math.tan(math.radians(fi)) / gfi))
    return [dict(sp=500, c=0.0, fi=f(28), g=0.0018, gs=0.0009, cu=0.0, ocr=1.0),
            dict(sp=1000, c=0.0, fi=f(34), g=0.0019, gs=0.00095, cu=0.0, ocr=1.0)]


V, D, L, XI = 100.0, 60.0, 1200.0, 1.7


def sf(N, gfi, gb, gs, gst):
    r = statica(strati(gfi), 0, 0, False, 1e9, 1, 1.0, V, D, L, [N])
    return per_parti(r, gb, gs, gst, 1, XI)


righe = {"A1": (260000, 0, 0, 0, 0), "A2": (200000, 0, 0, 0, 0), "sism": (200000, 15000, 30000, 2000, 0)}
P = {k: carico_max(*v) for k, v in righe.items()}
print(f"pile A1 {P['A1']:.2f}")
atteso("pile A2", P["A2"], 55625.0, 0.01)
atteso("pile sism", P["sism"], 67375.0, 0.01)

a1 = sf(P["A1"], 1.0, 1.0, 1.0, 1.0)
a2 = sf(P["A2"], 1.0, 1.7, 1.45, 1.6)
a2_m2 = sf(P["A2"], 1.25, 1.7, 1.45, 1.6)
s3 = sf(P["sism"], 1.0, 1.35, 1.15, 1.25)
print(f"static A1+M1+R1: Qlim={a1['Qlim']:.2f} SF={a1['SF']:.6f}")
print(f"static A2+M1+R2: Qlim={a2['Qlim']:.2f} SF={a2['SF']:.6f}")
print(f"static A2 on M2 (before): Qlim={a2_m2['Qlim']:.2f} SF={a2_m2['SF']:.6f}")
print(f"seismic A1+M1+R3: Qlim={s3['Qlim']:.2f} SF={s3['SF']:.6f}")
# Before: the seismic row on both sets of approach 1.
o1 = sf(P["sism"], 1.0, 1.0, 1.0, 1.0)
o2 = sf(P["sism"], 1.0, 1.7, 1.45, 1.6)
print(f"not split, seismic on R1: SF={o1['SF']:.6f}; on A2+M1+R2: SF={o2['SF']:.6f}")

atteso("case 1: static A2+M1+R2 governs", a2['SF'], 3.171570, 5.05e-07)
atteso("Qlim", a2['Qlim'], 176418.59, 0.00505)
atteso("seismic A1+M1+R3", s3['SF'], 3.330475, 5.05e-07)
atteso("not split: seismic on A2+M1+R2", o2['SF'], 2.618458, 5.05e-07)

# Case 2: the heavier seismic row governs on R3.
P2 = carico_max(500000, 15000, 30000, 2000, 0)
s32 = sf(P2, 1.0, 1.35, 1.15, 1.25)
o22 = sf(P2, 1.0, 1.7, 1.45, 1.6)
print(f"case 2: pile {P2:.2f}, seismic A1+M1+R3 SF={s32['SF']:.6f}; not split on A2+M1+R2 SF={o22['SF']:.6f}")
atteso("case 2: pile", P2, 142375.0, 0.01)
atteso("seismic A1+M1+R3", s32['SF'], 1.576054, 5.05e-07)
atteso("not split: on A2+M1+R2", o22['SF'], 1.239112, 5.05e-07)

# Lateral capacity (plinti_pali.py): Broms, the head held by the cap, Hult
# before gamma_T; the seismic row's shear 2000 / 4 a pile on
# gamma_T 1.3 (R3); not split, the seismic row among the rows of set 2
# takes R2's 1.6 (it took 1.7 before), among those of set 1 R1's 1.0.
used = [(400.0, 28.0), (800.0, 34.0)]
fm = sum(h * f for h, f in used) / L
sn = math.sin(math.radians(fm))
Kp = (1 + sn) / (1 - sn)
p = 3 * Kp * (0.0018 * 400 + 0.0019 * 800) / L * D
My = 2.0e6
Hu = min(p * L * L / 2, p * L * L / 6 + My / L, (3 * My * math.sqrt(p / 2)) ** (2 / 3))
print(f"lateral: seismic Hult/1.3 = {Hu / 1.3:.3f} SF = {Hu / 1.3 / 500:.6f}; on 1.7 SF = {Hu / 1.7 / 500:.6f}")
xi = 1.70
print(f"over xi 1.70 too: seismic SF = {Hu / (xi * 1.3) / 500:.6f}, R2 SF = {Hu / (xi * 1.6) / 500:.6f}")
atteso("lateral SF on 1.7 x 1.3", Hu / (xi * 1.3) / 500, 24.4347, 5.05e-07)
atteso("lateral SF on 1.7 x 1.6 (R2)", Hu / (xi * 1.6) / 500, 19.853193, 5.05e-07)
print(f"lateral SF on 1.0 (R1) {Hu / 1.0 / 500:.6f}; on 1.7 (before) {Hu / 1.7 / 500:.6f}")
