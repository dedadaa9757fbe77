#!/usr/bin/env python3
"""Hand storey weights of the walls example (examples/esempio_pareti.mvq,
nubrel::CreaEdificioPareti; tests/modules/sierc/test_sierc_esempi.cpp).

Two storeys of 3.00 m on a 50 cm raft; a 2 x 2 grid of bays of 5.00 m (x)
and 4.50 m (y); columns 30 x 40 (the middle one 40 x 40) on lines 1-6,
beams 30 x 50 (4 of 5.00 m, 6 of 4.50 m a storey); a stair core of four
20 cm walls of 2.50 m (a door 0.90 x 2.10 m in the first) and the 25 cm
wall of line 7-9 (two walls of 5.00 m, two windows 1.20 x 1.40 m at 0.90 m
each); floors of 300 (own) + 200 (finishes) daN/m2 and 200 daN/m2 variable
(residential, psi2 = 0.3, NTC 2018 Tab. 2.5.I), the far bays resting with
their half (2.25 m) on the wall of line 7-9. Reinforced concrete 2500
daN/m3 (NTC 2018 Tab. 3.1.I). Raft G2 150, Q 200 daN/m2.

Seismic weight W = G1 + G2 + psi2 Qk (NTC 2018 3.2.4, 7.3). Each element's
weight goes to the floors at its ends as a statically equivalent pair: a
column half and half, a wall by the height of its centroid (an opening low
in the wall moves the wall's weight up), floors and the floor share on a
wall to their own level.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

# The C++ test that keeps the figures checked here with atteso.
TEST_CPP = ("tests/modules/sierc/test_sierc_esempi.cpp",)
gamma = 2500.0
H = 3.0
# Walls of one storey: (length, thickness, openings as (width, height, sill)).
pareti = [(2.5, 0.20, [(0.90, 2.10, 0.0)])] + [(2.5, 0.20, [])] * 3 + [(5.0, 0.25, [(1.2, 1.4, 0.9)] * 2)] * 2
alto = basso = 0.0
for L, t, fori in pareti:
    W = L * H * t * gamma
    S = W * H / 2
    for b, h, z in fori:
        w = b * h * t * gamma
        W -= w
        S -= w * (z + h / 2)
    alto += S / H
    basso += W - S / H
print(f"walls of a storey: {alto + basso:.2f} daN, to the floor above {alto:.2f}, to the floor below {basso:.2f}")

solaio = 10.0 * 9.0
muro_solaio = 10.0 * 4.5 / 2            # floor area resting on the wall of line 7-9
G_solai = solaio * (300 + 200)
G_su_muro = muro_solaio * (300 + 200)
travi = (4 * 5.0 + 6 * 4.5) * 0.30 * 0.50 * gamma
colonne = (5 * 0.30 * 0.40 + 0.40 * 0.40) * H * gamma
Q_solai = 0.3 * solaio * 200
print(f"floors G {G_solai:.0f} (on the wall {G_su_muro:.0f}), beams {travi:.0f}, columns of a storey {colonne:.0f}")

# Without the walls and the floor share on them (as before the fix).
vecchio = {2: G_solai - G_su_muro + travi + colonne / 2, 1: G_solai - G_su_muro + travi + colonne}
print(f"before: level 2 {vecchio[2]:.2f}, level 1 {vecchio[1]:.2f}")

pesoG = {
    0: 0.50 * 10.0 * 9.0 * gamma + 150 * solaio + basso + colonne / 2,
    1: G_solai + travi + colonne + alto + basso,
    2: G_solai + travi + colonne / 2 + alto,
}
pesoQ = {0: 0.3 * 200 * solaio, 1: Q_solai, 2: Q_solai}
for p in (0, 1, 2):
    print(f"floor {p}: PesoG {pesoG[p]:.2f}  PesoQ {pesoQ[p]:.2f}  PesoW {pesoG[p] + pesoQ[p]:.2f} daN")
atteso("PesoG level 1", pesoG[1], 96930.0, 0.005)
atteso("PesoG level 2", pesoG[2], 79779.25, 0.005)

# The equivalent static forces F_k = Fh z_k W_k / sum(z W), Fh = Sd lambda
# sum(W) / g (NTC 2018 7.3.3.2, eq. 7.3.7), that set the accidental torsion
# M_k = F_k e L of the modal analysis (NTC 2018 7.2.6, e = 5 %). z_k are the
# floors' own levels, 3.00 and 6.00 m above the raft's top (z = 0); before
# the mend the preparation averaged every node of a floor, the walls' mesh
# rows of the storey below it included, and put them at 1.761 and 4.734 m.
# Sd(T1): the SLV design ordinate on the plateau (TB <= T1 <= TC) of the
# site (tests/platform/nubrel/riferimenti/pericolosita_pareti.txt: ag
# 0.188159 g, F0 2.422171, TC* 0.306965 s), soil B (NTC 2018 Tab. 3.2.IV:
# Ss = 1.40 - 0.40 F0 ag / g within 1.00..1.20, Cc = 1.10 TC*^-0.20), flat
# ground (ST = 1), q = 2.0; lambda = 1.0 with three real floors (fewer than
# three storeys above the base).
ag, F0, TCs, q = 0.188159, 2.422171, 0.306965, 2.0
Ss = min(max(1.40 - 0.40 * F0 * ag, 1.00), 1.20)
Cc = 1.10 * TCs ** -0.20
TC = Cc * TCs
TB = TC / 3
Sd_g = ag * Ss * 1.0 * F0 / q
print(f"Ss {Ss:.3f}, TB {TB:.4f} s, TC {TC:.4f} s, Sd/g {Sd_g:.6f} (plateau)")
atteso("TB", TB, 0.1425, 5e-5)
atteso("TC", TC, 0.4276, 5e-5)
e = 0.05
Lx, Ly = 1000.0, 900.0                  # plan extents of each floor's nodes (cm)
prima = {1: vecchio[1] + 0.3 * 200 * (solaio - muro_solaio), 2: vecchio[2] + 0.3 * 200 * (solaio - muro_solaio)}
dopo = {k: pesoG[k] + pesoQ[k] for k in (1, 2)}
for nome, W, z in (("before, walls left out", prima, {1: 1.761, 2: 4.734}),
                   ("stop 151, mesh heights", dopo, {1: 1.761, 2: 4.734}),
                   ("now, the floors' levels", dopo, {1: 3.0, 2: 6.0})):
    S = sum(z[k] * W[k] for k in (1, 2))
    Fh = Sd_g * sum(W.values())
    F = {k: Fh * z[k] * W[k] / S for k in (1, 2)}
    print(nome + ": Fh %.1f daN; " % Fh + ", ".join(
        f"level {k} z {z[k]:.3f} m F {F[k]:.1f} daN MtX {F[k] * e * Ly:.0f} MtY {F[k] * e * Lx:.0f} daN cm"
        for k in (1, 2)))
atteso("F level 1", F[1], 19241.54, 0.05)
atteso("F level 2", F[2], 32033.23, 0.05)
atteso("MtX level 1", F[1] * e * Ly, 865869.4, 0.5)
atteso("MtX level 2", F[2] * e * Ly, 1441495.3, 0.5)
atteso("MtY level 1", F[1] * e * Lx, 962077.1, 0.5)
atteso("MtY level 2", F[2] * e * Lx, 1601661.5, 0.5)
print(f"torsion now / at stop 151: level 1 x{3.0 / 1.761 * (1.761 * dopo[1] + 4.734 * dopo[2]) / (3.0 * dopo[1] + 6.0 * dopo[2]):.4f}, "
      f"level 2 x{6.0 / 4.734 * (1.761 * dopo[1] + 4.734 * dopo[2]) / (3.0 * dopo[1] + 6.0 * dopo[2]):.4f}")
