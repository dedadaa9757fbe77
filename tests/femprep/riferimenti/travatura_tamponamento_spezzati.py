#!/usr/bin/env python3
"""Hand reference of the split-beam load tests in test_carichi_modello.cpp
(Travature.TravaturaSpezzataCaricaIPuntiDiTuttiIPezzi,
Travature.SolaioSullaTravaturaUnaVolta, Tamponamenti.TraveSpezzataPortaIlTamponamentoSuOgniPezzo).

Truss girder 600 cm long, purlins at its two ends and at mid-span, split by
the editor at 200 cm: the floor of type 1 (own weight 300, G2 100, Q 200
daN/m2) spans 400 cm on one side, so the girder carries half of it, 2 m of
floor per metre, over its whole 6 m. Both ends stand on supports, so the
whole load of each condition reaches the mid-span purlin (the share of a
support point goes to its neighbour), as on the girder not split. In the whole solver input (girder on columns,
purlins to columns) the floor load reaches the structure once: the sum of
the vertical loads of the variable action, the sum of the reactions, is
Q x 2 m x 6 m, whether the girder is split or not, with or without purlins.

Infill of the 500 cm bay, 300 cm high (storey levels 300 and 600 cm), with
a pressure of 100 daN/m2 = 0.01 daN/cm2 normal to its plane: whatever the
pieces of the beams framing it, the members around the panel balance the
whole pressure, p L H (equilibrium of the panel).

Wall cut under a split beam (test_mesh.cpp,
Mesh.MuroTagliatoSottoLaTraveSpezzataAlPezzoMenoAlto): the wall is meshed
up to its top less the depth of the beam on it, the strip above made
rigid; of pieces 50 and 40 cm deep the shallowest, 40, keeps the rigid
strip inside the beam along the whole wall.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/femprep/test_carichi_modello.cpp", "tests/femprep/test_mesh.cpp")

luce_solaio = 400.0               # cm, one side
larghezza = luce_solaio / 2 / 100  # m of floor per metre of girder
L_travatura = 600.0 / 100          # m
for nome, q in (("G", 300.0), ("G2", 100.0), ("Q", 200.0)):
    totale = -q * larghezza * L_travatura
    print("%-2s on the mid-span purlin: %.1f daN" % (nome, totale))
    atteso("totale", totale, [-3600.0, -1200.0, -2400.0])
    if nome == "Q":
        # Whole input: floor area carried (m2) x Q, once.
        area = larghezza * L_travatura
        atteso("reazione verticale totale, Q", -q * area, -2400.0)

p = 100.0 * 1e-4                   # daN/cm2
L, H = 500.0, 600.0 - 300.0        # cm
R = -p * L * H
print("infill resultant on its members: %.1f daN" % R)
atteso("risultante tamponamento", R, -1500.0)

for h1, h2 in ((50.0, 50.0), (50.0, 40.0), (40.0, 50.0)):
    atteso("taglio del muro", min(h1, h2), [50, 40, 40])
