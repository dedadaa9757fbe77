#!/usr/bin/env python3
"""Hand figures of the floor report of a strip whose end cantilevers carry
loads of their own (tests/modules/pendrel/test_pdl_relazione.cpp,
CarichiPropriDegliSbalzi). Units daN, m; the report prints line loads in
daN/m, tip forces in daN and tip couples in daN m.

Timber strip 0.5 m wide: joists' self-weight G1 30 daN/m2, G2 100 daN/m2,
service load 200 daN/m2 on the span and 400 daN/m2 on the cantilevers, the
load equivalent to the vertical seismic action on the cantilevers 300
daN/m2. Left cantilever (member 1, tip node 1): own G1 400 daN/m2, parapet
200 daN/m along the free edge, tip moment 10 000 daN cm per metre of width.
Right cantilever (member 3, tip node 4): own service load 500 daN/m2,
parapet 100 daN/m.

Surface loads by the strip's width give line loads; the parapet's line load
by the width gives the tip force; the tip moment by the width the couple.
The parapet is a mass at the tip: under the vertical seismic action
(NTC 2018 §3.2.4 (3.2.17), masses G1 + G2 + psi2 Q; psi2 = 0.3, Tab. 2.5.I
category A) it takes the acceleration the equivalent load stands for,
a = ss / (g1 + g2 + psi2 q), so its seismic force is a P.
The tip couple bends the left cantilever as its weight does: a couple of
the node, negative (anticlockwise seen with X to the right, Z up).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_relazione.cpp",)

b = 0.5
psi2 = 0.3
g1_fascia, g2, qs_fascia, q_campata, ss = 30 * b, 100 * b, 400 * b, 200 * b, 300 * b

# Left cantilever.
g1_sx = atteso("left own G1 [daN/m]", 400 * b, 200.0)
P_sx = atteso("left parapet at the tip [daN]", 200 * b, 100.0)
a_sx = ss / (g1_sx + g2 + psi2 * qs_fascia)
atteso("left parapet seismic force [daN]", a_sx * P_sx, 48.39, 5e-3)
atteso("left tip couple, its size [daN m]", 10000 * b / 100, 50.0)
atteso("left tip couple, node's sign [daN m]", -10000 * b / 100, -50.0)
# Right cantilever.
q_dx = atteso("right own service load [daN/m]", 500 * b, 250.0)
P_dx = atteso("right parapet at the tip [daN]", 100 * b, 50.0)
a_dx = ss / (g1_fascia + g2 + psi2 * q_dx)
atteso("right parapet seismic force [daN]", a_dx * P_dx, 53.57, 5e-3)

# Member loads (Qz, downward negative): G1, G2, service, seismic per member.
atteso("G1 of the span and the right cantilever [daN/m]", g1_fascia, 15.0)
atteso("G2 [daN/m]", g2, 50.0)
atteso("service load, left cantilever [daN/m]", qs_fascia, 200.0)
atteso("service load, span [daN/m]", q_campata, 100.0)
atteso("seismic load on the cantilevers [daN/m]", ss, 150.0)
