"""Bar tracks of a level beam line laid by hand (tests/drawings/editor/test_editor_binari.cpp).

Three pieces of 500 cm between supports at x = 0, 500, 1000, 1500; top face
at 300, section height 50, cover c = 3, columns 40 wide below and above every
support. A bar track lies parallel to its face at the cover inside the
section (EN 1992-1-1 4.4.1: the bar's surface at c_nom from the concrete
face; the track is the line the bar's edge follows), so:
  bottom track level = 300 - 50 + c, top track level = 300 - c.
The zone inside the covers stops at the outer face of the end columns less
the cover: x = -40/2 + c and 1500 + 40/2 - c. A free end (no column) stops
one cover short of the support: x = 0 + c. An end with nothing below and a
column above (a foundation beam's) runs on to the outer face of that
column, and its tracks with it, to that face less the cover: x = -40/2 + c
and 1500 + 40/2 - c, where the line's bars end.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/editor/test_editor_binari.cpp",)

c = 3.0
top, h, w = 300.0, 50.0, 40.0
atteso("livello binario inferiore", top - h + c, 253)
atteso("livello binario superiore", top - c, 297)
atteso("contorno, inizio", 0 - w / 2 + c, -17)
atteso("contorno, fine", 1500 + w / 2 - c, 1517)
atteso("estremo libero", 0 + c, 3)
atteso("fondazione, binari dall'inizio", 0 - w / 2 + c, -17)
atteso("fondazione, binari alla fine", 1500 + w / 2 - c, 1517)
