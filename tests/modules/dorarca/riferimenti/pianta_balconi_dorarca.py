# The plan of a storey for the DORAR.CA deck tables, by hand: the outer
# outline of the storey's beams, walls and panel sides (shoelace rule on the
# outline, cm²; the tables in m²), the outline with a balcony along its
# edge taken in, a plate's net area less a hole, and a balcony's load row
# (kN/m² = daN/m² / 100), its category C with the combination factors of
# NTC 2018 Tab. 2.5.I (C: psi0 0.7, psi1 0.7, psi2 0.6; balconies are in
# category C of Tab. 3.1.II).
#
# Fixture (test_dorarca_carichi.cpp, CreaModelloBalcone): lines 1 (0,0),
# 2 (600,0), 3 (600,400), 4 (0,400), 5 (900,0), 6 (900,400); storey 1 has
# beams 1-2-3-4, a wall under 3-4, slab A (1 2 3 4) and plate B (2 5 6 3)
# standing out of the beams; a balcony on line 3-4, 150 cm deep towards +y,
# G1 400, G2 150, Q 400 daN/m². Plate B's category is C with psi 0.7, 0.7,
# 0.6 too: the two actions are one. Slab A's snow: its own snow condition
# of +30 daN/m² (its size).
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/dorarca/test_dorarca_carichi.cpp",)


def area(p):
    s = 0.0
    for i in range(len(p)):
        x1, y1 = p[i]
        x2, y2 = p[(i + 1) % len(p)]
        s += x1 * y2 - x2 * y1
    return abs(s) / 2


def r2(v):
    return float(f"{v:.2f}")


pianta = area([(0, 0), (600, 0), (900, 0), (900, 400), (600, 400), (0, 400)])
balcone = area([(600, 400), (0, 400), (0, 550), (600, 550)])
print("pianta %.0f cm2, con il balcone %.0f cm2" % (pianta, pianta + balcone))
atteso("pianta del piano [cm2]", pianta, 360000, 1.0)
atteso("pianta con il balcone [cm2]", pianta + balcone, 450000, 1.0)
atteso("AI A [m2]", r2(area([(0, 0), (600, 0), (600, 400), (0, 400)]) / 1e4), 24.00)
atteso("AI B [m2]", r2(area([(600, 0), (900, 0), (900, 400), (600, 400)]) / 1e4), 12.00)
atteso("AI balcone [m2]", r2(balcone / 1e4), 9.00)
atteso("G1K balcone", r2(400 / 100), 4.00)
atteso("G2SK balcone", r2(150 / 100), 1.50)
atteso("Qk balcone", r2(400 / 100), 4.00)

# net areas: the 600 x 400 rectangle less a 100 x 100 hole; a hole over
# all of it; no hole, with a triangle of 100 x 100 / 2 beside it
r = area([(0, 0), (600, 0), (600, 400), (0, 400)])
atteso("rettangolo meno foro [cm2]", r - area([(100, 100), (200, 100), (200, 200), (100, 200)]), 230000, 0.01)
atteso("foro su tutto [cm2]", 0.0, 0, 0.01)
atteso("due poligoni [cm2]", r + area([(700, 0), (800, 0), (800, 100)]), 245000, 0.01)

# snow of slab A once the carrying element's snow is gone: |+30|
atteso("neve di A [daN/m2]", abs(30.0), 30, 1e-4)
