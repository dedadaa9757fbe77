#!/usr/bin/env python3
"""Hand references of test_rinforzi_frp.cpp: the strengthened cross-section
of a beam with FRP and of a column with steel straps and angles, the table
of the longitudinal sheets, the table of the transverse strips and the
legend of the fibre material, worked from the strengthening record's values
alone.

Beam: 30 x 50 rectangle, span 800 between its end nodes; bottom sheets
20 cm wide, three zones of 2 layers 0.165 mm over 37.5 %, 25 % and 37.5 %
of the span; anchorage extension 5 cm at end I, none at end J (an end
anchorage counts from 3 cm); U wraps under the bottom in the end zones FTI
and FTF, 12.5 % of the span each, strips 10 cm wide at 25 cm, so
floor(zone / 25) + 1 strips; the pitch written in the table is the clear
layout (zone - width) / (n - 1) of the strips laid from end to end of the
zone. The section's outline 30 x 50, its chains 5 cm below and 5 cm to the
right of it; the U of thickness 1 cm round the three sides up to the top
(no leg depth); the bottom sheet 1 cm thick below the bottom face,
centred, 20 wide. The area of a face's sheets as the bending check adds it
(CNR-DT 200 R1/2013 §4.2.2: Af = n tf bf): 2 x 0.0165 x 20 = 0.66 cm².

Material legend: CFRP, Ef = 230 GPa, eps_fk = 15 per mille, so
f_fk = Ef eps_fk = 230 000 x 0.015 = 3450 MPa (CNR-DT 200 R1/2013 §2.5).

Column: 40 x 40 square, 300 high; steel straps 5 mm thick in a head and a
foot zone of 20 % (60 cm), 4 straps 5 wide: pitch (60 - 5) / 3; corner
angles with 5 cm legs. The full wrap lies over the outline moved out by the
steel's thickness t = 0.5 cm: the ring from 0.5 to 1.0 outside the faces;
the angle at the bottom-left corner wraps it from outside, legs 5, t thick.

Cell widths: a text of n characters at height 10 is 10 n wide; a row is 20
high.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = "tests/drawings/test_rinforzi_frp.cpp"


# Beam: table rows from the record.
L = 800.0
estensioni = [37.5, 25.0, 37.5]
lunghezze = [L * p / 100 for p in estensioni]
for v in lunghezze:
    atteso("trave.lungh", v, [300, 200, 300], 1e-9)
atteso("trave.catena", sum(lunghezze), 800, 1e-9)
anc_i, anc_j = 5.0, 0.0
anc = [anc_i >= 3, False, anc_j >= 3]
atteso("trave.anc.I", 1 if anc[0] else 0, 1)
Af = 2 * 0.165 / 10 * 20
atteso("trave.Af", Af, 0.66, 1e-9)
zona = L * 12.5 / 100
atteso("trave.zona", zona, 100, 1e-9)
n = math.floor(zona / 25) + 1
atteso("trave.strisce", n, 5)
passo = (zona - 10) / (n - 1)
atteso("trave.passo", passo, 22.5, 1e-9)

# Beam section at the origin: U under the bottom, bottom sheet.
U = [(0, 50), (0, 0), (30, 0), (30, 50), (31, 50), (31, -1), (-1, -1), (-1, 50), (0, 50)]
for v in [p[0] for p in U]:
    atteso("trave.U.x", v, [0, 0, 30, 30, 31, 31, -1, -1, 0])
for v in [p[1] for p in U]:
    atteso("trave.U.y", v, [50, 0, 0, 50, 50, -1, -1, 50, 50])
c = 15.0
lamina = [(c - 10, 0), (c + 10, 0), (c + 10, -1), (c - 10, -1)]
for v in [p[0] for p in lamina]:
    atteso("trave.lamina.x", v, [5, 25, 25, 5])
# Extent of outline and chains: x 0 to 35 (chain on the right at 30 + 5), y -5 to 50.
for v in [0, -5, 30 + 5, 50]:
    atteso("sez.ingombro", v, [0, -5, 35, 50])

# Legend.
Ef, eps = 230.0, 15.0
ffk = Ef * 1000 * eps / 1000
atteso("legenda.ffk", ffk, 3450, 1e-9)

# Longitudinal table: columns at height 10.
h = 10
larg = [3 * h, len("Larg.[cm]") * h, len("Lung.[cm]") * h, len("n.str.") * h, len("sp.str.[mm]") * h,
        len("Ancoraggi") * h]
for v in larg:
    atteso("tab.larghezze", v, [30, 90, 90, 60, 110, 90])
atteso("tab.totale", sum(larg), 470)
# Title, header, three rows: 5 rows of 2h.
atteso("tab.altezza", 5 * 2 * h, 100)

# Column.
t = 5 / 10
anello = [(-t, -t), (40 + t, -t), (40 + t, 40 + t), (-t, 40 + t), (-t, -t),
          (-2 * t, -2 * t), (40 + 2 * t, -2 * t), (40 + 2 * t, 40 + 2 * t), (-2 * t, 40 + 2 * t), (-2 * t, -2 * t)]
for v in [p[0] for p in anello]:
    atteso("pil.anello.x", v, [-0.5, 40.5, 40.5, -0.5, -0.5, -1, 41, 41, -1, -1])
b = 5
angolo = [(0, 0), (b, 0), (b, -t), (-t, -t), (-t, b), (0, b), (0, 0)]
for v in [p[0] for p in angolo]:
    atteso("pil.angolo.x", v, [0, 5, 5, -0.5, -0.5, 0, 0])
for v in [p[1] for p in angolo]:
    atteso("pil.angolo.y", v, [0, 0, -0.5, -0.5, 5, 5, 0])
zona_p = 300 * 20 / 100
atteso("pil.passo", round((zona_p - 5) / 3, 1), 18.3, 1e-9)

# The beam's sheet (FoglioFrpTrave). Elevation: top face y = 0, bottom face
# y = -H = -50, x from 0 to L = 800. Each view's extent holds its
# elevation and axes (from H below the bottom face to 2H above it, so
# -100 to 50); view B is drawn with its top 100 below A's lowest point:
# dy_B = -(top_B - bottom_A + 100).
H, L = 50.0, 800.0
ext_min, ext_max = -50 - H, -50 + 2 * H
atteso("foglio.min", ext_min, -100)
atteso("foglio.max", ext_max, 50)
atteso("foglio.yB", -(ext_max - ext_min + 100), -250)
# Bottom sheets: zone 1 keeps end I and ends p L from it, zone 2 is
# centred, zone 3 keeps end J.
p = [37.5, 25, 37.5]
z1 = (0, p[0] / 100 * L)
z2 = ((1 - p[1] / 100) * L / 2, L - (1 - p[1] / 100) * L / 2)
z3 = ((1 - p[2] / 100) * L, L)
for v in (z1[0], z2[0], z3[0]):
    atteso("foglio.lamine.da", v, [0, 300, 500])
for v in (z1[1], z2[1], z3[1]):
    atteso("foglio.lamine.a", v, [300, 500, 800])
atteso("foglio.catena", sum(b - a for a, b in (z1, z2, z3)), 800)
# The zone-2 sheet's start dimensioned from end I: (L - 200)/2.
atteso("foglio.inizio zona 2", (L - (z2[1] - z2[0])) / 2, 300)
# Cut of zone 1 at the middle of its sheet across the depth, 3 beyond both faces.
atteso("foglio.taglio.x", (z1[0] + z1[1]) / 2, 150)
atteso("foglio.taglio.lunghezza", H + 2 * 3, 56)
# End zones: 12.5 % of 800 = 100, five strips 10 wide from end to end of
# the zone: left edges at (100 - 10)/4 = 22.5 apart; zone J from 700.
zona = 0.125 * L
atteso("foglio.zona", zona, 100)
for i in range(5):
    atteso("foglio.strisce.x", i * (zona - 10) / 4, [0, 22.5, 45, 67.5, 90])
atteso("foglio.zona J", L - zona, 700)

# The column's sheet (FoglioFrpPilastro): 300 high, the 30 x 50 beam on its
# right at the head stops the right face 50 lower, so the faces share 250.
Hs = 300 - 50
atteso("pilastro.altezza comune", Hs, 250)
zona = 0.20 * Hs
atteso("pilastro.zona", zona, 50)
# Four straps 5 wide laid from end to end of each zone: lower edges 15 apart.
passo = (zona - 5) / 3
for i in range(4):
    atteso("pilastro.strisce piede", i * passo, [0, 15, 30, 45])
for i in range(4):
    atteso("pilastro.strisce testa", Hs - zona + i * passo, [200, 215, 230, 245])
