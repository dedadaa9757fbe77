#!/usr/bin/env python3
"""Kinematic bending of a micropile at the interface of a soft layer over a
stiffer one, by the regression of Nikolaou, Mylonakis, Gazetas and Tazoh,
"Kinematic pile bending during earthquakes: analysis and field
measurements", Geotechnique 51(5), 2001, eq. (11) (steady state):

    M = 0.042 tau_c d^3 (L/d)^0.30 (Ep/E1)^0.65 (V2/V1)^0.50,
    tau_c = a_s sigma_v,

the check NTC 2018 par. 7.11.5.3.2 and EN 1998-5 par. 5.4.2 ask for in soft
soils with sharp stiffness contrasts. The regression is written for a solid
pile of diameter d and modulus Ep; a micropile is taken as its grouted
borehole (d = D), Ep the grout's modulus Ec, as every pile of the cap on
the Winkler solution (the tube's own stiffness Es I_tube spread over the
borehole, Ep = Es I_tube / (pi D^4 / 64), would give 44 910.83 for an
88.9 x 8 tube and a moment 3.4 times smaller):

Borehole D 20 cm, L 1200 cm, head 100 cm below the top of the layer table;
Ec 300 000 daN/cm2; clay 800 cm thick, E 150 daN/cm2, gamma 0.0018
daN/cm3, over sand E 600, gamma 0.0019; a_s = ag S = 0.3 g. The moment
does not depend on the tube's wall. Units daN, cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pali_cinematiche.cpp",)

import math

D, L, testa, amax, Es, De = 20.0, 1200.0, 100.0, 0.3, 2100000.0, 8.89
E1, g1, h1 = 150.0, 0.0018, 800.0
E2, g2 = 600.0, 0.0019


Ec = 300000.0


def modulo_tubo(t_mm):
    di = De - 2 * t_mm / 10
    I = math.pi * (De ** 4 - di ** 4) / 64
    return Es * I / (math.pi * D ** 4 / 64)


def momento(Ep):
    tau = amax * g1 * h1
    rv = math.sqrt((E2 / g2) / (E1 / g1))
    return 0.042 * tau * D ** 3 * (L / D) ** 0.30 * (Ep / E1) ** 0.65 * rv ** 0.5


print(f"tau_c = {amax * g1 * h1:.6f} daN/cm2 at z = {h1 - testa:.0f} below the head")
print(f"grout Ec = {Ec:.0f}: M = {momento(Ec):.2f} daN cm")
atteso("M", momento(Ec), 96734.77, 0.01)
print(f"  (the tube's own stiffness, 8 mm: Ep = {modulo_tubo(8):.6f}, M = {momento(modulo_tubo(8)):.2f})")

# The 12 stretches of 100 cm: the interface (700 below the head) is section 7.
passo = L / 12
sezione = min(range(13), key=lambda k: abs(k * passo - (h1 - testa)))
atteso("sezione", sezione, 7)
