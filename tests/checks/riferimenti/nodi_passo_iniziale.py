#!/usr/bin/env python3
"""The spacing a joint's ties start from, by hand. Reference for
NodiVerifica.PassoInizialeDelNodoConfinato of test_nodi_verifica.cpp.

NTC 2018 §7.4.6.2.3: in a joint confined on its four sides by its beams the
ties may stand at twice the spacing of the columns' critical zones, never
beyond 15 cm; elsewhere (an unconfined joint, D.M. 2008, the Eurocodes)
the design starts from the column's own spacing. The design then closes
the spacing as the joint's shear asks (NTC 2018 (7.4.11), (7.4.12)); beams
whose bars carry nothing ask for no ties, so the start is kept.
Spacings in mm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_nodi_verifica.cpp",)


def passo_iniziale(norma, confinato, s):
    if norma == "NTC2018" and confinato and s > 0:
        return min(150.0, 2 * s)
    return s


casi = [("NTC2018", True, 60), ("NTC2018", True, 100), ("NTC2018", True, 75), ("NTC2018", False, 100),
        ("DM2008", True, 100), ("EC", True, 60), ("NTC2018", True, 0)]
attesi = [120, 150, 150, 100, 100, 60, 0]
for (n, c, s), a in zip(casi, attesi):
    assert passo_iniziale(n, c, s) == a, (n, c, s)
atteso("start of a confined joint from a column at 60 mm", passo_iniziale("NTC2018", True, 60), 120)
atteso("start of a confined joint from a column at 100 mm", passo_iniziale("NTC2018", True, 100), 150)
atteso("an unconfined joint keeps the column's 100 mm", passo_iniziale("NTC2018", False, 100), 100)
