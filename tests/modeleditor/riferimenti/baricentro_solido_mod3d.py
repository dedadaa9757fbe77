#!/usr/bin/env python3
"""Centroids of a tee, an angle and an I shape, and the solid view's outline
corners about them, by hand.

Reference for test_input_mod3d.cpp (VisioneSolidaIlContornoDiTeEAngolari).

The centroid of a section made of rectangles: yG = sum(A_i y_i) / sum(A_i),
zG the same, each rectangle's own centroid at its middle; measured from the
bottom-left corner of the box the section fits in. The member's axis (Y 0,
Z 320 for beam 1-2 of storey 1 of the framed example, along +X) runs
through it, so a corner (y, z) of the section is drawn at
(Y, Z) = (y - yG, 320 + z - zG).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modeleditor/test_input_mod3d.cpp",)


def baricentro(rettangoli):
    """rettangoli: (y0, z0, b, h)."""
    a = sum(b * h for _, _, b, h in rettangoli)
    yg = sum(b * h * (y0 + b / 2) for y0, _, b, h in rettangoli) / a
    zg = sum(b * h * (z0 + h / 2) for _, z0, b, h in rettangoli) / a
    return yg, zg


# Tee: web 30 wide, 60 high overall, flange 100 x 12 on top; the web in the
# middle of the flange (y 35..65).
tee = baricentro([(35, 0, 30, 48), (0, 48, 100, 12)])
# Angle 40 x 60: horizontal leg 40 x 8 at the bottom, vertical leg 10 wide
# at the back (y 0..10) above it.
angolare = baricentro([(0, 0, 40, 8), (0, 8, 10, 52)])
# I of flanges 20 x 4, web 6, 40 high.
doppio_t = baricentro([(0, 0, 20, 4), (7, 4, 6, 32), (0, 36, 20, 4)])

atteso("yG tee", tee[0], 50, 2e-3)
atteso("zG tee", tee[1], 37.636, 2e-3)
atteso("yG angolare", angolare[0], 10.714, 2e-3)
atteso("zG angolare", angolare[1], 22.571, 2e-3)
atteso("yG doppio T", doppio_t[0], 10, 2e-3)
atteso("zG doppio T", doppio_t[1], 20, 2e-3)

casi = [
    (tee, [(35, 0), (65, 0), (65, 48), (100, 48), (100, 60), (0, 60), (0, 48), (35, 48)]),
    (angolare, [(0, 0), (40, 0), (40, 8), (10, 8), (10, 60), (0, 60)]),
]
# The tee's eight corners, then the angle's six.
for (yg, zg), angoli in casi:
    for y, z in angoli:
        atteso("Y", y - yg, [-15, 15, 15, 50, 50, -50, -50, -15,
                             -10.714, 29.286, 29.286, -0.714, -0.714, -10.714], 2e-3)
        atteso("Z", 320 + z - zg, [282.364, 282.364, 330.364, 330.364, 342.364, 342.364, 330.364, 330.364,
                                   297.429, 297.429, 305.429, 305.429, 357.429, 357.429], 2e-3)
