#!/usr/bin/env python3
"""Wall sums of the DORAR.CA file "SISMICA"
(tests/modules/dorarca/test_dorarca.cpp, DorarCASismica.SommeDellePareti):
five concrete seismic walls 400 cm long at plan angles 0, 45, 46, 180 and
270 degrees; a wall counts along x within 45 degrees of 0 or 180 (45
itself included), along y within 45 degrees of 90 or 270; lengths and
heights in m (cm / 100), base shears in kN (|daN| / 100).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/dorarca/test_dorarca.cpp",)

# (angle, HTot cm, V daN)
PARETI = [(0, 300, 12000), (45, 300, -8000), (46, 600, 5000), (180, 300, 1000), (270, 300, -2500)]


def in_x(a):
    return a <= 45 or 135 <= a <= 225 or a >= 315


x = [p for p in PARETI if in_x(p[0])]
y = [p for p in PARETI if not in_x(p[0])]
atteso("TS2_NUMERO_PAR_X", len(x), 3)
atteso("TS2_NUMERO_PAR_Y", len(y), 2)
atteso("TS2_TS3_SOMMA_L_X", 400 * len(x) / 100, 12.00, 5e-3)
atteso("TS2_TS3_SOMMA_L_Y", 400 * len(y) / 100, 8.00, 5e-3)
atteso("TS2_TS3_SOMMA_H_X", sum(p[1] for p in x) / 100, 9.00, 5e-3)
atteso("TS2_TS3_SOMMA_H_Y", sum(p[1] for p in y) / 100, 9.00, 5e-3)
atteso("TS3_TAGL_X", sum(abs(p[2]) for p in x) / 100, 210.00, 5e-3)
atteso("TS3_TAGL_Y", sum(abs(p[2]) for p in y) / 100, 75.00, 5e-3)
print("x:", x, "y:", y)
