#!/usr/bin/env python3
"""Storey weights of a wall building (test_impalcati_pareti.cpp).

One concrete wall 400 cm long, 20 cm thick, on two storeys of 300 cm, fixed
at its base (floor 0 the base, 1 and 2 above). Its unit weight is that of
the material, 2500 daN/m3 for C25/30. At each storey the wall carries, along
its top, half of a floor of 300 cm span (latero-cemento 300 daN/m2 own
weight, 200 daN/m2 finishes, 200 daN/m2 residential variable load, psi2 = 0.3
for category A, NTC 2018 Tab. 2.5.I).

Seismic storey weight (NTC 2018 3.2.4, 7.3): W = G1 + G2 + psi2 Qk, each
storey with half of the wall above it and half of that below, as a column's
weight goes half to each end, plus the floor at its level.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from riferimento import atteso  # noqa: E402

# The C++ test that keeps the figures checked here with atteso.
TEST_CPP = ("tests/femprep/test_impalcati_pareti.cpp",)
L, H, t = 4.0, 3.0, 0.20          # m
gamma = 2500.0                    # daN/m3
g1, g2, q, psi2 = 300.0, 200.0, 200.0, 0.3
luce = 3.0                        # floor span onto the wall, m

muro = L * H * t * gamma          # one storey of wall
solaioG = (g1 + g2) * luce / 2 * L
solaioQ = psi2 * q * luce / 2 * L

qParete = 200.0                   # daN/m2 on the wall's surface (second case)
for caso, qp in (("floor loads", 0.0), ("and the wall's own variable load", qParete)):
    pareteQ = psi2 * qp * L * H   # one storey of wall, at psi2
    pesoG = [muro / 2, muro + solaioG, muro / 2 + solaioG]
    pesoQ = [pareteQ / 2, solaioQ + pareteQ, solaioQ + pareteQ / 2]
    print(caso)
    for p in range(3):
        print(f"floor {p}: PesoG {pesoG[p]:.1f} daN  PesoQ {pesoQ[p]:.1f} daN  PesoW {pesoG[p] + pesoQ[p]:.1f} daN")
        atteso("PesoG", pesoG[p], [3000, 9000, 6000, None, None, None], 1e-6)
        atteso("PesoQ", pesoQ[p], [0, 360, 360, 360, 1080, 720], 1e-6)
    if qp == 0:
        W = [pesoG[p] + pesoQ[p] for p in range(3)]
print(f"wall per storey {muro:.1f} daN, floor share G {solaioG:.1f}, psi2 Q {solaioQ:.1f}")
# Centre of mass in plan: the wall's middle (x 200 cm, y 0).

z = [0.0, 3.0, 6.0]
S = sum(z[k] * W[k] for k in (1, 2))
for k in range(3):
    quota = z[k] * W[k] / S
    print(f"floor {k}: z {z[k]:.2f} m, F_k / Fh = {quota:.6f}")
    atteso("F_k / Fh", quota, [0, 0.423913, 0.576087], 1e-6)

# Each floor's force on the wall's row at its level, node by node in
# proportion to the row's plate masses: with 50 cm elements along 400 cm the
# row has 9 nodes, the two ends in one element and one span of the floor's
# edge load, the 7 others in two, so the ends take half a middle node's share.
segmenti = 8
estremo, mezzo = 1 / (2 * segmenti), 1 / segmenti
print(f"row of {segmenti + 1} nodes: end node F/{1 / estremo:.0f}, middle node F/{1 / mezzo:.0f}, "
      f"sum {2 * estremo + (segmenti - 1) * mezzo:.6f} F")
atteso("end node / F", estremo, 0.0625, 1e-12)
atteso("middle node / F", mezzo, 0.125, 1e-12)
# Accidental torsion, NTC 2018 7.2.6: M = e F with e = 0.05 of the plan's
# size across the force: 400 cm across Y, none across X (the wall is a line).
e = 0.05
print(f"M_Y / F_Y = {e * L * 100:.1f} cm, M_X / F_X = {e * 0.0:.1f} cm")
atteso("M_Y / F_Y", e * L * 100, 20.0, 1e-12)
