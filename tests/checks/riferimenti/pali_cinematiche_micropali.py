#!/usr/bin/env python3
"""Kinematic bending of a micropile at the interface of a soft layer over a
stiffer one, by the regression of Nikolaou, Mylonakis, Gazetas and Tazoh,
"Kinematic pile bending during earthquakes: analysis and field
measurements", Geotechnique 51(5), 2001, eq. (11) (steady state):

    M = 0.042 tau_c d^3 (L/d)^0.30 (Ep/E1)^0.65 (V2/V1)^0.50,
    tau_c = a_s sigma_v,

the check NTC 2018 par. 7.11.5.3.2 and EN 1998-5 par. 5.4.2 ask for in soft
soils with sharp stiffness contrasts. The regression is written for a solid
pile of diameter d and modulus Ep; a micropile's bending stiffness is its
steel tube's, Es I_tube, so Ep is the modulus that gives the borehole's
round section (d = D, the borehole) that stiffness:

    Ep = Es I_tube / (pi D^4 / 64),  I_tube = pi (De^4 - Di^4) / 64.

Borehole D 20 cm, L 1200 cm, head 100 cm below the top of the layer table;
tube 88.9 mm outside, Es 2 100 000 daN/cm2; clay 800 cm thick, E 150
daN/cm2, gamma 0.0018 daN/cm3, over sand E 600, gamma 0.0019;
a_s = ag S = 0.3 g. The moment for walls 8 to 12 mm in steps of 0.5 mm
(the check takes it again on the wall the tube needs). Units daN, cm.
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


def modulo(t_mm):
    di = De - 2 * t_mm / 10
    I = math.pi * (De ** 4 - di ** 4) / 64
    return Es * I / (math.pi * D ** 4 / 64)


def momento(t_mm):
    tau = amax * g1 * h1
    rv = math.sqrt((E2 / g2) / (E1 / g1))
    return 0.042 * tau * D ** 3 * (L / D) ** 0.30 * (modulo(t_mm) / E1) ** 0.65 * rv ** 0.5


print(f"tau_c = {amax * g1 * h1:.6f} daN/cm2 at z = {h1 - testa:.0f} below the head")
atteso("Ep (8 mm)", modulo(8), 44910.829236, 1e-3)
for t in (8.0, 8.5, 9.0, 9.5, 10.0, 10.5, 11.0, 11.5, 12.0):
    print(f"wall {t:4.1f} mm: Ep = {modulo(t):10.3f}, M = {momento(t):10.2f} daN cm")
    atteso("M", momento(t), [28150.23, 28955.84, 29717.34, 30437.55, 31119.00, 31763.97, 32374.53, 32952.57,
                             33499.83], 0.01)

# The 12 stretches of 100 cm: the interface (700 below the head) is section 7.
passo = L / 12
sezione = min(range(13), key=lambda k: abs(k * passo - (h1 - testa)))
atteso("sezione", sezione, 7)
