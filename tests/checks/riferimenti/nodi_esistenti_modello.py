#!/usr/bin/env python3
"""The storey-1 line-5 joint of the framed example assessed as an existing
building (NodiVerifica.EdificioValutatoNodiEsistenti).

Circolare 2019 C8.7.2.3.5 (NTC 2018): principal stresses of the joint panel
    sigma = N/(2 Ag) -/+ sqrt((N/(2 Ag))^2 + (Vn/Ag)^2)
tension limited to 0.3 sqrt(fc), compression to 0.5 fc (fc in MPa);
fc of a brittle mechanism = fck / gamma_c (C8.7.2.2, gamma_c = 1.5).
First part: the joint shear of the beams' bars at their resisting moments,
MR / (0.9 d), the larger of the two sway senses (top bars of one beam and
bottom bars of the other): the bound that the joint shear of the analysis
(second part, below) cannot pass.
Inputs: the span records' end resisting moments (daN cm) and the joint
record's column axial force, as the test prints them; 50 x 50 column,
beams 30 x 50 with d = 50 - (3 + 0.8 + 2.4/2) = 45 cm, C25/30.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_nodi_verifica.cpp",)

import math

# The span records' end resisting moments (daN cm): bottom, top in tension,
# quadrants 1-3 along X and 2-4 along Y. The first set is the span check's
# own bars, the second the bars the beam lines lay (later span check), both
# from the older one-diameter-per-face design; the last the bars of the
# whole-beam design the run uses now (4 phi16 / 8 phi16 along X, 7 phi14 /
# 7 phi14 along Y, as laid by the beam lines), the one the test checks.
CASI = {
    "span bars": ((1256236.375, 2036730.5), (1624887.375, 1624887.375)),
    "beam-line bars": ((1268367.0, 2060052.0), (1648263.0, 1648263.0)),
    "whole-beam design": ((1327595.1, 2589595.5), (1769917.0, 1769917.0)),
}
d = 50 - (3 + 0.8 + 2.4 / 2)
Ag = 50 * 50
fck = 250.0                      # daN/cm2
fc = fck / 1.5
N = 35740.265625                 # daN, compression positive

lim_t = 0.3 * math.sqrt(fc / 10) * 10
lim_c = 0.5 * fc


def rapporti(V):
    a = N / (2 * Ag)
    r = math.sqrt(a * a + (V / Ag) ** 2)
    st, sc = abs(a - r), abs(a + r)
    return round(lim_t / st, 2), round(lim_c / sc, 2), st, sc


print(f"limits: tension {lim_t:.5f}, compression {lim_c:.5f} daN/cm2")
for caso, (MRx, MRy) in CASI.items():
    print(caso)
    Vx = (MRx[0] + MRx[1]) / (0.9 * d)
    Vy = (MRy[0] + MRy[1]) / (0.9 * d)
    for nome, V in (("X", Vx), ("Y", Vy)):
        rt, rc, st, sc = rapporti(V)
        print(f"  {nome}: V = {V:.4f} daN  sigma_t = {st:.4f}  sigma_c = {sc:.4f} daN/cm2  "
              f"tension ratio {rt:.2f}  compression ratio {rc:.2f}")


# ---------------------------------------------------------------------------
# The same joint with the joint shear of the analysis (C8.7.2.3.5: the tension
# "presente" in the beam bars), under the site's action (lambda 1) and at a
# step of the PGA assessment (lambda 0.3). Inputs as the test prints them for
# the governing seismic combination of SLV along X (its seismic rows already
# scaled by lambda): the gravity part Ms and the seismic magnitude Mt of the
# two X beams' end moments over the joint (daN cm, bottom bars in tension
# positive), the bar-force caps MR/(0.9 d) of each beam (bottom, top), the
# least compression N of the column above and its X shear (gravity part,
# seismic magnitude).
#   sense 1: beam A hogs (Ms - Mt), beam B sags (Ms + Mt); sense 2 the reverse
#   F = M/(0.9 d), capped by the bars at yield; V = |F_A - F_B| (A towards +X,
#   B towards -X), the larger sense, less the smaller magnitude of the column
#   shear |Vs -/+ Vt| (it lessens the joint shear: the smaller is safe).
CASI_ANALISI = {
    # lambda: (Ms_A, Ms_B, Mt_A, Mt_B, capA(bot, top), capB(bot, top), N, Vs, Vt)
    1.0: (-621222.71, -621222.71, 1462515.53, 1462515.53, (32780.127, 63940.630), (32780.127, 63940.630),
          35740.27, 0.0, 11029.60),
    0.3: (-621222.71, -621222.71, 438754.66, 438754.66, (19310.099, 25425.972), (19310.099, 25425.972),
          35740.27, 0.0, 3308.88),
}


def forza(m, cap):
    f = m / (0.9 * d)
    return -min(-f, cap[1]) if f < 0 else min(f, cap[0])


for lam, (msa, msb, mta, mtb, ca, cb, n_min, vs, vt) in CASI_ANALISI.items():
    v1 = abs(forza(msa - mta, ca) - forza(msb + mtb, cb))
    v2 = abs(forza(msa + mta, ca) - forza(msb - mtb, cb))
    V = max(v1, v2) - min(abs(vs - vt), abs(vs + vt))
    a = n_min / (2 * Ag)
    r = math.sqrt(a * a + (V / Ag) ** 2)
    st = abs(a - r)
    print(f"lambda {lam}: V = {V:.4f} daN (senses {v1:.4f} / {v2:.4f}), sigma_t = {st:.4f} daN/cm2, "
          f"tension ratio {round(lim_t / st, 2):.2f}")
    atteso("V", V, [61193.39, 17611.71], 0.00505)
    atteso("tension ratio", round(lim_t / st, 2), [0.67, 4.24], 4.24e-06)
