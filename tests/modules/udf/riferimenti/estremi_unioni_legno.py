#!/usr/bin/env python3
"""The members' ends a timber joint trims, by hand (cm, degrees).

The beam on the plate slotted into a timber column (kind 01) ends at the
column's face along it, the joint's gap of 10 mm clear of it: on the
example's GL24h 12 x 24 column, whose 120 mm side runs along the beam, the
end piece from the node is 10 + 120 / 2 = 70 mm = 7 cm. A beam rising
50 cm over its 500 cm span (in plan) is cut square to the floor: its end
face turns by its slope, atan(50 / 500) = 5.71 degrees, which the joint
model keeps in whole degrees (6), positive at the member's start node. A
purlin's bearing trims nothing: the model's end piece (0 on the example)
and no cut.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/ui/test_udf_ui.cpp",)

gioco, colonna = 10.0, 120.0  # mm
concio = (gioco + colonna / 2) / 10
print(f"end piece {concio} cm")
atteso("concio della trave", concio, 7.0, 1e-9)

luce, alzo = 500.0, 50.0
atteso("luce", luce, 500.0, 0)
pendenza = math.degrees(math.atan2(alzo, luce))
print(f"slope {pendenza:.4f} deg, kept as {round(pendenza)}")
atteso("pendenza", pendenza, 5.7106, 5e-5)
atteso("taglio", round(pendenza), 6.0, 0)
