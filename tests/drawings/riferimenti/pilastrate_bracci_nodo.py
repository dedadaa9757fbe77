"""The legs a joint's check designed, laid by the column line at every row
of the joint's ties, and a foot joint drawn where no concrete column stands
below. Reference for Pilastrate.BracciDelNodoProgettatiInDisegnoEInDistinta
of test_pilastrate.cpp.

The joint's ties carry Ash fywd >= (1 - 0.8 nud) gRd (As1 + As2) fyd (NTC
2018 §7.4.4.3.1 (7.4.11), (7.4.12)); the check sets the legs of each
direction that Ash asks, up to a leg at every bar of the faces it joins. A
row as drawn: the perimeter hoop (2 legs each way) and the code's
cross-ties of the critical zones the joint joins (NTC 2018 §7.4.6.2.3, EN
1998-1 5.4.3.3(1)). Under the Eurocodes the program lays no cross-tie of
the code's spacing on this fixture (its detailing data ask none), so a row
is the hoop alone; under NTC 2018 class B every bar is held within 20 cm
(§7.4.6.2.2), which the code's ties give: no tie more.

Fixture: 40 x 30, cover 3, hoop 8 mm, head section of storey 1: 4 Ø16 at
the corners, 2 Ø14 on each face across x, 1 Ø14 on each side face; storey
2: 1 Ø14 on each face. Bar axes: corners 3 + 0.8 + 0.8 = 4.6 from the
faces, Ø14 3 + 0.8 + 0.7 = 4.5.
Joint: 50 cm node, ties 10 mm at 8 cm over 47 cm: floor(47/8) + 1 = 6 rows.
Tie length: the leg, a 135 degree bend round the 16 mm bar on its centre
line and max(10 phi, 50 mm) at each end, whole cm.
Foot joint: as many whole spacings as the node's depth less the cover
holds, below the piece's foot.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pilastrate.cpp", "tests/drawings/distinte/test_distinte.cpp",
            "tests/drawings/test_pilastrate_ancoraggi.cpp")

B, H = 40.0, 30.0
ca, cf = 3 + 0.8 + 0.8, 3 + 0.8 + 0.7


# Legs parallel to x end on the side faces: 1 Ø14 each side, at mid-depth.
liberi_x = 1
# Legs parallel to y end on the faces across x: 2 Ø14 each (storey 2: 1).
liberi_y = {0: 2, 1: 1}


def aggiunte(chieste, date, libere):
    return max(0, min(chieste - date, libere))


for pezzo, bx, by, lx, ly in [(0, 3, 4, 1, 2), (0, 2, 2, 0, 0), (0, 3, 6, 1, 2), (1, 3, 3, 1, 1), (0, 0, 0, 0, 0)]:
    assert aggiunte(bx, 2, liberi_x) == lx, (pezzo, bx)
    assert aggiunte(by, 2, liberi_y[pezzo]) == ly, (pezzo, by)
atteso("ties added across the 40 (3 legs asked)", aggiunte(3, 2, liberi_x), 1, 0)
atteso("ties added across the 30 (4 legs asked)", aggiunte(4, 2, liberi_y[0]), 2, 0)
atteso("ties added across the 30 (6 asked, 2 bars free)", aggiunte(6, 2, liberi_y[0]), 2, 0)

atteso("leg across the 40 (cm)", B - 2 * cf, 31, 1e-9)
atteso("leg across the 30 (cm)", H - 2 * cf, 21, 1e-9)


def legatura(gamba_mm, fi_tie, fi_bar=16):
    uncino = 0.75 * math.pi * (fi_bar + fi_tie) / 2 + max(10 * fi_tie, 50)
    return round((gamba_mm + 2 * uncino) / 10)


righe = math.floor(47 / 8 + 1e-9) + 1
atteso("joint rows", righe, 6, 0)
atteso("tie across the 40, 10 mm (cm)", legatura(310, 10), 57, 0)
atteso("tie across the 30, 10 mm (cm)", legatura(210, 10), 47, 0)
atteso("ties of 57 cm billed", righe * 1, 6, 0)
atteso("ties of 47 cm billed", righe * 2, 12, 0)

giu = math.floor((80 - 3) / 8 + 1e-9) * 8
atteso("foot joint zone (cm)", giu, 72, 0)
atteso("foot joint rows", math.ceil(giu / 8 - 1e-9), 9, 0)

# The frame example (DistintaFerri.LegatureDeiPilastriComeLeLineeELeSchede
# of test_distinte.cpp): 27 joints over the 9 column lines of 50 x 50, line
# by line from the foot, the cross-ties each row adds beyond the hoops to
# give the legs their check designed (as the program lays them), and the
# rows of the joint's ties. The joints' checks read the column ends'
# response-curve moments on the line between stations: lines 1, 3, 7, 9
# need no tie beyond the hoops, nor line 5's first joint (before, 18
# joints, 218 ties: lines 1, 3, 7, 9 one a row at their first joint, the
# second joints of lines 2, 4, 6, 8 eight rows).
nodi = [  # (ties added a row, rows)
    (0, 6), (0, 6), (0, 6),
    (2, 8), (2, 6), (1, 6),
    (0, 6), (0, 6), (0, 6),
    (2, 8), (2, 6), (1, 6),
    (0, 8), (3, 6), (2, 6),
    (2, 8), (2, 6), (1, 6),
    (0, 6), (0, 6), (0, 6),
    (2, 8), (2, 6), (1, 6),
    (0, 6), (0, 6), (0, 6),
]
atteso("joints adding ties", sum(1 for n in nodi if n[0] > 0), 14, 0)
atteso("ties the joints add to the frame example's schedule", sum(n[0] * n[1] for n in nodi), 166, 0)
# The schedule's column cross-ties, piece by piece from the foot as the
# column cards give them (the critical zones', the joints' rows' and the
# joints' own above): lines 1, 3, 7, 9 126 + 108 + 108, lines 2, 4, 6, 8
# 96 + 120 + 114, line 5 0 + 126 + 120; less the joints' own, 2768 (1848 +
# 980 = 2828 before).
totale = 4 * (126 + 108 + 108) + 4 * (96 + 120 + 114) + (0 + 126 + 120)
atteso("column cross-ties of the schedule", totale, 2934, 0)
print("zones and joints' rows:", totale - 166)
