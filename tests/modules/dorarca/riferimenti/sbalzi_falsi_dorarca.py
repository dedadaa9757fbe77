#!/usr/bin/env python3
"""Hand figures of the geometry keys ELEM_SBALZO and ELEM_STRUTT_IN_FALSO of
the DORAR.CA key file (tests/modules/dorarca/test_dorarca.cpp,
DorarCASismica.SbalziEElementiInFalso).

NTC 2018 7.2.1 asks for the vertical seismic component on, among others,
cantilevers longer than 4 m, nearly horizontal members spanning more than
20 m and columns standing on other members ("pilastri in falso"): the keys
say whether the building has them. Lengths in cm.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/dorarca/test_dorarca.cpp",)

SBALZO_LUNGO = 4.0 * 100                     # 4 m, in cm
atteso("soglia degli sbalzi [cm]", SBALZO_LUNGO, 400, 1e-9)

# The frame example's line 3 at x 10.00 m, y 0 (lines 1..3 along x at 5.00 m).
linea3 = (2 * 500.0, 0.0)
atteso("x del filo 3 [cm]", linea3[0], 1000, 1e-9)
# A free line 4.00 m out along x and one 4.01 m out along -y.
a400 = (1400.0, 0.0)
a401 = (1000.0, -401.0)
l400 = math.hypot(a400[0] - linea3[0], a400[1] - linea3[1])
l401 = math.hypot(a401[0] - linea3[0], a401[1] - linea3[1])
atteso("sbalzo di 4.00 m [cm]", l400, 400, 1e-9)
atteso("sbalzo di 4.01 m [cm]", l401, 401, 1e-9)
atteso("4.00 m non è uno sbalzo lungo", 1 if l400 > SBALZO_LUNGO else 0, 0, 0)
atteso("4.01 m è uno sbalzo lungo", 1 if l401 > SBALZO_LUNGO else 0, 1, 0)
# A balcony of a load element overhanging 400 then 401 cm.
atteso("balcone di 401 cm è lungo", 1 if max(400, 401) > SBALZO_LUNGO else 0, 1, 0)
# DorarCASismica.SbalzoChePoggiaSuUnaTrave: the 4.01 m cantilever's tip at
# (1000, -401) lies on a beam of the same storey from (600, -401) to
# (1400, -401): its distance from that segment is 0, within the model's
# 1 cm, so the tip rests on the beam and no cantilever is left.
ta, tb = (600.0, -401.0), (1400.0, -401.0)
t = ((a401[0] - ta[0]) * (tb[0] - ta[0]) + (a401[1] - ta[1]) * (tb[1] - ta[1])) / \
    ((tb[0] - ta[0]) ** 2 + (tb[1] - ta[1]) ** 2)
t = min(max(t, 0.0), 1.0)
d = math.hypot(a401[0] - (ta[0] + t * (tb[0] - ta[0])), a401[1] - (ta[1] + t * (tb[1] - ta[1])))
atteso("x della trave che attraversa la punta, inizio [cm]", ta[0], 600, 1e-9)
atteso("x della trave che attraversa la punta, fine [cm]", tb[0], 1400, 1e-9)
atteso("la punta poggia sulla trave (distanza ≤ 1 cm)", 1 if d <= 1.0 else 0, 1, 0)
