#!/usr/bin/env python3
"""Global sliding and overturning of the framed example on its nine plinths
(test_equilibrio_globale_corsa.cpp), by hand.

Units: daN, cm, s. Only the example's data enter here:
- footings: nine plinths 300 x 300 x 80 cm on soil, one under each column;
- vertical loads, the totals the building carries to its supports
  (the loads of its members and slabs and the plinths' own weight):
  G1 = 374,062.5 daN (the plinths 9 x 18,000 daN among them), G2 = 114,800 daN, Q = 3 floors x 90 m2 x 200 daN/m2
  = 54,000 daN (category A, psi2 = 0.3, NTC 2018 Tab. 2.5.I);
- seismic weights of the floors (NTC 2018 §3.2.4: W = G1 + G2 + psi2 Qk):
  G part 497,300 daN (the plinths' weight among it), psi2 Q = 0.3 x 54,000;
- the site's design curve (SLV, q = 3): ag, F0, TB, TC, TD, S as below and
  the first period T1x of the modal analysis;
- centre of mass at x = 500 cm, height 600.738 cm; the X+ pivot at
  (1000, 0), on the plan's edge at the foundation level.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_equilibrio_globale_corsa.cpp",)

import math

g = 981.0
ag, F0, TB, TC, TD, S, q = 0.260657, 2.363505, 0.172055, 0.516164, 2.642626, 1.330362, 3.0
T1x = 0.330838


def Sd(T):
    # NTC 2018 §3.2.3.5 (3.2.2 with eta = 1/q), in units of g, >= 0.2 ag
    if T < TB:
        v = ag * S * F0 / q * (T / TB + q / F0 * (1 - T / TB))
    elif T < TC:
        v = ag * S * F0 / q
    elif T < TD:
        v = ag * S * F0 / q * TC / T
    else:
        v = ag * S * F0 / q * TC * TD / T ** 2
    return max(v, 0.2 * ag)


A = 9 * 300.0 * 300.0
G1, G2, Q = 374062.5, 114800.0, 3 * 90 * 200.0
W = 497300.0 + 0.3 * Q
Sa = Sd(T1x) * g                    # cm/s2
V = W * Sa / g                      # base shear (NTC 2018 §7.3.3.2)

# Sliding on the foundation plane (NTC 2018 §6.4.2.1, EQU/GEO with the
# favourable factors of the settings): Rd = N tan(delta) + A c + Sp.
gG1, gG2, gQ, delta, c_dren, c_undr, CS = 1.0, 0.8, 0.0, 24.0, 0.05, 0.1, 1.1
N = gG1 * G1 + gG2 * G2 + gQ * Q
Rd = N * math.tan(math.radians(delta)) + A * c_dren
Sl = Rd / V
Rd_bt = A * c_undr                  # undrained: friction 0
Sl_bt = Rd_bt / V

# Overturning about the X+ pivot (NTC 2018 §6.2.4.1 EQU): factors 0.9 G1,
# 0.8 G2, 0 Q on the stabilising weight.
Nr = 0.9 * G1 + 0.8 * G2
Mstab = abs((1000.0 - 500.0) * Nr)
Mrib = abs((0.0 - 600.738) * V)
Sr = Mstab / Mrib

for k, v in [("A", A), ("Sa", Sa), ("V", V), ("N", N), ("Rd", Rd), ("S", Sl), ("Rd_bt", Rd_bt),
             ("S_bt", Sl_bt), ("Nr", Nr), ("Mstab", Mstab), ("Mrib", Mrib), ("S_rib", Sr)]:
    print(f"{k} = {v:.6f}")
    atteso("v", v, [810000, 268.005374, 140286.197096, 465902.5, 247933.157557, 1.767338, 81000, 0.577391, 428496.25, 214248125, 84275249.471101, 2.542243], 182)
print("sliding X+", "verified" if round(Sl, 2) > CS else "NOT verified")
print("short-term sliding X+", "verified" if round(Sl_bt, 2) > CS else "NOT verified")
print("overturning X+", "verified" if round(Sr, 2) > 1.0 else "NOT verified")

# The example of walls on a raft: the raft 1000 x 900 cm (50 cm, G2 150 and
# Q 200 daN/m2 on it) on Winkler soil, two floors (G1 300, G2 200,
# Q 200 daN/m2) whose panels span along Y onto the beams along X of the
# lines y = 0 and y = 450 and onto the wall of line y = 900: 2 x 500 x 225
# + 2 x 500 x 450 + 2 x 500 x 225 = 90 m2 per floor carried, the whole plan.
A_raft = 1000.0 * 900.0
raft_m2, floor_m2 = 90.0, 90.0
G2_raft = 150 * raft_m2 + 2 * 200 * floor_m2
Q_raft = 200 * raft_m2 + 2 * 200 * floor_m2
G1_min = 0.5 * raft_m2 * 2500 + 2 * 300 * floor_m2   # raft and floors only
print(f"raft: A = {A_raft:.1f} G2 = {G2_raft:.1f} Q = {Q_raft:.1f} G1 > {G1_min:.1f}")
atteso("G2", G2_raft, 49500, 0.0495)
atteso("Q", Q_raft, 54000, 0.054)
atteso("G1 >", G1_min, 166500, 0.1665)
