#!/usr/bin/env python3
"""Kinematic bending of a pile at the interface of a soft layer over a
stiffer one, by the regression of Nikolaou, Mylonakis, Gazetas and Tazoh,
"Kinematic pile bending during earthquakes: analysis and field
measurements", Geotechnique 51(5), 2001, eq. (11) (steady state):

    M = 0.042 tau_c d^3 (L/d)^0.30 (Ep/E1)^0.65 (V2/V1)^0.50,
    tau_c = a_s sigma_v  (free-field shear stress at the interface),

the check NTC 2018 par. 7.11.5.3.2 and EN 1998-5 par. 5.4.2 ask for in soft
soils with sharp stiffness contrasts. V2/V1 = sqrt((E2/g2)/(E1/g1)) (same
Poisson ratio in both layers, G = E / (2 (1 + nu)), V = sqrt(G/rho)).

Pile D 60 cm, L 1500 cm, head 100 cm below the top of the layer table,
Ep 300 000 daN/cm2; clay 800 cm thick, E 150 daN/cm2, gamma 0.0018
daN/cm3, over sand 2000 cm, E 600, gamma 0.0019; a_s = ag S = 0.3 g.
A water table at 300 cm with the clay's saturated weight 0.0020 gives the
second case. Units daN, cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pali_cinematiche.cpp",)

import math

D, L, Ep, testa, amax = 60.0, 1500.0, 300000.0, 100.0, 0.3
E1, g1, h1 = 150.0, 0.0018, 800.0
E2, g2 = 600.0, 0.0019


def momento(sv):
    tau = amax * sv
    rv = math.sqrt((E2 / g2) / (E1 / g1))
    M = 0.042 * tau * D ** 3 * (L / D) ** 0.30 * (Ep / E1) ** 0.65 * rv ** 0.5
    return tau, rv, M


# Dry: sigma_v = g1 h1 at the interface.
tau, rv, M = momento(g1 * h1)
print(f"dry: tau_c = {tau:.6f} daN/cm2, V2/V1 = {rv:.6f}, M = {M:.2f} daN cm at z = {h1 - testa:.0f} below the head")
atteso("tau_c", tau, 0.432, 1e-6)
atteso("V2/V1", rv, 1.946657, 1e-6)
atteso("M", M, 2008551.69, 1.0)

# The damage-limit set at amax 0.15 g: tau_c and the moment are linear in amax.
tau_s = 0.15 * g1 * h1
M_s = M * tau_s / tau
print(f"damage limit, amax 0.15: tau_c = {tau_s:.6f}, M = {M_s:.2f}")
atteso("tau_c (SLD)", tau_s, 0.216, 1e-6)
atteso("M (SLD)", M_s, 1004275.85, 1.0)

# Water table at 300 cm: 300 cm at 0.0018, 500 cm at the saturated 0.0020.
tau_w, _, M_w = momento(0.0018 * 300 + 0.0020 * 500)
print(f"water table at 300: tau_c = {tau_w:.6f}, M = {M_w:.2f}")
atteso("tau_c (falda)", tau_w, 0.462, 1e-6)
atteso("M (falda)", M_w, 2148034.44, 1.0)

# The 12 stretches of 125 cm: the interface (700 below the head) is nearest
# to section 6 (z = 750).
passo = math.trunc(L / 12)
sezione = min(range(13), key=lambda k: abs(k * passo - (h1 - testa)))
print(f"section {sezione} at z = {sezione * passo}")
atteso("sezione", sezione, 6)
