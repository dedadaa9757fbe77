#!/usr/bin/python3
"""Reference figures of a span drawn right to left, checked bar by bar
(test_sezioni_barre_campata.cpp,
LaCampataDisegnataARitrosoVerificataBarraPerBarra). Plain Python, the
geometry of the bars by hand.

The span of 500 cm between supports 30 cm wide, bar axes 4 cm from the
faces. A top stub of 3 D16 from 400 cm (line frame, from the first axis)
to the far face of the end support less the cover, 500 + 15 - 4 = 511 cm,
turned down 26 cm there. Its force is developed from where it ends along
its centre line (NTC 2018 §4.1.2.1.1.4, EN 1992-1-1 8.4.3 (3)): the leg
unrolled is its length less 2 r tan(t/2) - r t of the bend, t = 90°,
r = 2 φ + φ/2 = 40 mm (EN 1992-1-1 table 8.1N, mandrel 4 φ up to 16 mm).
The same span drawn from the other end reads every abscissa x as 500 - x:
the stub from -11 to 100 cm, its leg past its start.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_sezioni_barre_campata.cpp",)

fi = 16.0
r = 2 * fi + fi / 2
gamba = 260.0 - (2 * r * math.tan(math.pi / 4) - r * math.pi / 2)
atteso("gamba svolta (cm)", gamba / 10, 24.283, 1e-3)
fine = 500 + 30 / 2 - 4
atteso("fine del moncone (cm)", fine, 511, 1e-9)
atteso("inizio del moncone (cm)", 400.0, 400, 1e-9)
atteso("ultima stazione (cm)", 500.0, 500, 1e-9)
