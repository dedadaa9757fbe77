#!/usr/bin/env python3
"""Hand figure of PROF_FOND, the depth of the deepest foundation plane below
the ground in the DORAR.CA key file (tests/modules/dorarca/test_dorarca.cpp,
DorarCASismica.ProfonditaDelleFondazioni).

The depth D of the foundation plane below the ground is the embedment the
bearing-capacity checks of shallow foundations take (NTC 2018 6.4.2.1, the
design bearing capacity of the footing at its depth); the key takes the
greatest over the checks run, cm / 100 for metres, "%1.2f".
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/dorarca/test_dorarca.cpp",)

# Foundation beam: cases run at 120 and 150 cm; 500 cm not run; a beam of a
# rectangular section (not a foundation) at 300 cm does not count.
travi = max([120.0, 150.0])
atteso("travi di fondazione [cm]", travi, 150.0, 1e-9)
# Raft: one case at 180 cm.
platee = max(travi, 180.0)
atteso("con la platea [cm]", platee, 180.0, 1e-9)
# Plinths: the checked one's cap 200 cm; the 500 cm one not checked.
plinti = max(platee, 200.0)
atteso("con i plinti [cm]", plinti, 200.0, 1e-9)
atteso("PROF_FOND [m]", round(plinti / 100, 2), 2.00, 1e-9)
