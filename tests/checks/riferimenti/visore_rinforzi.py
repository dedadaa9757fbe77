"""Outlines of jacketed and enlarged rectangular sections, as the check
viewer draws strengthened members: the existing rectangle b x h (lower-left
corner at the origin) united with the added concrete's rectangle.

Each case: (kind, b, h, R1..R4) -> the added rectangle, then the union's
area by inclusion-exclusion, its bounding box and its corner count (by
hand, from the shape the union makes).

Kinds (R in cm, as the strengthened checks read them):
  15 column jacket: R1 each side across b, R2 each side across h
     (Circolare 2019 C8.7.4.2.1, the jacketed section b + 2 R1 by h + 2 R2);
  16 beam strengthened below and at the sides up to the slab: R1 right,
     R2 left, R3 below, R4 the slab's depth from the top;
  17 beam enlarged all round: R1 right, R2 left, R3 above, R4 below;
  18 jacket R1 wide about the axis, R2 above, R3 below;
  19 rib R1 wide and R2 deep under a flat beam.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_visore_rinforzi.cpp",)



def aggiunta(tipo, b, h, R):
    R1, R2, R3, R4 = R
    if tipo == 15:
        return (-R1, -R2, b + R1, h + R2)
    if tipo == 16:
        return (-R2, -R3, b + R1, h - min(R4, h))
    if tipo == 17:
        return (-R2, -R4, b + R1, h + R3)
    if tipo == 18:
        w = R1 if R1 > 0 else b
        return (b / 2 - w / 2, -R3, b / 2 + w / 2, h + R2)
    if tipo == 19:
        return (b / 2 - R1 / 2, -R2, b / 2 + R1 / 2, 0)
    raise ValueError(tipo)


def unione(tipo, b, h, R):
    x0, y0, x1, y1 = aggiunta(tipo, b, h, R)
    aj = (x1 - x0) * (y1 - y0)
    ix = max(0.0, min(b, x1) - max(0.0, x0))
    iy = max(0.0, min(h, y1) - max(0.0, y0))
    area = b * h + aj - ix * iy
    box = (min(0, x0), min(0, y0), max(b, x1), max(h, y1))
    return area, box


CASI = [
    # kind, b, h, R, corners (by hand)
    (15, 30, 30, (10, 10, 0, 0), 4),    # 30x30 jacketed 10 cm all round: 50 x 50
    (16, 30, 60, (5, 5, 10, 20), 8),    # an inverted T: wide below the slab
    (17, 30, 50, (5, 5, 4, 6), 4),
    (18, 30, 50, (20, 5, 5, 0), 12),    # narrower than the beam: a cross
    (19, 80, 24, (30, 20, 0, 0), 8),    # a T: the flat beam over its rib
]

if __name__ == "__main__":
    for tipo, b, h, R, angoli in CASI:
        area, box = unione(tipo, b, h, R)
        print(f"kind {tipo}: {b}x{h} R={R}: area {area:g} cm2, box {box}, corners {angoli}")
        atteso("area", area, [2500, 2600, 2400, 1700, 2520], 0.0026)
        atteso("box[1]", (box)[1], [None, None, None, None, -20], 2e-05)
        atteso("box[2]", (box)[2], [40, 35, 35, 30, 80], 8e-05)
        atteso("box[3]", (box)[3], [40, 60, 54, 55, 24], 6e-05)
