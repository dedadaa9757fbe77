"""Where a dimension's figure stands, by hand.

A dimension's text point (DXF group 11) is the middle of its figure: a
program that lays the figure again from the entity (LibreCAD always, any
CAD once the dimension is edited) centres the text there. The geometry
block sets the figure's foot a quarter of its height h over the middle of
the dimension line, on the side its reading direction turns up to, so the
middle is h/4 + h/2 off the line.

The two dimensions of the writer's round-trip drawing, h = 5:
- aligned 0,0 - 100,0 with the line 10 over it: middle of the line (50, 10),
  figure's middle (50, 10 + 1.25 + 2.5);
- aligned 0,0 - 0,40 at -10 (the line at x = 10): middle (10, 20), the
  figure turned 90 degrees, its up direction towards -x: (10 - 3.75, 20).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/platform/vantor/test_dxf_scrittura.cpp",)

h = 5.0
scosta = h / 4 + h / 2
atteso("orizzontale x", 50.0, 50, 1e-9)
atteso("orizzontale y", 10.0 + scosta, 13.75, 1e-9)
atteso("verticale x", 10.0 - scosta, 6.25, 1e-9)
atteso("verticale y", 20.0, 20, 1e-9)
print("orizzontale", 50.0, 10.0 + scosta)
print("verticale", 10.0 - scosta, 20.0)
