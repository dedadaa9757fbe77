#!/usr/bin/env python3
"""Overlap plate and non-drillable zone of a bolted purlin on its support,
by hand (independent of the program's code). Lengths in mm.

- e = L / 2 / cos(alpha) + 10: the plate runs from -e to e along the
  support, across it from 0 to the support's width B = 200;
- an I-section (shape 2): the zone is centred on the web, o = B / 2, with
  half-width tw / 2 + r = 8.6 / 2 + 18;
- an angle (shape 1) whose purlin lies on the right: o = B, half-width
  tf / 2 + r = 10 / 2 + 12; alpha 60 degrees, L 100: e = 50 / 0.5 + 10;
- composition code 15: no zone, its four points at x = 0.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_piastra.cpp",)

B = 200.0
e = 100 / 2 / math.cos(0.0) + 10
atteso("e doppio T", e, 60, 1e-9)
t = 8.6 / 2 + 18
atteso("zona doppio T da", B / 2 - t, 77.7, 1e-9)
atteso("zona doppio T a", B / 2 + t, 122.3, 1e-9)
e = 100 / 2 / math.cos(math.radians(60)) + 10
atteso("e angolare", e, 110, 1e-9)
t = 10 / 2 + 12
atteso("zona angolare da", B - t, 183, 1e-9)
atteso("zona angolare a", B + t, 217, 1e-9)
