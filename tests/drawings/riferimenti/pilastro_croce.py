#!/usr/bin/env python3
"""Hand reference of PilastroCroce.TavoleEComputiSullaCroce
(tests/drawings/test_pilastro_croce.cpp): a cross column drawn, scheduled and
billed on the cross, not on its box.

The section (cm, from the lower-left corner of its 70 x 70 box): the upright
arm 30 wide over the whole 70 cm height (x 20..50), the cross arm 30 high over
the whole 70 cm width (y 20..50). Section type: D1 = 30 (upright width),
D2 = D3 = 20 (the cross arm's reach left and right of the upright), H1 = H3 =
20 (the upright's reach above and below the cross arm), H2 = 30.

Cover 3 cm to the ties, ties 8 mm, bars 14 mm: the bar axes at
z = 3 + 0.8 + 0.7 = 4.5 cm from every face.

The ties: each arm carries the shear of one direction over the whole depth of
the section and has a closed tie of its own, its corners on the bars at the
arm's corners (a corner must hold a bar: EN 1992-1-1 9.5.3, NTC 2018
7.4.6.2.2); the two ties overlap in the core, as two rectangles. The tie's
centre line at the cover plus half a tie from the faces; its developed
length is the centre line's perimeter and two 135 degree hooks of 10
diameters (NTC 2018 4.1.6.1.2 and 7.4.6.2.2; EN 1992-1-1 8.5, Fig. 8.5: 10 phi
or 70 mm, here 80 mm), whole cm.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pilastro_croce.cpp",)

COP, FIW, FIL = 3.0, 0.8, 1.4  # cm
Z = COP + FIW + FIL / 2

croce = [(20, 0), (50, 0), (50, 20), (70, 20), (70, 50), (50, 50),
         (50, 70), (20, 70), (20, 50), (0, 50), (0, 20), (20, 20)]


def area(p):
    return abs(sum(p[i][0] * p[(i + 1) % len(p)][1] - p[(i + 1) % len(p)][0] * p[i][1]
                   for i in range(len(p)))) / 2


def perimetro(p):
    return sum(abs(p[(i + 1) % len(p)][0] - p[i][0]) + abs(p[(i + 1) % len(p)][1] - p[i][1])
               for i in range(len(p)))


A = atteso("area della croce [cm2]", area(croce), 3300, 1e-9)
atteso("area del riquadro [cm2]", 70 * 70, 4900, 0)
P = perimetro(croce)
print(f"croce: A = {A} cm2 (riquadro 4900), perimetro {P} cm (riquadro 280)")
# The bill per metre of height: volume and form.
atteso("volume per metro [m3/m]", A / 1e4, 0.33, 1e-12)
atteso("casseri per metro [m2/m]", P / 100, 2.80, 1e-12)
# The formwork plan draws the cross: its area over its box's, whatever the
# plan's scale.
print("area / riquadro =", A / 4900)


def staffa(b, h):
    """Centre-line sides (cm) and developed length (whole cm) of the closed
    tie of an arm b x h."""
    a = b - 2 * COP - FIW
    c = h - 2 * COP - FIW
    return a, c, round(2 * (a + c) + 2 * 10 * FIW)


for nome, (b, h) in {"montante": (30, 70), "traverso": (70, 30)}.items():
    a, c, lt = staffa(b, h)
    # Centre lines in mm as the schedule lists them.
    atteso("lato corto [mm]", a * 10 if a < c else c * 10, 232, 1e-9)
    atteso("lato lungo [mm]", c * 10 if a < c else a * 10, 632, 1e-9)
    atteso("Lt [cm]", lt, 189, 0)
    # The card lists a tie by its centre-line sides, as its length.
    atteso("lato lungo sulla scheda [cm]", max(a, c), 63.2, 1e-9)
    print(f"staffa del {nome}: {a:.1f} x {c:.1f} cm, Lt = {lt} cm")
# The one hoop round the box the cross would have had: outside the concrete
# beside every arm, 632 x 632 mm, 269 cm.
_, _, lbox = staffa(70, 70)
print("staffa sul riquadro: Lt =", lbox, "cm")

# The ties' corners (mm about the box's middle) on the bar axes, for 14 mm
# corner bars: the upright x +-(15 - z), y +-(35 - z).
print("vertici staffa del montante:", (15 - Z) * 10, (35 - Z) * 10)

# The bars: one at every corner of the polygon of the bar axes (the cross
# inset by z), 12; its sides are 30 - 2 z = 21 cm across the arms' ends and
# 20 cm along the arms, all within the 25 cm the code lets stand between held
# bars (NTC 2018 7.4.6.2.2), so no bar between them is asked by the spacing.
atteso("barre agli spigoli", len(croce), 12, 0)
print("lati del poligono degli assi:", 30 - 2 * Z, "e", 20.0, "cm")
# The design of the example's cross asks for strength one more bar of 14 on
# each side of that polygon (16 when its end sections read their
# response-curve moments as the larger of the two nearest stations; on the
# line between them the 14 suffice) (its record: 12 corner bars, one bar per side of
# either direction): 12 + 12 = 24 bars, on the sheet, the card and the check.
atteso("barre della sezione", len(croce) + len(croce) * 1, 24, 0)

# The card's dimensions: the box below and on the right (70, 70), the chain
# above D2 | D1 | D3 = 20 | 30 | 20, on the left H1 | H2 | H3 = 20 | 30 | 20.
quote = sorted([70, 70, 20, 30, 20, 20, 30, 20])
print("quote:", quote)
