#!/usr/bin/env python3
"""The kinematic actions of the pile chapter as printed: the moments of the
layer interfaces in daN m (record daN cm / 100), the free-field shear
stress and the velocity ratio, for the life-safety set (amax 0.3 g) and the
damage-limit set (0.15 g).

Interface moment by Nikolaou, Mylonakis, Gazetas and Tazoh, Geotechnique
51(5), 2001, eq. (11), as NTC 2018 par. 7.11.5.3.2 and EN 1998-5 par. 5.4.2
ask for a soft layer over a stiffer one:

    M = 0.042 tau_c d^3 (L/d)^0.30 (Ep/E1)^0.65 (V2/V1)^0.50,  tau_c = amax sigma_v

Pile D 60 cm, L 1500 cm, head 100 cm below the top of the layers, Ep
300 000 daN/cm2; clay 800 cm, E 150 daN/cm2, gamma 0.0018 daN/cm3, over
sand E 600, gamma 0.0019. The interface lies 800 - 100 = 700 cm below the
head. Units daN, cm.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/report/test_allegati_fondazioni_relazione.cpp",)

D, L, Ep, testa = 60.0, 1500.0, 300000.0, 100.0
E1, g1, h1 = 150.0, 0.0018, 800.0
E2, g2 = 600.0, 0.0019

rv = math.sqrt((E2 / g2) / (E1 / g1))
atteso("V2/V1", rv, 1.946657, 1e-6)
for amax in (0.3, 0.15):
    tau = amax * g1 * h1
    M = 0.042 * tau * D ** 3 * (L / D) ** 0.30 * (Ep / E1) ** 0.65 * rv ** 0.5
    print(f"amax {amax}: z = {h1 - testa:.0f} cm, tau_c = {tau:.3f} daN/cm2, M = {M:.2f} daN cm = {M / 100:.2f} daN m")
    atteso("tau_c", tau, [0.432, 0.216], 1e-9)
    atteso("M daN m", round(M / 100, 2), [20085.52, 10042.76], 0.006)
atteso("z", h1 - testa, 700, 1e-9)
