#!/usr/bin/env python3
"""The vertical seismic line load of a floor strip's span
(test_calc_solaio_trave_cont.cpp: CalcSolaioTraveCont.CampataInclinataAzioneSismicaVerticale,
CampataLungaAzioneSismicaVerticale).

Which spans take the vertical component: NTC 2018 §7.2.2 (NTC 2008 §7.2.1)
lists among others "elementi pressoché orizzontali con luce superiore a
20 m" and "elementi a mensola di luce superiore a 4 m"; the strip loads
every cantilever (the shorter ones on the safe side), every sloping span,
and a span of 20 m or more, as the building's long beams.
The load: the span's seismic weight per unit length G1 + G2 + psi2 Q
(NTC 2018 §3.2.4 (3.2.17), §2.5.3 (2.5.5), fip = 1) times the vertical
ordinate over g; a flat curve of 300 cm/s2 makes the period irrelevant.
Strip: rib module b = 50 cm; G1 300, G2 200, Q 200 daN/m2, psi2 0.3.
Hand arithmetic only.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checkdata/test_calc_solaio_trave_cont.cpp",)

b = 50.0            # cm
f = b * 1e-4        # daN/m2 -> daN/cm
G1, G2, Q, psi2, fip = 300 * f, 200 * f, 200 * f, 0.3, 1.0
Sa, g = 300.0, 981.0

w = psi2 * fip * Q + G1 + G2
F = Sa * w / g
print(f"w = {w:.4f} daN/cm, F = {F:.6f} daN/cm")
atteso("F", F, 0.856269, 5e-7)
# Without G2 (kept by the codes 5 and 6 in an action of its own), as before.
print(f"without G2: {Sa * (psi2 * fip * Q + G1) / g:.6f} daN/cm")


def caricata(luce_cm, dislivello_cm=0.0):
    return dislivello_cm != 0 or (luce_cm ** 2 + dislivello_cm ** 2) ** 0.5 >= 2000.0


assert caricata(2000) and caricata(2600) and not caricata(1999) and caricata(500, 100)
