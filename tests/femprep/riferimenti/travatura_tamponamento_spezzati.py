#!/usr/bin/env python3
"""Hand reference of the split-beam load tests in test_carichi_modello.cpp
(Travature.TravaturaSpezzataCaricaIPuntiDiTuttiIPezzi,
Tamponamenti.TraveSpezzataPortaIlTamponamentoSuOgniPezzo).

Truss girder 600 cm long, purlins at its two ends and at mid-span, split by
the editor at 200 cm: the floor of type 1 (own weight 300, G2 100, Q 200
daN/m2) spans 400 cm on one side, so the girder carries half of it, 2 m of
floor per metre, over its whole 6 m. Both ends stand on supports, so the
whole load of each condition reaches the mid-span purlin (the share of a
support point goes to its neighbour), as on the girder not split.

Infill of the 500 cm bay, 300 cm high (storey levels 300 and 600 cm), with
a pressure of 100 daN/m2 = 0.01 daN/cm2 normal to its plane: whatever the
pieces of the beams framing it, the members around the panel balance the
whole pressure, p L H (equilibrium of the panel).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/femprep/test_carichi_modello.cpp",)

luce_solaio = 400.0               # cm, one side
larghezza = luce_solaio / 2 / 100  # m of floor per metre of girder
L_travatura = 600.0 / 100          # m
for nome, q in (("G", 300.0), ("G2", 100.0), ("Q", 200.0)):
    totale = -q * larghezza * L_travatura
    print("%-2s on the mid-span purlin: %.1f daN" % (nome, totale))
    atteso("totale " + nome, totale, [-3600.0, -1200.0, -2400.0][("G", "G2", "Q").index(nome)])

p = 100.0 * 1e-4                   # daN/cm2
L, H = 500.0, 600.0 - 300.0        # cm
R = -p * L * H
print("infill resultant on its members: %.1f daN" % R)
atteso("risultante tamponamento", R, -1500.0)
