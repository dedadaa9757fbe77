#!/usr/bin/env python3
"""Hand reference of CarpenterieFondazioni.AppoggioDelBordoSuTraveSpezzata
(test_carpenterie_fondazioni.cpp): the support under a raft's edge on grid
lines 1-2, its beam split by the 3D editor into two pieces.

The raft's bars beyond the support start past its face. Along the edge the
support is as wide as the piece under each stretch: a single width for the
whole edge must be the least of the pieces' widths, or along the narrower
piece the raft would lack its bars between that piece's face and the wider
one's. A foundation tee's web (Bf) stands on the raft; a rectangular beam's
base (Bsup) carries it.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_carpenterie_fondazioni.cpp",)

for primo, secondo in ((50.0, 30.0), (30.0, 50.0), (40.0, 40.0)):
    atteso("Bsup", min(primo, secondo), [30, 30, 40])
atteso("Bf", min(60.0, 40.0), 40)
print("Bsup 30, 30, 40 cm; Bf 40 cm")
