#!/usr/bin/env python3
"""The limit of a steel column line's drift over its whole height, by hand.

Reference for VerificaSLD.LineeDiColonneInAcciaioDallaBaseAllaCima
(test_verifica_sld.cpp).

NTC 2018 §4.2.4.2.2 (Tab. 4.2.XIII), horizontal displacements of steel
frames at the serviceability combinations: each storey's drift within h/300
(the single column's check) and the top of the building's over its foot
within H/500. The framed example's storeys are 320 cm high: a line standing
from the ground (storey 0) to the roof (storey 3) has H = 3 x 320 = 960 cm,
its limit 960 / 500 = 1.92 cm. The check passes while the larger of the two
ratios limit / drift is at least 1 (to four decimals).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_verifica_sld.cpp",)

h_piano = 320.0
H = 3 * h_piano
atteso("H", H, 960.0)
limite = H / 500.0
print(f"H = {H:.0f} cm, limit H/500 = {limite:.4f} cm")
atteso("H/500", limite, 1.92, 1e-9)
