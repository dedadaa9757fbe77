#!/usr/bin/env python3
"""The plates, bolts and welds of designed steel joints billed by hand.
Lengths in mm, weights in kg.

Plates: weight = area of the outline x thickness x 7850 kg/m3 (structural
steel, EN 1991-1-1 Table A.4: 77 to 78.5 kN/m3). Angles: the two legs and
the root's fillet, t (2 b - t) + (1 - pi/4) r^2, by the length.

Bolts: the plies clamped, a washer under the head and one under the nut
(ISO 7089: 2 mm M10, 2.5 mm M12, 3 mm M16 and M20, 4 mm M24 to M30; on a
timber face one 0.3 d thick, EN 1995-1-1 10.4.3), the nut (ISO 4032 m: 8.4
M10, 10.8 M12, 14.8 M16, 18 M20, 21.5 M24, 25.6 M30) and one full thread
beyond it (EN 1090-2 8.2.2; coarse pitch 1.5 M10, 1.75 M12, 2 M16, 2.5 M20,
3 M24, 3.5 M30), rounded up to the next length of the series: 5 mm steps
up to 80, 10 mm to 200, 20 mm beyond.

Welds: the fillets' length by throat (EN 1993-1-8 4.5.3.3 for the throat
the designer chose: fvw,d = fu / (sqrt3 beta_w gamma_M2)).

Joints (S275, fu 430, beta_w 0.85, gamma_M2 1.25; the designers' own
scripts give their layouts):
- fin plate of an IPE 300 (tw 7.1) under V = 150 kN (piastra_d_anima.py):
  plate 90 x 220 x 10, 3 bolts M20 8.8 through plate and web, two 5 mm
  fillets along its 220 mm height;
- base plate of a HEB 200 (h 200, tf 15, r 18) under 500 kN and a shear of
  100 kN (piastra_di_base.py): plate 300 x 400 x 10, 4 anchors M20 (no
  embedment given: their length not known), the web's two fillets over
  2 (h - 2 tf - 2 r) = 268 mm taking the shear (no pull on the flanges: no
  flange fillet designed);
- extended end-plate splice of two IPE 300 under 80 kN m and 100 kN
  (flangia_estesa.py): a 15 mm plate on each beam, three rows of two M20;
- butt-welded splice of two IPE 300 (b 150, tf 10.7, tw 7.1): full
  penetration welds as thick as the parts they join;
- cover-plate splice of a HEB 260 (tf 17.5, tw 10) and a HEB 240 (tf 17,
  tw 10) (coprigiunto_imbottiture.py): M20 8.8, e1 45, p1 70, e2 35, gap
  10, ew 40; flange plates 10 mm, 3 rows a side: 240 wide, 2 (2 e1 + 2 p1)
  + 10 = 470 long, packs 10 mm on the HEB 240's flanges under its half
  (240 x 230); web plates 6 mm, 2 bolts a side: 2 e1 + p1 = 160 high,
  2 (ew + e2) = 150 long.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_elabora.cpp", "tests/modules/udf/designers/test_udf_designers.cpp")

RHO = 7850.0
RONDELLA = {10: 2.0, 12: 2.5, 16: 3.0, 20: 3.0, 24: 4.0, 30: 4.0}
DADO = {10: 8.4, 12: 10.8, 16: 14.8, 20: 18.0, 24: 21.5, 30: 25.6}
PASSO = {10: 1.5, 12: 1.75, 16: 2.0, 20: 2.5, 24: 3.0, 30: 3.5}


def piastra(b, l, t):
    return b * l * t * 1e-9 * RHO


def lunghezza(d, serraggio, legno=0):
    l = serraggio + (2 - legno) * RONDELLA[d] + legno * 0.3 * d + DADO[d] + PASSO[d]
    passo = 5 if l <= 80 else 10 if l <= 200 else 20
    return math.ceil(l / passo - 1e-9) * passo


# The series of lengths.
atteso("M12, pacco 20", lunghezza(12, 20), 40)
atteso("M16, pacco 45.1", lunghezza(16, 45.1), 70)
atteso("M20, pacco 50.5 (77 mm: 80)", lunghezza(20, 50.5), 80)
atteso("M24, pacco 60", lunghezza(24, 60), 100)
atteso("M30, pacco 150", lunghezza(30, 150), 190)
atteso("M30, pacco 170 (212.1: 220)", lunghezza(30, 170), 220)
atteso("M10, pacco 20 (33.9: 35)", lunghezza(10, 20), 35)
atteso("M10 through 80 + 80 mm of timber (175.9: 180)", lunghezza(10, 160, 2), 180)
# An angle L 90x9 (r 11) 200 long.
A_L = 9 * (2 * 90 - 9) + (1 - math.pi / 4) * 11 ** 2
atteso("L 90x9, area (mm2)", A_L, 1564.9668, 5e-4)
atteso("L 90x9 lungo 200 (kg)", A_L * 200 * 1e-9 * RHO, 2.45700, 5e-5)
# A gusset: triangle 300 x 200, 12 mm.
atteso("fazzoletto triangolare (kg)", 0.5 * 300 * 200 * 12 * 1e-9 * RHO, 2.826, 1e-9)

# Fin plate.
pa = piastra(90, 220, 10)
atteso("piastra d'anima (kg)", pa, 1.5543, 5e-5)
atteso("bulloni della piastra d'anima, lunghezza", lunghezza(20, 10 + 7.1), 45)
atteso("saldature della piastra d'anima (m)", 2 * 220 / 1000, 0.44, 1e-9)

# Base plate.
pb = piastra(300, 400, 10)
atteso("piastra di base (kg)", pb, 9.42, 1e-9)
fvw = 430 / (math.sqrt(3) * 0.85 * 1.25)
lw = 2 * (200 - 2 * 15 - 2 * 18)
gola = max(3, math.ceil(100e3 / lw / fvw))
atteso("gola delle saldature d'anima della colonna", gola, 3)
atteso("saldature d'anima della colonna (m)", lw / 1000, 0.268, 1e-9)
# The bill of the two joints: each total the sum of its rows as printed
# (weights to 0.1 kg, welds to 0.01 m).
atteso("peso delle piastre (kg)", round(pa, 1) + round(pb, 1), 11.0, 1e-9)
atteso("saldature in tutto (m)", round(0.44, 2) + round(0.268, 2), 0.71, 1e-9)

# Extended end-plate splice of two IPE 300 (flangia_estesa.py: 15 mm):
# plates 150 x (h + 40 above + 40 beyond the row) on both beams, six bolts
# through both plates, each beam's fillets: a_f 6 on each flange outside
# and inside clear of the root radii, a_w 4 on both faces of the web.
atteso("flangia (kg)", piastra(150, 300 + 40 + 40, 15), 6.71175, 5e-6)
atteso("bulloni della flangia", lunghezza(20, 2 * 15), 60)
atteso("saldature d'ala delle flange (mm)", 2 * 2 * (2 * 150 - 7.1 - 2 * 15), 1051.6, 1e-9)
atteso("saldature d'anima delle flange (mm)", 2 * 2 * (300 - 2 * 10.7 - 2 * 15), 994.4, 1e-9)

# Butt-welded splice of two IPE 300 (giunti_saldati_testa.py): full
# penetration welds, the flanges' 2 x b and the web's h - 2 tf.
atteso("saldature a piena penetrazione delle ali (mm)", 2 * 150, 300)
atteso("saldatura a piena penetrazione dell'anima (mm)", 300 - 2 * 10.7, 278.6, 1e-9)

# Cover-plate splice with packs.
atteso("coprigiunto d'ala (kg)", piastra(240, 2 * (2 * 45 + 2 * 70) + 10, 10), 8.85480, 5e-6)
atteso("imbottitura d'ala (kg)", piastra(240, 2 * 45 + 2 * 70, 10), 4.33320, 5e-6)
atteso("coprigiunto d'anima (kg)", piastra(150, 2 * 45 + 70, 6), 1.13040, 5e-6)
# Bolts: through flange and plate on the HEB 260's side, flange, pack and
# plate on the HEB 240's, web and both web plates; 2 x 2 x 3 a side on the
# flanges, 2 a side on the web.
atteso("bulloni d'ala lato HEB 260", lunghezza(20, 17.5 + 10), 55)
atteso("bulloni d'ala lato HEB 240", lunghezza(20, 17 + 10 + 10), 65)
atteso("bulloni d'anima", lunghezza(20, 10 + 2 * 6), 50)
atteso("bulloni d'ala per lato", 2 * 2 * 3, 12)

# The base plate's record made 8 mm thick by hand: the bill keeps the
# plate the record holds.
atteso("piastra di base salvata, 8 mm (kg)", piastra(300, 400, 8), 7.536, 1e-9)
