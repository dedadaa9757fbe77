"""The sheet's note where a storey's clear height cannot hold its two
critical zones and a lap between them, so that the lap stays at the floor
inside the foot critical zone.

The drawing's line (pilastrate.py): storeys of 300 cm under 50 cm head
nodes, clear height 300 - 50 = 250 cm. The corner bars of 16 mm lap by the
longer of 60 diameters (the program's preference) and the code's lap of
bars all lapped at one place, l0 = 1.5 lb (EN 1992-1-1 8.7.3 (8.10), Table
8.3; lb = phi/4 fyd/fbd, fbd = 2.25 fctk/gamma_c, 8.4.2 (8.2), NTC 2018
§4.1.2.1.1.4), C25/30 (fctk 1.79 MPa), B450C. The laps keep past the foot
critical zone lcr where 2 lcr + l0 fits in the clear height (the rule of the
laps between storeys), else at the floor: the note names the storey.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pilastrate.cpp",)

fyd = 450 / 1.15
fbd = 2.25 * 1.79 / 1.5
lb = 16 / 4 * fyd / fbd / 10  # cm
l0 = max(60 * 1.6, 1.5 * lb)
atteso("lap of the 16 mm bars (cm)", l0, 96, 1e-9)
netta = 300 - 50
atteso("clear height (cm)", netta, 250, 0)
for lcr in (80, 70):
    fuori = 2 * lcr + l0 <= netta
    print("lcr", lcr, "2 lcr + l0 =", 2 * lcr + l0, "lap past the zone" if fuori else "lap at the floor: note")
atteso("2 lcr + l0 with lcr 80 (cm): no room, a note", 2 * 80 + l0, 256, 1e-9)
atteso("2 lcr + l0 with lcr 70 (cm): room, no note", 2 * 70 + l0, 236, 1e-9)
