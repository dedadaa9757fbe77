#!/usr/bin/env python3
"""The beam's slotted plate welded to a steel column's face (kinds 25 and
26), its weld by hand: EN 1993-1-8 4.5.3.3, the simplified method, a fillet
each side of the 8 mm S275 plate along its depth, throat a = 5 mm.

The beam side as riferimenti/eccentricita_unioni_legno.py lays it (GL24h
120 x 240, 20 kN across the grain, the face 10 mm beyond the beam's end):
4 dowels a row in 2 rows at a2 = 156, the plate's edge distance
ceil(1.5 d0) = 20 (d0 13), so its depth hp = 156 + 2 x 20 = 196; the lever
from the face to the group's centroid e = 148, M = 20 kN x 148.

- each fillet's effective length L = hp - 2 a (4.5.1);
- per unit length at the fillets' end (elastic, two lines): across them
  N / (2 L) + M / (2 L^2 / 6), along them V / (2 L); Fw,Ed their resultant;
- Fw,Rd = fvw,d a, fvw,d = fu / (sqrt(3) betaW gM2), fu 430, betaW 0.85
  (S275), gM2 1.25.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_legno_tipi.cpp",)

a, fu, bw, gM2 = 5.0, 430.0, 0.85, 1.25
hp = 156 + 2 * math.ceil(1.5 * 13)
V, N, M = 20000.0, 0.0, 20000.0 * 148
L = hp - 2 * a
atteso("L cordone", L, 186, 1e-9)
fn = N / (2 * L) + M / (2 * L * L / 6)
fv = V / (2 * L)
fw = math.hypot(fn, fv)
fwrd = fu / (math.sqrt(3) * bw * gM2) * a
atteso("fw,Ed", fw, 262.25, 0.01)
atteso("fw,Rd", fwrd, 1168.29, 0.01)
atteso("rapporto saldatura", fw / fwrd, 0.22448, 1e-5)
