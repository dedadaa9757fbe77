#!/usr/bin/env python3
"""Hand figures of the 3D editor's point input and member frame
(test_punti_mod3d.cpp).

Framed example: bays 500 (x) by 450 (y) cm, storeys of 320 cm, fixed lines
1 2 3 / 4 5 6 / 7 8 9 row by row; per storey 9 columns then 12 beams, the
foundation storey 12 beams and 9 nodes: 75 members. Global numbers run
storey by storey: beam 1-2 of storey 1 (its 10th member) is 12 + 10, its
end nodes 9 + 1 and 9 + 2.

Members from points: consecutive points joined, the bay diagonal
sqrt(500^2 + 450^2). Cantilever: the free end on the line from the direction
node through the root, L beyond the root (30 degrees in plan from the head
of column 5 at (500, 450, 960)).

Split with a longest part s: the fewest parts n with L / n <= s, n = ceil(L/s).

Bracing of the bay between beam 1-2 of storeys 1 and 2 (x 0..500, z 320..640
at y 0): diagonals (0,0,320)-(500,0,640) and (500,0,320)-(0,0,640) meet at
the bay's centre; with the central node each diagonal is two halves, the
second one hinged in bending (release bits of rotations about the section's
two axes, degrees 4 and 5: 2^4 + 2^5).

Property copy by window: the source is a beam; of storey 1's 9 columns and
12 beams caught, the beams other than the source take the copy.

Distance: 3D distance, plan distance and the differences of the two nodes'
coordinates, one decimal.

Load from an area (one-way panel between two parallel beams, as the slab's
load goes to its supports by tributary width): each beam carries q s / 2 per
metre for each load row.
"""
import math
import os as _os
import sys as _sys

import numpy as np

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modeleditor/test_punti_mod3d.cpp", "tests/modeleditor/ui/test_frame_aste.cpp")

bx, by, h = 500.0, 450.0, 320.0
aste = 12 + 3 * (9 + 12)
atteso("aste esempio", aste, 75)
atteso("aste dopo due diagonali", aste + 2, 77)
atteso("diagonale", math.hypot(bx, by), 672.681, 5e-4)

# Cantilever from the head of column 5.
testa = np.array([bx, by, 3 * h])
u = np.array([math.cos(math.radians(30)), math.sin(math.radians(30)), 0.0])
fine = testa + 150.0 * u
atteso("mensola x", fine[0], 629.904, 5e-4)
atteso("mensola y", fine[1], 525, 5e-4)
atteso("mensola z", fine[2], 960)
atteso("radice x", testa[0], 500)
atteso("radice y", testa[1], 450)
tipizzata = np.array([600.0, 450.0, 960.0])
atteso("mensola per coordinate", np.linalg.norm(tipizzata - testa), 100, 1e-9)
fine200 = testa + 200.0 * u
atteso("mensola 200 x", fine200[0], 673.205, 5e-4)
atteso("mensola 200 y", fine200[1], 550, 5e-4)

# Caption of beam 1-2 of storey 1.
atteso("asta globale", 12 + 10, 22)
atteso("nodo iniziale globale", 9 + 1, 10)
atteso("nodo finale globale", 9 + 2, 11)

# Parts of a 500 cm beam.
atteso("tratti con passo 120", math.ceil(500 / 120), 5)
atteso("tratti con passo 100", math.ceil(500 / 100), 5)
atteso("tratti con passo 499", math.ceil(500 / 499), 2)
atteso("aste dopo 5 tratti", aste + 4, 79)
atteso("tratto", 500 / 5, 100)

# Bracing.
a1, a2 = np.array([0.0, 0.0, h]), np.array([bx, 0.0, h])
b1, b2 = np.array([0.0, 0.0, 2 * h]), np.array([bx, 0.0, 2 * h])
# diagonals a1-b2 and a2-b1: a1 + s (b2 - a1) = a2 + t (b1 - a2)
M = np.column_stack([b2 - a1, -(b1 - a2)])
st, *_ = np.linalg.lstsq(M, a2 - a1, rcond=None)
c = a1 + st[0] * (b2 - a1)
atteso("centro x", c[0], 250, 1e-9)
atteso("centro z", c[2], 480, 1e-9)
atteso("mezza diagonale", np.linalg.norm(c - a1), 296.816, 5e-4)
atteso("diagonale intera", np.linalg.norm(b2 - a1), 593.633, 5e-4)
atteso("aste con il controvento", aste + 4, 79)
atteso("cerniera flessionale", 2 ** 4 + 2 ** 5, 48)
# The bay's fourth side, beam 1-4 of storey 2, lies off the bay's plane.
atteso("volume del tetraedro", abs(np.linalg.det(np.array([a2 - a1, b1 - a1, np.array([0.0, by, 2 * h]) - a1]))) > 0, 1)

# Property copy by window.
atteso("travi copiate", 12 - 1, 11)

# Distance.
p, q = np.array([0.0, 0.0, 0.0]), np.array([300.0, 400.0, 120.0])
atteso("distanza", round(np.linalg.norm(q - p), 1), 514.2, 1e-9)
atteso("distanza xy", round(math.hypot(*(q - p)[:2]), 1), 500.0)
atteso("dx", q[0] - p[0], 300.0)
atteso("dy", q[1] - p[1], 400.0)
atteso("dz", q[2] - p[2], 120.0)
r = np.array([150.0, 200.0, 120.0])  # on the beam from (0,0,120) to (300,400,120)
atteso("distanza dal nodo sulla trave", round(np.linalg.norm(r - p), 1), 277.3, 1e-9)
atteso("distanza xy dal nodo sulla trave", round(math.hypot(*(r - p)[:2]), 1), 250.0)
atteso("dx sulla trave", r[0], 150.0)
atteso("dy sulla trave", r[1], 200.0)

# Load from an area: a 4 x 5 m panel between its two 5 m beams.
luce = 4.0
atteso("permanente per trave", 200.0 * luce / 2, 400)
atteso("variabile per trave", 150.0 * luce / 2, 300)
# The window: 200 daN/m² between beams 1-2 and 4-5 of the framed example's
# storey 1, 450 cm apart.
atteso("carico da area nella finestra", 200.0 * 4.5 / 2, 450)
atteso("variabile da area nella finestra", 150.0 * 4.5 / 2, 337.5)
# Along the area's local z: the sloping panel between beam 1-2 of storey 1
# (y 0, z 320) and beam 4-5 of storey 2 (y 450, z 640) spans w = (0, 450, 320);
# each beam takes q |w| / 2 along the panel's normal n = x x w / |x w|, the
# load pointing down it (a user condition's pressure, 200 daN/m²: the
# permanent and variable actions are weights and stay on global Z, NTC 2018
# §3.1.3 and §3.1.4 loads per unit area acting vertically). The variable row
# goes down global Z on the same span.
w = np.array([0.0, by, h])
lw = np.linalg.norm(w)
qa = 200.0 * lw / 100.0 / 2.0
n = np.cross([1.0, 0.0, 0.0], w) / lw
n = n if n[2] > 0 else -n
carico = -qa * n
atteso("z locale x", carico[0], 0, 1e-9)
atteso("z locale y", carico[1], 320, 1e-6)
atteso("z locale z", carico[2], -450, 1e-6)
atteso("variabile sulla falda", -150.0 * lw / 100.0 / 2.0, -414.133, 5e-4)
atteso("luce della campata", by, 450)
# Control node picked from the frame's list: storey 1's node 5 follows the
# 9 nodes of the foundation storey (list index from 0).
atteso("voce della lista dei nodi", 9 + 5 - 1, 13)

# Internal releases of beam 1-2 of storey 1 (30 x 50, C25/30, 500 cm, no
# rigid end lengths) in the member frame: a degree of fixity c is the
# spring c/(1 - c) kref in series with the member, kref its end stiffness
# held at the far end (slope-deflection: a beam pinned at the far end turns
# by M L/(3 EI)), 3 EI/L; the model keeps daN*m/rad (the solver's daN*cm/rad
# / 100). Ecm = 22000 (fcm/10)^0.3 MPa (NTC 2018 §11.2.10.3), to the MPa.
# c = 0.5 is the spring kref itself; back, K/(K + kref) = 0.5. A spring of
# 200 kref is the degree 200/201 = 0.995: 1.00 at two decimals, perfect.
E_cls = round(22000.0 * (33.0 / 10.0) ** 0.3) * 10.0
L_t = 500.0
atteso("kref Rot Y della trave 1-2", 3 * E_cls * (30.0 * 50.0 ** 3 / 12) / L_t / 100, 5901750, 1e-6)
atteso("kref Rot Z della trave 1-2", 3 * E_cls * (50.0 * 30.0 ** 3 / 12) / L_t / 100, 2124630, 1e-6)
atteso("200 kref in grado", round(200.0 / 201.0, 2), 1.0)
