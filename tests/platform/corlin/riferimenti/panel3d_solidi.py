#!/usr/bin/env python3
"""Hand figures of the 3D panel's solids in test_panel3d.cpp (plain
geometry, no code clause).

1. A box standing between the centres (100, 50, 0) and (100, 50, 80) of
   its bottom and top, 60 wide (along global x) and 40 deep (along y):
   x in 100 -+ 30, y in 50 -+ 20; turned by 90 degrees the width lies
   along y: x in 100 -+ 20, y in 50 -+ 30.
2. A wall 500 x 300 with a window 120 x 120: each face's area is the
   outline's less the window's (the seam that cuts the window out has no
   width); without the window, the outline's. Faces: 2 + 4 sides + 4
   reveals = 10. The faces lie at half the thickness, 30 / 2 = 15, either
   side of the wall's plane.
3. A cylinder of 16 sides: 16 side faces and 2 ends = 18.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/platform/corlin/test_panel3d.cpp",)

# 1. the box
atteso("cubo x min", 100 - 60 / 2, 70)
atteso("cubo x max", 100 + 60 / 2, 130)
atteso("cubo y min", 50 - 40 / 2, 30)
atteso("cubo y max", 50 + 40 / 2, 70)
atteso("cubo ruotato x min", 100 - 40 / 2, 80)
atteso("cubo ruotato x max", 100 + 40 / 2, 120)
atteso("cubo ruotato y min", 50 - 60 / 2, 20)
atteso("cubo ruotato y max", 50 + 60 / 2, 80)

# 2. the wall
atteso("area faccia con foro [cm2]", 500 * 300 - (220 - 100) * (210 - 90), 135600)
atteso("area faccia piena [cm2]", 500 * 300, 150000)
atteso("facce della parete", 2 + 4 + 4, 10)
atteso("mezzo spessore [cm]", 30 / 2, 15)

# 3. the cylinder
atteso("facce del cilindro", 16 + 2, 18)
