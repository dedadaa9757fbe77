#!/usr/bin/env python3
"""The vertical design curve a balcony of the framed example hands the slab
calculator, and the plateau the floor module's cantilevers read
(VerificaSolai.SbalzoSullaCurvaVerticaleSlv).

The example's site (L'Aquila, soil C, St = 1), hazard as the national grid
gives it (the same figures as azioni_sismiche_stati_limite.py):
SLV ag = 0.260656595 g, F0 = 2.36350465 (SLC ag = 0.334051907 g,
F0 = 2.39983296, the curve read before).
The ultimate checks of a new building's members take the SLV state (NTC 2018
§7.1, §3.2.1); its vertical design curve (NTC 2018 §3.2.3.2.2 (3.2.10),
(3.2.11), §3.2.3.5, eta replaced by 1/q):
  T = 0:          Sv = ag Ss St                 (Ss = 1, Tab. 3.2.VII)
  TB <= T < TC:   Sv = ag Ss St Fv / q,  Fv = 1.35 F0 (ag/g)^0.5
  TC <= T < TD:   Sv = ag Ss St Fv / q x TC / T
with TB = 0.05 s, TC = 0.15 s, TD = 1.0 s (Tab. 3.2.VII).
q of the vertical component: 1.5 (NTC 2018 §7.3.1, the model's value) for a
dissipative building; a non-dissipative one takes q_ND = 2/3 q_CD, not below
1 (NTC 2018 §7.3.1 (7.3.1)): 2/3 x 1.5 = 1. The same where the ductility
class is the non-dissipative one. Outside a seismic zone (or with the
seismic action excluded) no curve.
Ordinates in cm/s2, g = 980.665 cm/s2; the floor module's plateau in g.
Hand arithmetic only: none of the program's code is used.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_verifica_solai.cpp",)

import math

G = 980.665
TB, TC, TD = 0.05, 0.15, 1.0


def curva(ag, F0, q, T):
    """The vertical design ordinate (g) at T, Ss = St = 1."""
    Fv = 1.35 * F0 * math.sqrt(ag)
    if T < TB:
        return ag * Fv / q * (T / TB + (q / Fv) * (1 - T / TB))
    if T < TC:
        return ag * Fv / q
    if T < TD:
        return ag * Fv / q * TC / T
    return ag * Fv / q * TC * TD / T ** 2


SLV = (0.260656595, 2.36350465)
SLC = (0.334051907, 2.39983296)
print(f"before: SLC plateau, q 1.5 = {curva(*SLC, 1.5, 0.10) * G:.3f} cm/s2")

# (case, q; None: no seismic curve)
CASI = (
    ("dissipative", 1.5),
    ("non-dissipative", 1.0),
    ("non-dissipative ductility class", 1.0),
    ("no seismic zone", None),
    ("seismic action excluded", None),
)
for nome, q in CASI:
    if q is None:
        p = r = sv = 0.0
    else:
        p = curva(*SLV, q, 0.10) * G
        r = curva(*SLV, q, 0.50) * G
        sv = curva(*SLV, q, 0.10)
    print(f"  {nome}: q {q}, plateau {p:.3f}, at 0.5 s {r:.3f} cm/s2, Sv {sv:.6f} g")
    atteso("plateau", p, [277.602, 416.403, 416.403, 0, 0], 5e-3)
    atteso("ramo", r, [83.281, 124.921, 124.921, 0, 0], 5e-3)
    atteso("Sv", sv, [0.283075, 0.424613, 0.424613, 0, 0], 5e-7)
a0 = curva(*SLV, 1.5, 0.0) * G
print(f"  at T = 0: {a0:.3f} cm/s2 (ag g, whatever q)")
atteso("T0", a0, 255.617, 5e-3)
atteso("T0 q 1", curva(*SLV, 1.0, 0.0) * G, 255.617, 5e-3)
