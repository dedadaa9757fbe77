#!/usr/bin/env python3
"""The steel of designed timber joints billed by hand, from their stored
layouts. Lengths in mm, weights in kg.

Plates: weight = area x thickness x 7850 kg/m3 (structural steel, EN
1991-1-1 Table A.4). Each group's part of a plate: across the grain
(rows - 1) a2 + 2 e2; along it from e1 beyond the last fastener back over
(n - 1) a1 to the member's end (a3), and on to where the other side takes
the force (the joint's distance of the force); a support's group in a
member running on both ways has e1 on both sides and no such distance.

Bolts (EN 1995-1-1 10.4.3: washers on timber at least 0.3 d thick; on
steel ISO 7089, 2.5 mm M12, 3 mm M16; nuts ISO 4032, 10.8 M12, 14.8 M16;
one full thread beyond the nut, EN 1090-2 8.2.2, pitch 1.75 M12, 2 M16):
the plies, the washers, the nut and a thread, rounded up to the series'
next length (5 mm steps to 80, 10 mm to 200, 20 mm beyond). Dowels as
long as the plies they cross.

The joints (S275 unless said; bolts 8.8, fu,k 800):
- A: a beam's inserted 10 mm plate, 3 x 2 bolts M12 (a1 84, a2 48, a3,t
  84, e1 30, e2 25), side members t1 80, force taken 100 mm past the
  member's end, the plate welded to a steel face (a = 5, both sides over
  its depth); its support's side on the same plate, 2 x 2 M12 (a1 60, a2
  48, no end: e1 30 both sides, e2 25) in a column, side members 100; a
  brace's group on two outer 8 mm plates, 1 x 2 M16 (a2 64, a3,t 112, e1
  35, e2 30) through the brace's 100 mm, 150 mm from the node;
- B: dowels d 16 (fu,k 360) 1 x 4 through an inserted 10 mm S355 plate
  (a2 50, a3,t 112, e1 40, e2 35), side members 60, the force taken 60
  mm past the member's end; kept without that distance (and no model to
  take it from) the plate's length is not known: the bill refuses its
  timber joints' parts, naming B;
- a shoe (b 120, h 240, seat l 100, lever 80, plates 8 mm): the member
  30 mm clear of the back plate (80 - 100 / 2); flaps from the back plate
  over the bolts (2 x 2 M12: a1 84, a3,t 84, e1 30) 30 + 84 + 84 + 30 =
  228 long, h high; the seat 228 x (b + 2 t); the back plate (b + 2 t) x
  (h + t); bolts through both flaps and the member (steel faces);
- B's column foot: the base plate of piastra_base_legno.py's foot (200 x
  320 x 8, four M12 anchors, hef 200 mm; two fillets a = 5 over the
  slotted plate's 184 mm).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_distinta.cpp",)

RHO = 7850.0
RONDELLA = {12: 2.5, 16: 3.0}
DADO = {12: 10.8, 16: 14.8}
PASSO = {12: 1.75, 16: 2.0}


def peso(b, l, t):
    return b * l * t * 1e-9 * RHO


def bullone(d, pacco, facce_legno):
    l = pacco + (2 - facce_legno) * RONDELLA[d] + facce_legno * 0.3 * d + DADO[d] + PASSO[d]
    passo = 5 if l <= 80 else 10 if l <= 200 else 20
    return math.ceil(l / passo - 1e-9) * passo


# A: the beam's group.
lA, bA = 84 + 2 * 84 + 30 + 100, 48 + 2 * 25
atteso("A: piastra, lunghezza", lA, 382)
atteso("A: piastra, larghezza", bA, 98)
pA = atteso("A: piastra (kg)", peso(lA, bA, 10), 2.938726, 1e-6)
atteso("A: bulloni M12, pacco 2 x 80 + 10, due rondelle sul legno", bullone(12, 2 * 80 + 10, 2), 190)
atteso("A: saldature (mm)", 2 * bA, 196)
# A's support's side.
lS = 30 + 60 + 30
pS = atteso("A, lato del supporto: piastra (kg)", peso(lS, bA, 10), 0.923160, 1e-6)
atteso("A, lato del supporto: bulloni M12, pacco 2 x 100 + 10", bullone(12, 2 * 100 + 10, 2), 240)
# The brace's group.
lC, bC = 112 + 35 + 150, 64 + 2 * 30
pC = atteso("controvento: piastra (kg)", peso(lC, bC, 8), 2.3127984, 1e-7)
atteso("controvento: bulloni M16, pacco 2 x 8 + 100, rondelle d'acciaio", bullone(16, 2 * 8 + 100, 0), 140)
# B.
lB, bB = 112 + 40 + 60, 3 * 50 + 2 * 35
pB = atteso("B: piastra (kg)", peso(lB, bB, 10), 3.66124, 1e-6)
atteso("B: spinotti, lunghezza", 2 * 60 + 10, 130)
# The shoe.
ala = max(30 + 100, 30 + 84 + 84 + 30)
atteso("scarpa: ala, lunghezza", ala, 228)
pAla = atteso("scarpa: ala (kg)", peso(ala, 240, 8), 3.436416, 1e-6)
pSede = atteso("scarpa: sede (kg)", peso(ala, 120 + 16, 8), 1.9473024, 1e-7)
pAtt = atteso("scarpa: piastra d'attacco (kg)", peso(120 + 16, 240 + 8, 8), 2.1181184, 1e-7)
atteso("scarpa: bulloni M12, pacco 120 + 2 x 8", bullone(12, 120 + 16, 0), 160)
# B's base plate.
pBase = atteso("piastra di base (kg)", peso(200, 320, 8), 4.0192, 1e-9)
atteso("tirafondi: hef + piastra, rondella, dado, filetto", 200 + bullone(12, 8, 0), 230)
atteso("piastra di base: saldature (mm)", 2 * 184, 368)
# The bill's total: its rows as printed (0.1 kg), two outer plates of the
# brace and two flaps.
tot = sum(round(x, 1) for x in (pA, pS, 2 * pC, pB, 2 * pAla, pSede, pAtt, pBase))
atteso("peso delle piastre delle unioni in legno (kg)", tot, 27.0, 1e-9)
# The bill's document: a timber-to-timber joint of 2 x 3 M12 through two
# members of 80 mm.
atteso("documento: bulloni M12, pacco 80 + 80, due rondelle sul legno", bullone(12, 160, 2), 180)
# Its dowelled joint: B's layout with the force taken 60 mm past the
# member's end.
# The bill prints its unit weight to 0.01 kg (3.66124).
atteso("documento: piastra 212 x 220 x 10 (kg)", round(peso(112 + 40 + 60, 3 * 50 + 2 * 35, 10), 2), 3.66, 1e-9)
