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
beams 30 x 50 with d = 50 - (3 + 0.8 + 2.4/2) = 45 cm to the first layer, C25/30
(the second part takes each face in tension at its bars' centroid).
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
# 7 phi14 along Y, as laid by the beam lines), the one the test checks. (The
# bars the beam lines lay along Y are now 7 phi14 on top and 6 at the
# bottom, their response-curve forces between stations read on the line
# between them; the joint's figures below are those of X, which governs.)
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
#   B towards -X), the larger sense, less the column shear in the sense of
#   the sway, max(0, Vt - |Vs|) (it lessens the joint shear: in the weaker
#   sway sense the gravity part acts with the bars).
#
# NTC 2018 §7.4.4.3.1 (joint shear from the beam bars' forces): the lever of
# a face's bars is 0.9 d, d to the centroid of the bars in tension. A face
# laid in layers (as many bars a layer as fit across the web at the least
# clear spacing max(phi, 20 mm), each further layer phi + max(phi, 20 mm)
# further in, EN 1992-1-1 §8.2) has its centroid past the first layer.


def d_faccia(h, c_nodo, b, c_strato, n, phi_mm):
    """Depth (cm) to the centroid of n bars phi_mm on a face of a web b wide,
    first layer's axes c_strato from the faces (the span record's), c_nodo the
    joint's depth to the first layer (h - c_nodo)."""
    passo = (phi_mm + max(phi_mm, 20.0)) / 10.0
    posti = int(math.floor((b - 2 * c_strato) / passo + 1e-4)) + 1
    somma, resto, k = 0.0, n, 0
    while resto > 0:
        m = min(resto, posti)
        somma += m * k
        resto -= m
        k += 1
    return h - c_nodo - passo * somma / n


# Site's action: the X beams' end faces 8 phi16 top / 4 phi16 bottom (first
# layer 3 + 0.8 + 1.6/2 = 4.6 cm in): 6 + 2 on top, one layer below.
d_sup_sito = d_faccia(50, 5.0, 30, 4.6, 8, 16)
d_inf_sito = d_faccia(50, 5.0, 30, 4.6, 4, 16)
# The step (lambda 0.3) checks the building as it is: the spans keep the
# bars the site run laid, and so the joint reads them.
print(f"d top/bottom: site {d_sup_sito:.4f} / {d_inf_sito:.4f} cm")
atteso("d top site", d_sup_sito, [44.1], 1e-9)
atteso("d one layer", d_inf_sito, [45.0], 1e-9)

CASI_ANALISI = {
    # lambda: (Ms_A, Ms_B, Mt_A, Mt_B, MR(bot, top) of both X beams (daN cm),
    #          d(bot, top), N, Vs, Vt)
    1.0: (-621222.71, -621222.71, 1462515.53, 1462515.53, (1365286.87, 2532948.25), (d_inf_sito, d_sup_sito),
          35740.27, 0.0, 11029.60),
    0.3: (-621222.71, -621222.71, 438754.66, 438754.66, (1365286.87, 2532948.25), (d_inf_sito, d_sup_sito),
          35740.27, 0.0, 3308.88),
}


def forza(m, mr, dd):
    # Hogging (m < 0) puts the top bars in tension, at the top face's depth.
    f = m / (0.9 * (dd[1] if m < 0 else dd[0]))
    cap = (mr[0] / (0.9 * dd[0]), mr[1] / (0.9 * dd[1]))
    return -min(-f, cap[1]) if f < 0 else min(f, cap[0])


# The column shear relieves the joint by no more than the beams at yield put
# into the columns (A's top and B's bottom resisting moments over the mean
# axis height of the columns above and below, 320 cm, contraflexure at their
# mid-heights), and with the least magnitude over the senses of its seismic
# terms: here one term alone (the X sway; the torsions and the Y sway give
# this column no X shear), and the bound is above it at both actions.
HM = 320.0
for lam, (msa, msb, mta, mtb, mr, dd, n_min, vs, vt) in CASI_ANALISI.items():
    limite = (mr[0] + mr[1]) / HM
    print(f"lambda {lam}: column shear bound by the yielded beams {limite:.4f} daN, column's {vt:.2f}")
    assert limite > abs(vs) + vt

for lam, (msa, msb, mta, mtb, mr, dd, n_min, vs, vt) in CASI_ANALISI.items():
    v1 = abs(forza(msa - mta, mr, dd) - forza(msb + mtb, mr, dd))
    v2 = abs(forza(msa + mta, mr, dd) - forza(msb - mtb, mr, dd))
    V = max(v1, v2) - max(0.0, vt - abs(vs))
    a = n_min / (2 * Ag)
    r = math.sqrt(a * a + (V / Ag) ** 2)
    st = abs(a - r)
    print(f"lambda {lam}: V = {V:.4f} daN (senses {v1:.4f} / {v2:.4f}), sigma_t = {st:.4f} daN/cm2, "
          f"tension ratio {round(lim_t / st, 2):.2f}")
    atteso("V", V, [62243.40, 18800.20], 0.00505)
    atteso("tension ratio", round(lim_t / st, 2), [0.65, 3.80], 3.8e-06)


# The same joint at the SLC and SLD steps of the PGA assessment (lambda 1,
# NodiVerifica.NodiEsistentiAiPassiSLCESLD): the model calculated under
# assessment, each state's own combinations and response curve (NTC 2018
# §3.2.3.4-5: SLC and SLD ordinates; here q = 2.5 at SLV and SLC, the SLD
# curve elastic, so both exceed the SLV action), the bars of the site run
# (the spans are not designed again at these steps), the same rules
# (C8.7.2.3.5, fc = fck / 1.5) in the state's own joint block.
CASI_STATI = {
    "SLC": (-621222.71, -621222.71, 1743794.88, 1743794.88, (1365286.87, 2532948.25), (d_inf_sito, d_sup_sito),
            35740.27, 0.0, 13151.11),
    "SLD": (-621222.71, -621222.71, 1624462.27, 1624462.27, (1365286.87, 2532948.25), (d_inf_sito, d_sup_sito),
            35740.27, 0.0, 12258.03),
}
# Here the column's shear passes what the yielded beams can put into the
# columns (A's top and B's bottom resisting moments over 320 cm): the bound
# relieves the joint, not the analysis' column shear.
for stato, (msa, msb, mta, mtb, mr, dd, n_min, vs, vt) in CASI_STATI.items():
    limite = (mr[0] + mr[1]) / HM
    assert limite < abs(vt - abs(vs))
    v1 = abs(forza(msa - mta, mr, dd) - forza(msb + mtb, mr, dd))
    v2 = abs(forza(msa + mta, mr, dd) - forza(msb - mtb, mr, dd))
    V = max(v1, v2) - min(abs(vt - abs(vs)), limite)
    a = n_min / (2 * Ag)
    st = abs(a - math.sqrt(a * a + (V / Ag) ** 2))
    print(f"{stato}: V = {V:.4f} daN, sigma_t = {st:.4f} daN/cm2, tension ratio {round(lim_t / st, 2):.2f}")
    atteso("V at the state's step", V, [75123.09, 69169.99], 0.00505)
    atteso("tension ratio at the state's step", round(lim_t / st, 2), [0.52, 0.57], 1e-6)

# The same joint under the site's action with its column above a circle of
# 50: the panel's horizontal section is the circle, pi 25^2 = 1963.495 cm2,
# not the node's 50 x 50 box (which overstated it by 4/pi): the same V and N.
Ag_cerchio = math.pi * 25 ** 2
msa, msb, mta, mtb, mr, dd, n_min, vs, vt = CASI_ANALISI[1.0]
v1 = abs(forza(msa - mta, mr, dd) - forza(msb + mtb, mr, dd))
v2 = abs(forza(msa + mta, mr, dd) - forza(msb - mtb, mr, dd))
V = max(v1, v2) - min(abs(vs - vt), abs(vs + vt))
a = n_min / (2 * Ag_cerchio)
st = abs(a - math.sqrt(a * a + (V / Ag_cerchio) ** 2))
print(f"circle 50: Ag {Ag_cerchio:.3f} cm2, sigma_t = {st:.4f} daN/cm2, tension ratio {round(lim_t / st, 2):.2f}")
atteso("tension ratio on the circle", round(lim_t / st, 2), 0.51, 1e-6)
