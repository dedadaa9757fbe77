"""Ties through the joints of a column line: those of a joint its beams
confine on its four sides, and the cross-ties of every joint row.

EN 1998-1 5.4.3.3(1): the horizontal confinement reinforcement in a
beam-column joint is not less than in the columns' critical regions;
5.4.3.3(2): where beams frame into all four sides (each at least 3/4 of the
column's side) its spacing may be doubled, but not above 150 mm. The
Eurocode check of the program leaves a confined joint out in the lower
ductility class (in the high one it checks every joint and the line lays
the ties it designed), so the line lays these: twice the closer spacing of the two critical zones the joint joins
(the head block of the piece below, the foot block of the piece above), at
most 150 mm, of the thicker of their ties. NTC 2018 checks confined joints
too (its check's ties are drawn, as for any checked joint); NTC 2008
§7.4.6.2.3 lets a confined joint go without (its check does not run there).

The drawing's fixture: three storeys of 300 cm, 40 x 30, cover 3, nodes 50
deep; the joint zone runs over the node's depth less the cover, 47 cm, its
rows floor(L/s) + 1 (the line's last zone).

Cross-ties: a joint is confined as the critical zones it joins (NTC 2018
§7.4.6.2.3, EN 1998-1 5.4.3.3(1)), so each joint row holds, besides the
hoops of the column's shear record, the cross-ties of the head section the
critical zones hold (LegatureZoneCritichePilastro), of the joint's
diameter: a 135 degree bend round the 16 mm corner bar on its centre line
and a 10-diameter extension at each end (LunghezzaLegatura).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pilastrate.cpp",)


def passo_nodo(s_sotto, s_sopra):
    s = min(x for x in (s_sotto, s_sopra) if x)
    return min(150, 2 * s)


def righe(L, s):
    return math.floor(L / s + 1e-9) + 1


# Node 1: the head block of storey 1 at 70 mm, the foot block of storey 2
# at 60 mm (its ties 10 mm): 2 x 60 = 120 mm of 10 mm.
# Node 2: storey 2's head at 90, storey 3's foot at 100: 180, capped 150.
# Node 3, the top of the line: storey 3's head at 80: 160, capped 150, 8 mm.
for a, b in [(70, 60), (90, 100), (80, None)]:
    atteso("joint tie spacing (mm)", passo_nodo(a, b), [120, 150, 150], 0)
# Storey 3 not bound by the detailing: node 2 from storey 2 alone.
atteso("node 2, storey 3 not bound (mm)", passo_nodo(90, None), 150, 0)
# Rows over 47 cm at 12 and 15 cm.
atteso("joint rows at 12 cm", righe(47, 12), 4, 0)
atteso("joint rows at 15 cm", righe(47, 15), 4, 0)


def legatura(gamba_mm, fi_tie, fi_bar=16):
    uncino = 0.75 * math.pi * (fi_bar + fi_tie) / 2 + max(10 * fi_tie, 50)
    return round((gamba_mm + 2 * uncino) / 10)


# The legs across the 30 and the 40 (pilastrate.py): 210 and 310 mm.
atteso("10 mm tie across the 30 (cm)", legatura(210, 10), 47, 0)
atteso("10 mm tie across the 40 (cm)", legatura(310, 10), 57, 0)
# Storey 1's head (10 bars) holds 2 short and 1 long ties: over the 4 joint
# rows 8 and 4 of 10 mm.
atteso("storey 1 joint ties across the 30", 4 * 2, 8, 0)
atteso("storey 1 joint ties across the 40", 4 * 1, 4, 0)

# The drawing's own joints (pilastrate.py's line): 10 mm at 8 cm over 47 cm
# in nodes 1 and 2, 6 rows each (the line's last zone of each piece);
# storey 1's head holds 2 short + 1 long ties, storey 2's 1 + 1.
r = righe(47, 8)
atteso("joint rows at 8 cm", r, 6, 0)
atteso("storey 1 joint ties across the 30", r * 2, 12, 0)
atteso("storey 1 joint ties across the 40", r * 1, 6, 0)
atteso("storey 2 joint ties across the 30 and the 40", r * 1, 6, 0)
