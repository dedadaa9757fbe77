#!/usr/bin/env python3
"""Heights of the members' ends and of the lapped purlin's welds and bolts
in the node's 3D view, by hand (independent of the program's code). cm.

The import aligns the members: a beam's axis lies half its depth under
its nodes (SpoZ = H / 2), a purlin's half its own depth above them
(SpoZ = -H / 2 for an I with its centroid at mid-depth); the view places
a member's end at the node shifted by SpoZ square to the axis, in its
vertical plane.

- node at z = 300; IPE 300 beams (H 30): axes at 300 - 15;
- IPE 120 purlin (H 12): axis at 300 + 6; its underside, where the welds
  run, at 306 - 6 = 300, the IPE 300's top flange 285 + 15;
- bolts from the top of the purlin's flange (6 mm stored in whole mm)
  down by their length: 6.3 + 10.7 + 12 + 6 = 35 mm (two flanges, the
  nut, bolt's end and washers, d + 6), a multiple of 5 mm: 300.6 to 297.1;
- a rafter at 30 degrees: its end 15 cm square to its axis under the
  node, (15 sin 30, 0, 300 - 15 cos 30).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_elabora.cpp",)

z = 300.0
atteso("asse della trave", z - 30 / 2, 285, 1e-9)
atteso("asse dell'arcareccio", z + 12 / 2, 306, 1e-9)
atteso("saldature", z + 12 / 2 - 12 / 2, 300, 1e-9)
lb = math.ceil((6.3 + 10.7 + 12 + 6) / 5) * 5
atteso("testa dei bulloni", z + 6 / 10, 300.6, 1e-9)
atteso("punta dei bulloni", z + 6 / 10 - lb / 10, 297.1, 1e-9)
a = math.radians(30)
atteso("falda: x", 15 * math.sin(a), 7.5, 1e-9)
atteso("falda: z", z - 15 * math.cos(a), 287.0096, 1e-4)
