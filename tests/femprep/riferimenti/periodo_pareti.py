#!/usr/bin/env python3
"""First period and equivalent static forces of buildings carried by RC walls
(test_periodo_pareti.cpp).

Two storeys of 300 cm, rigid floors, C25/30 (E = 22000 (fcm/10)^0.3 MPa,
EN 1992-1-1 Tab. 3.1, fcm = 33 MPa; nu = 0.2; 2500 daN/m3), no floor loads:
the storey weights are the members' and walls' own, half of each storey at
the floor above it and half at the floor below (NTC 2018 3.2.4).

Storey stiffness: each column clamped at both floors, 12 E I / h^3; each
wall the same clamped storey, bending and shear in series,
    k = 1 / (h^3 / (12 E I) + 1.2 h / (G A)),  G = E / (2 (1 + nu)),
with I = t L^3 / 12 along the wall and L t^3 / 12 across it.
First period, NTC 2018 (7.3.6): T1 = 2 sqrt(d), d (m) the top's displacement
under the floor weights applied sideways, d = sum_k V_k / K_k.
Design ordinate, NTC 2018 (3.2.2)-(3.2.5) with eta = 1/q (3.2.3.5), soil A
(S = 1, Cc = 1), flat site: ag = 0.25 g, F0 = 2.4, q = 1.5, TC = Tc*,
TB = TC / 3, TD = 4 ag/g + 1.6 s; Sd >= 0.2 ag. The static forces read a
period below TB at the plateau (the clamped storey model makes walls
stiffer than they stand: the rising branch would lower the forces).
Floor forces, NTC 2018 (7.3.7): Fh = Sd W lambda / g, lambda = 1 (two
floors), F_i = Fh z_i W_i / sum z_j W_j, z above the foundation.

Fixture "pareti" (walls only, an L): wall A along X from (0,0) to (400,0),
20 cm thick, wall B along Y from (0,0) to (0,200), 40 cm thick, both
storeys. Its floors' centre of mass: the walls' middles weighted by their
masses. Fixture "mista": four 30x30 columns at the corners of a 400 x 400
plan and a 100 cm wall along X, 20 cm thick, from (150,200) to (250,200).
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/femprep/test_periodo_pareti.cpp",)

E = 22000 * (33 / 10) ** 0.3 * 10    # daN/cm2
nu = 0.2
G = E / (2 * (1 + nu))
h = 300.0                            # cm
gamma = 2500e-6                      # daN/cm3
ag, F0, q, S = 0.25, 2.4, 1.5, 1.0
TD = 4 * ag + 1.6


def k_parete(L, t):
    def k(I):
        return 1 / (h ** 3 / (12 * E * I) + 1.2 * h / (G * t * L))
    return k(t * L ** 3 / 12), k(L * t ** 3 / 12)   # along, across


def k_pilastro(b):
    return 12 * E * b ** 4 / 12 / h ** 3


def Sd_esatto(T, TC):
    TB = TC / 3
    eta = 1 / q
    if T < TB:
        v = ag * S * eta * F0 * (T / TB + 1 / (eta * F0) * (1 - T / TB))
    elif T < TC:
        v = ag * S * eta * F0
    elif T < TD:
        v = ag * S * eta * F0 * TC / T
    else:
        v = ag * S * eta * F0 * TC * TD / T ** 2
    return max(v, 0.2 * ag)                         # in g


def Sd(T, TC):
    # The solver's table holds the ordinates every 0.01 s, linear between.
    i = int(T / 0.01)
    a, b = Sd_esatto(i * 0.01, TC), Sd_esatto((i + 1) * 0.01, TC)
    return a + (b - a) * (T - i * 0.01) / 0.01


def periodo(W, K):
    d = 0.0
    V = 0.0
    for k in (2, 1):
        V += W[k]
        d += V / K
    return 2 * math.sqrt(d / 100), d


def forze(W, Sdg):
    z = {1: 3.0, 2: 6.0}
    Fh = Sdg * (W[1] + W[2])
    s = sum(z[k] * W[k] for k in (1, 2))
    return [z[k] * W[k] * Fh / s for k in (1, 2)]


def caso(nome, W, KX, KY, TC):
    print(f"{nome} (TC = Tc* = {TC} s, TB {TC / 3:.5f} s)")
    for d, K in (("X", KX), ("Y", KY)):
        T1, dd = periodo(W, K)
        sd = Sd(max(T1, TC / 3), TC)
        F = forze(W, sd)
        print(f"  {d}: K {K:.1f} daN/cm, d {dd:.6f} cm, T1 {T1:.6f} s, Sd {sd:.6f} g "
              f"(at T1 itself {Sd(T1, TC):.6f}), F1 {F[0]:.2f} daN, F2 {F[1]:.2f} daN")
        # Passes: walls X, walls Y, mixed X, mixed Y.
        atteso(f"{nome} K{d}", K, [2580163.8, 1673002.5, 214402.9, 46979.3], 0.05)
        atteso(f"{nome} T1{d}", T1, [0.019289, 0.023955, 0.039587, 0.084570], 5e-7)
        atteso(f"{nome} Sd{d}/g", sd, [0.4, 0.4, 0.4, 0.237305], 5e-7)
        atteso(f"{nome} F1{d}", F[0], [3600.0, 3600.0, 1260.0, 747.51], 5e-3)
        atteso(f"{nome} F2{d}", F[1], [3600.0, 3600.0, 1260.0, 747.51], 5e-3)


print(f"E = {E:.1f} daN/cm2, TD {TD:.2f} s, plateau {ag * S * F0 / q:.3f} g, Sd(0) = ag S = {ag * S:.3f} g")

# Walls only, a realistic corner period (Tc* = 0.3 s).
TC = 0.3
mA = 400 * h * 20 * gamma           # one storey of wall A, daN
mB = 200 * h * 40 * gamma
W = {1: mA + mB, 2: (mA + mB) / 2}
kA_lungo, kA_trav = k_parete(400, 20)
kB_lungo, kB_trav = k_parete(200, 40)
print(f"walls only: storey wall A {mA:.0f} daN, wall B {mB:.0f} daN; W1 {W[1]:.0f}, W2 {W[2]:.0f}")
caso("pareti", W, kA_lungo + kB_trav, kA_trav + kB_lungo, TC)
# Before: no column, K = 0, T1 = 0 and Sd(0) = ag S.
print(f"  before: T1 = 0, Sd = {Sd(0, TC):.3f} g, F1 = F2 = {forze(W, Sd(0, TC))[0]:.1f} daN")
xc = (mA * 200 + mB * 0) / (mA + mB)
yc = (mA * 0 + mB * 100) / (mA + mB)
print(f"  centre of mass of both floors ({xc:.2f}, {yc:.2f}) cm")
atteso("pareti xG", xc, 100.0, 1e-9)
atteso("pareti yG", yc, 50.0, 1e-9)
# Before: the middle of the floor's nodes, the 50 cm mesh's top rows:
# 9 nodes along A, 5 along B, the corner shared.
xs = [50 * i for i in range(9)] + [0] * 4
ys = [0] * 9 + [50 * i for i in range(1, 5)]
print(f"  before: middle of the nodes ({sum(xs) / 13:.2f}, {sum(ys) / 13:.2f}) cm")

# The same with a door in wall A of the first storey: the estimate of the
# circular C7.3.3.2, T1 = C1 H^(3/4), C1 = 0.050 for walls, H = 6 m.
T1 = 0.050 * 6.0 ** 0.75
print(f"door: T1 = {T1:.6f} s, Sd {Sd_esatto(T1, TC):.3f} g")
atteso("stima T1", T1, 0.191683, 5e-7)
atteso("stima Sd", Sd_esatto(T1, TC), 0.4, 1e-12)

# Columns and one short wall; Tc* = 0.05 s puts the columns' own period on
# the descending branch, as a taller frame's would be.
TC = 0.05
mP = 30 * 30 * h * gamma            # one storey of column
mW = 100 * h * 20 * gamma
W = {1: 4 * mP + mW, 2: (4 * mP + mW) / 2}
kP = k_pilastro(30)
kW_lungo, kW_trav = k_parete(100, 20)
print(f"mixed: column {mP:.0f} daN, wall {mW:.0f} daN per storey; W1 {W[1]:.0f}, W2 {W[2]:.0f}; "
      f"column k {kP:.1f}, wall k along {kW_lungo:.1f}, across {kW_trav:.1f}")
caso("mista", W, 4 * kP + kW_lungo, 4 * kP + kW_trav, TC)
T0, _ = periodo(W, 4 * kP)
print(f"  before (columns alone): T1 {T0:.6f} s, Sd {Sd(T0, TC):.6f} g, F1 = F2 = {forze(W, Sd(T0, TC))[0]:.2f} daN")
