#!/usr/bin/env python3
"""Hand figures of the purlins between two beams (test_arcarecci_mod3d.cpp).

Framed example, storey 1 at 320 cm: beam 1-2 from (0,0) to (500,0), beam
4-5 from (0,450) to (500,450); the edge beams 1-4 and 2-5 join them at both
ends. Purlins square to the beams, at both ends of the common length L and
at equal intervals between: n = ceil(L / s_max) intervals of L / n.

Each purlin carries the area load times its tributary width: the interval
for an inner purlin, half of it for the two end purlins (daN/m with q in
daN/m^2 and the width in m).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modeleditor/test_arcarecci_mod3d.cpp",)

L, smax = 500.0, 140.0
n = math.ceil(L / smax)
passo = L / n
atteso("intervalli", n, 4)
atteso("passo", passo, 125)
x = [k * passo for k in range(n + 1)]
atteso("arcarecci senza travi di bordo", len(x), 5)
atteso("arcarecci con travi di bordo", len(x) - 2, 3)
atteso("secondo arcareccio x", x[1], 125)
atteso("nodi nuovi per trave", n - 1, 3)

qp, qa = 200.0, 150.0
atteso("permanente interno", qp * passo / 100, 250)
atteso("variabile interno", qa * passo / 100, 187.5)
atteso("permanente estremo", qp * passo / 2 / 100, 125)
atteso("variabile estremo", qa * passo / 2 / 100, 93.75)
# The tributary widths together cover the common length once.
atteso("somma larghezze", 2 * passo / 2 + (n - 1) * passo, 500)
