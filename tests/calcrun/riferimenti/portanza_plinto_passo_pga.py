#!/usr/bin/env python3
"""Hand reference of FondazioniPGA.PortanzaPlintoAlPasso
(tests/calcrun/test_fondazioni_pga.cpp): the direct plinth 200 x 180 x 60 cm
of the assessed building, its base 60 cm below the ground on one sand
column (gamma = 1800 daN/m3, phi' = 30 deg, c' = 0, no water table), under
its centred column: no moment, no shear, no seismic action (zone 0), so the
step's combination is the ultimate one whatever its multiplier.

Load on the base (the node's reaction of the linear solution): the column's
60 000 daN, its own weight 0.30 x 0.30 x 3.00 m x 2500 daN/m3 = 675 daN and
the plinth's body 2.00 x 1.80 x 0.60 m x 2500 daN/m3 = 5 400 daN, all
permanent (G1): NTC 2008 §2.6.1 Tab. 2.6.I, gamma_G1 = 1.3 in set A1 and
1.0 in set A2.

Bearing capacity, Brinch Hansen (DGI Bulletin 28, 1970), as in
tests/checks/riferimenti/portanza_plinto_esempio.py:
  qlim = q' Nq sq dq + 1/2 gamma B Ng sg,  q' = gamma D
  Nq = e^(pi tan phi) tan^2(45 + phi/2), Ng = 1.5 (Nq - 1) tan phi
  sq = 1 + (B/L) sin phi, sg = 1 - 0.4 B/L, dq = 1 + 2 tan phi (1 - sin phi)^2 D/B
Approach 1 of NTC 2008 §6.4.2.1 Tab. 6.4.I: combination 1 A1+M1+R1
(gamma_R = 1.0), combination 2 A2+M2+R2 (gamma_R = 1.8); M2: tan phi'
divided by 1.25 (Tab. 6.2.II). The safety factor is Rd / Nd, Rd = A qlim /
gamma_R, the smaller of the two combinations.

A step of the PGA assessment takes the soil at its characteristic strength
(the second set of soil factors at 1, the program's rule for an existing
building's search); a plain check run of the same building takes M2.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/calcrun/test_fondazioni_pga.cpp",)

import math

r = math.radians
B, L, D = 1.80, 2.00, 0.60          # m (B the shorter side)
A = B * L * 1e4                     # cm2
gam, phi_k = 18.0, 30.0             # kN/m3, deg
G = 60000 + 0.30 * 0.30 * 3.00 * 2500 + 2.00 * 1.80 * 0.60 * 2500   # daN


def qlim(phi):
    t, s = math.tan(r(phi)), math.sin(r(phi))
    Nq = math.exp(math.pi * t) * math.tan(r(45 + phi / 2)) ** 2
    Ng = 1.5 * (Nq - 1) * t
    sq, sg = 1 + B / L * s, 1 - 0.4 * B / L
    dq = 1 + 2 * t * (1 - s) ** 2 * D / B
    return gam * D * Nq * sq * dq + 0.5 * gam * B * Ng * sg   # kPa


phi_m2 = math.degrees(math.atan(math.tan(r(phi_k)) / 1.25))
for nome, phi2 in (("passo SLV", phi_k), ("corsa delle verifiche", phi_m2)):
    comb = []
    for gG, phi, gR in ((1.3, phi_k, 1.0), (1.0, phi2, 1.8)):
        Nd = gG * G
        Rd = A * qlim(phi) / 100 / gR        # daN (1 kPa = 0.01 daN/cm2)
        comb.append((Rd / Nd, Nd, Rd))
    cs, Nd, Rd = min(comb)
    print(nome, "A1", comb[0], "A2", comb[1])
    atteso("Nd daN", Nd, 66075.0, 0.5)
    atteso("Rd daN", Rd, [94426.75, 47803.67], 5.0)
    atteso("Rd/Nd", cs, [1.42908, 0.72348], 1e-4)
