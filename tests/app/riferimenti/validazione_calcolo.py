#!/usr/bin/env python3
"""Hand validation of the framed example (tests/app/test_validazione_calcolo.cpp).

Beam fixed at both ends under its tributary loads: M = q L^2 / 12, V = q L / 2.
Column as a cantilever: N at the foot from the weights of the storeys above
(half of each beam framing into it), F = W Sd(T1) / g, M = F h / 2 for a
column fixed at the foot with a double pendulum at the head.
T1 = C1 H^0.75 (NTC 2018 §7.3.3.2, C1 = 0.075 for concrete frames).
Partial factors NTC 2018 table 2.6.I (A1): 1.3, 1.5, 1.5.

Example: bays 500 (x) by 450 (y) cm, storeys 320 cm, three storeys;
beams 30x50, columns 50x50, concrete 2500 daN/m3; floor along x: joists
300, finishes 200, live 200 daN/m2; perimeter beams carry 800 daN/m.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/app/test_validazione_calcolo.cpp",)

g1f, g2f, qf = 1.3, 1.5, 1.5
peso_trave = 0.30 * 0.50 * 2500.0
lpan = 450.0 / 200.0  # m each side


def trave(L, lati, tamp):
    G1 = peso_trave + lati * 300.0 * lpan
    G2 = lati * 200.0 * lpan + tamp
    Q = lati * 200.0 * lpan
    qd = g1f * G1 + g2f * G2 + qf * Q
    return G1, G2, Q, qd * L * L / 12.0, qd * L / 2.0


print("beam 4-5 (two floor sides)  G1 G2 Q MInc TInc:", trave(5.0, 2, 0.0))
atteso("4-5 (two floor sides)  G1 G2 Q MInc TInc[0]", (trave(5.0, 2, 0.0))[0], 1725, 0.00172)
atteso("4-5 (two floor sides)  G1 G2 Q MInc TInc[1]", (trave(5.0, 2, 0.0))[1], 900, 0.0009)
atteso("4-5 (two floor sides)  G1 G2 Q MInc TInc[2]", (trave(5.0, 2, 0.0))[2], 900, 0.0009)
atteso("4-5 (two floor sides)  G1 G2 Q MInc TInc[3]", (trave(5.0, 2, 0.0))[3], 10296.875, 0.0103)
atteso("4-5 (two floor sides)  G1 G2 Q MInc TInc[4]", (trave(5.0, 2, 0.0))[4], 12356.25, 0.0124)
print("beam 1-2 (one side, infill) G1 G2 Q MInc TInc:", trave(5.0, 1, 800.0))
atteso("infill) G1 G2 Q MInc TInc[0]", (trave(5.0, 1, 800.0))[0], 1050, 0.00105)
atteso("infill) G1 G2 Q MInc TInc[1]", (trave(5.0, 1, 800.0))[1], 1250, 0.00125)
atteso("infill) G1 G2 Q MInc TInc[3]", (trave(5.0, 1, 800.0))[3], 8156.25, 0.00816)
atteso("infill) G1 G2 Q MInc TInc[4]", (trave(5.0, 1, 800.0))[4], 9787.5, 0.00979)

# Column on line 5 (interior), storeys 1..3: beams 4-5, 5-6 (floors both
# sides) and 2-5, 5-8 (no floor), half of each.
G1x, G2x, Qx, _, _ = trave(5.0, 2, 0.0)
G1s = 2 * G1x * 2.5 + 2 * peso_trave * 2.25
G2s = 2 * G2x * 2.5
Qs = 2 * Qx * 2.5
peso_pil = 0.50 * 0.50 * 2500.0 * 3.2
N = 3 * (g1f * G1s + g2f * G2s + qf * Qs) + 3 * g1f * peso_pil
print("column storey loads G1 G2 Q:", G1s, G2s, Qs, " column weight:", peso_pil)
atteso("column storey loads G1 G2 Q", G1s, 10312.5, 0.0103)
atteso("G2s", G2s, 4500, 0.0045)
atteso("Qs", Qs, 4500, 0.0045)
atteso("column weight", peso_pil, 2000, 0.002)
print("column NPiede:", N)
atteso("column NPiede", N, 88518.75, 0.0885)
W = 3 * (G1s + G2s + 0.3 * Qs)
print("seismic weight W (psi2 0.3):", W, " T1:", 0.075 * 9.6 ** 0.75)
atteso("seismic weight W (psi2 0.3)", W, 48487.5, 0.0485)
atteso("T1", 0.075 * 9.6 ** 0.75, 0.409039, 5.05e-07)

# Beam 1-2 split in three equal pieces, the middle one with a live line
# load of 300 daN/m: one beam over the whole line (L = 5 m), the heaviest
# piece's loads taken over it (fixed-end beam M = q L^2 / 12, V = q L / 2;
# partial factors NTC 2018 table 2.6.I).
G1b, G2b, Qb, _, _ = trave(5.0, 1, 800.0)
Qb += 300.0
qdb = g1f * G1b + g2f * G2b + qf * Qb
atteso("1-2 split, Q of the heaviest piece", Qb, 750, 1e-9)
atteso("1-2 split MInc", qdb * 5.0 ** 2 / 12.0, 9093.75, 1e-6)
atteso("1-2 split TInc", qdb * 5.0 / 2.0, 10912.5, 1e-6)
# the column of line 2 takes half the beam: the live load 300 x 2.5 m more
atteso("column 2, storey 1, added live load", 300.0 * 5.0 / 2.0, 750, 1e-9)
# the solver's live end values grow by the middle load: fixed-end beam under
# w over the middle third, M_A = w / L^2 * integral x (L - x)^2 dx over
# [L/3, 2L/3], V_A = w L / 6 (symmetric); beside the line's 450 daN/m
def integrale(x):
    return x ** 2 / 2 - 2 * x ** 3 / 3 + x ** 4 / 4
frazione_m = (integrale(2 / 3) - integrale(1 / 3)) / (1 / 12)
assert abs(frazione_m - 0.4815) < 1e-3  # middle third over the whole span
assert (450 + 300 * frazione_m) / 450 > 1.2  # 1.32, the test asks more than 1.2
assert (450 * 2.5 + 300 * 5 / 6) / (450 * 2.5) > 1.1  # 1.22, the test asks more than 1.1
