#!/usr/bin/env python3
"""The vertical seismic load of a timber balcony of the framed example checked
through the run (VerificaSolai.BalconeSismicoConLaComponenteVerticale).

The example's site (L'Aquila, soil C, St = 1, 5 % damping), SLV hazard as
the national grid gives it (the same figures as azioni_sismiche_stati_limite.py):
ag = 0.260656595 g, F0 = 2.36350465. The building's analysis does not take
the vertical component, so only a cantilever longer than 4 m takes it (NTC
2018 §7.2.2: "elementi a mensola di luce superiore a 4 m").

Vertical design curve (NTC 2018 §3.2.3.2.2 (3.2.10), (3.2.11), §3.2.3.5):
plateau Sv = ag Ss St Fv / q, Ss = 1 (Tab. 3.2.VII), Fv = 1.35 F0 (ag/g)^0.5,
q = 1.5 for the vertical component (§7.3.1, the model's default).
Load: Sv (G1 + G2 + psi2 Q), the balcony's G1 300, G2 200, Q 400 daN/m2,
psi2 = 0.3 (the example's residential storeys, NTC 2018 Tab. 2.5.I),
rounded up to the whole daN/m2.
Hand arithmetic only: none of the program's code is used.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_verifica_solai.cpp",)

import math

ag, F0 = 0.260656595, 2.36350465
Fv = 1.35 * F0 * math.sqrt(ag)
Sv = ag * 1.0 * 1.0 * Fv / 1.5
W = 300 + 200 + 0.3 * 400
carico = math.ceil(Sv * W)
print(f"Fv = {Fv:.6f}, Sv = {Sv:.6f} g, W = {W:.1f} daN/m2, load {Sv * W:.3f} -> {carico} daN/m2")
for luce in (450.0, 250.0):
    v = carico if luce > 400.0 else 0
    print(f"  cantilever {luce / 100:.1f} m: {v} daN/m2")
    atteso("carico", v, [176, 0])
