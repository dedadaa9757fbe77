"""Stirrup rows of the frame example's column line 1, counted by hand as a
site builds them from its elevation, and against them what the bill listed
before by counting the shear record over the centre-to-centre length.

Three storeys of 320 cm, 50 x 50, 50 cm deep joints under 3 cm cover.
Each piece: the check's blocks over the clear height of 270 cm (foot 50 cm,
middle 170 cm at 14, head 50 cm at 9; the first storey's foot at 6, the
others at 9), then the ties through the joint over the node's depth less the
cover (47 cm) at the joint check's spacing, 9 cm: unconfined joints carry
ties at least as dense as the adjacent critical zones (NTC 2018
§7.4.6.2.3; EN 1998-1 5.4.3.3(1)). Rows of a zone of length L at spacing s
from its start: floor(L/s) + 1, and where the next zone starts at the zone's
end, the row at that level is the next zone's: ceil(L/s).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pilastrate_ancoraggi.cpp", "tests/checks/test_distinte_ferri.cpp")


def righe(L, s, seguita):
    return math.ceil(L / s - 1e-9) if seguita else math.floor(L / s + 1e-9) + 1


def pezzo(passo_piede):
    # Zones from the foot up; each is followed by the next, the joint last.
    zone = [(50, passo_piede), (170, 14), (50, 9), (47, 9)]
    return sum(righe(L, s, k + 1 < len(zone)) for k, (L, s) in enumerate(zone))


storeys = [pezzo(6), pezzo(9), pezzo(9)]
print("rows per storey:", storeys)
atteso("frame line 1: stirrup rows drawn and billed", sum(storeys), 96, 0)


# Before: per column, round((end - start) / s) over the record's blocks with
# the last one run to the member's 3200 mm, plus 2 (the two ends).
def prima(passo_piede):
    blocchi = [(90, 500), (140, 2200), (passo_piede * 10, 3200)]
    inizio, n = 0, 0
    for s, fine in blocchi:
        n += round((fine - inizio) / s)
        inizio = fine
    return n + 2


print("bill before, line 1:", prima(6) + 2 * prima(9), "rows (no joint ties, 50 cm of joint at the foot block's spacing)")

# The bill's fixture of one block at 100 mm on the example's storeys: the
# line draws 320 - 50 = 270 cm of clear height from the floor, no joint
# ties asked (no joint check run): floor(270 / 10) + 1 rows; before, the
# record over the 300 cm member length the fixture writes, 30 + 2.
atteso("one block at 10 cm over 270 cm", righe(270, 10, False), 28, 0)
print("before:", round(3000 / 100) + 2)
