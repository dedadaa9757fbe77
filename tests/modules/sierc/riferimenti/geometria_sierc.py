#!/usr/bin/env python3
"""Hand figures of the geometry and structural identification sections of
tests/modules/sierc/test_sierc.cpp. The solver works in daN and cm; the data
file writes lengths in m (cm / 100), stiffnesses in kN/m (daN/cm read as
they are), the torsional stiffness in kN m (daN cm / 10^4) and the storey
mass divided by 1000.

The test's frame: levels 0 (base), 1 (mean level 300 cm) and 2 (600 cm);
storey 1: mass 25000, KT 5e9 daN cm, centre of mass (500, 300) cm, centre of
stiffness (480, 310) cm; storey 2: mass 20000, KT 4e9, centre of stiffness
(470, 320); a wall 350 x 600 cm; a joint of 4 cm; the longest span 540 cm
and cantilever 150 cm. With one basement storey the second storey's level
is measured from the first: 6.00 - 3.00.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sierc/test_sierc.cpp",)

atteso("rigidezza torsionale piano 1 [kN m]", 5e9 / 1e4, 500000.00)
atteso("rigidezza torsionale piano 2 [kN m]", 4e9 / 1e4, 400000.00)
atteso("massa sismica piano 1", 25000 / 1000, 25.00)
atteso("ascissa del centro di massa piano 1 [m]", 500 / 100, 5.00)
atteso("ascissa del centro di rigidezza piano 1 [m]", 480 / 100, 4.80)
atteso("ordinata del centro di rigidezza piano 2 [m]", 320 / 100, 3.20)
atteso("quota del piano 2 sopra un interrato [m]", 6.00 - 3.00, 3.00)
atteso("distanza dagli edifici adiacenti [m]", 4 / 100, 0.04)
atteso("lunghezza della parete [m]", 350 / 100, 3.50)
atteso("luce massima dei solai [m]", 540 / 100, 5.40)
atteso("massa sismica totale", (25000 + 20000) / 1000, 45.00)
