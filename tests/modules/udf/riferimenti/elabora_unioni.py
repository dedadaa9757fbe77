#!/usr/bin/env python3
"""What the joint processing leaves in the joint model, by hand from the
designers' figures (designers/riferimenti, EN 1993-1-8) and the rules of
the joint routines. Lengths in mm unless said, end pieces in cm.

Base of a HEB 200 on a 120 x 120 cm plinth 100 cm deep (C25/30, Rck 300
daN/cm2, class code 4 for 291..340; steel S275, grade code 1):
- the usable plate 2 x 599 mm / 10 = 119.8 -> 120 cm both ways (the
  plinth's edge distance, piastra_base_utile.py), the plinth 1000 / 10 =
  100 cm; the plate 300 x 400 (b + 100, h + 200);
- fjd = 2/3 * 3 * 0.85 * 25 / 1.5 = 28.33, the thinnest plate 10 mm at
  500 kN, 30 mm at 2000 kN (piastra_di_base.py); the column's end piece
  at the plate: its thickness / 10, 1.0 and 3.0 cm; four M20 anchors 50
  from the plate's edges: (50, 50), (250, 50), (50, 350), (250, 350).
Fin plate of an IPE 300 on a HEB 200 under 150 kN: 3 bolts, plate 220 x 90
(piastra_d_anima.py); the beam's end piece 10 / 10 cm of the gap plus the
column's half height 200 / 20 on its flange (kind 28), half web 9 / 20 on
its web (kind 29).
End plate of two IPE 300 under 80 kN m: 15 mm (flangia_estesa.py), both
beams' end pieces 15 / 10 cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_elabora.cpp",)

utile = round(2 * 599 / 10)
atteso("utile cm", utile, 120)
atteso("plinto cm", 1000 / 10, 100)
atteso("piastra B", 200 + 100, 300)
atteso("piastra L", 200 + 200, 400)
atteso("concio 10 mm", 10 / 10, 1.0)
atteso("concio 30 mm", 30 / 10, 3.0)
atteso("tirafondo x", 300 - 50, 250)
atteso("tirafondo y", 400 - 50, 350)
atteso("concio ala", 10 / 10 + 200 / 20, 11.0)
atteso("concio anima", 10 / 10 + 9 / 20, 1.45, 1e-6)
atteso("altezza piastra", 2 * 40 + 2 * 70, 220)
atteso("concio flangia", 15 / 10, 1.5)
