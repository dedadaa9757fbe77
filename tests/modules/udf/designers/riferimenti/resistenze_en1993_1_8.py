#!/usr/bin/env python3
"""A table of resistances of bolts and welds, by hand to EN 1993-1-8 (gamma_M2 1.25).
Lengths in mm, forces in N.

- M20 8.8 (As 245 mm2, fub 800), shear plane through the thread
  (Table 3.4, alpha_v 0.6): Fv,Rd = 0.6 fub As / gamma_M2;
- tension: Ft,Rd = k2 fub As / gamma_M2, k2 0.9;
- punching of a 10 mm S275 plate (fu 430) under an M20 nut (ISO 4032:
  s 30, e 32.95, dm the mean 31.475): Bp,Rd = 0.6 pi dm tp fu / gamma_M2;
- bearing of an M20 in a 10 mm S275 plate, end and edge bolt, e1 = e2 = 40,
  d0 = 22: alpha_b = min(e1 / 3 d0, fub / fu, 1), k1 = min(2.8 e2 / d0 - 1.7,
  2.5), Fb,Rd = k1 alpha_b fu d t / gamma_M2;
- fillet weld a = 5, S275 (fu 430, beta_w 0.85), 4.5.3.3:
  fvw,d = fu / (sqrt 3 beta_w gamma_M2), Fw,Rd = fvw,d a per mm;
- edge and pitch minima, Table 3.3: e1, e2 1.2 d0 = 26.4, p1 2.2 d0 = 48.4,
  p2 2.4 d0 = 52.8 for d0 = 22.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp",)

GM2 = 1.25
As, fub, d, d0 = 245.0, 800.0, 20.0, 22.0
fu, t = 430.0, 10.0
Fv = 0.6 * fub * As / GM2
Ft = 0.9 * fub * As / GM2
dm = (30 + 32.95) / 2
Bp = 0.6 * math.pi * dm * t * fu / GM2
e1 = e2 = 40.0
ab = min(e1 / (3 * d0), fub / fu, 1.0)
k1 = min(2.8 * e2 / d0 - 1.7, 2.5)
Fb = k1 * ab * fu * d * t / GM2
fvw = fu / (math.sqrt(3) * 0.85 * GM2)
print("Fv,Rd %.2f kN  Ft,Rd %.2f kN  Bp,Rd %.2f kN" % (Fv / 1e3, Ft / 1e3, Bp / 1e3))
print("alpha_b %.4f  k1 %.3f  Fb,Rd %.2f kN" % (ab, k1, Fb / 1e3))
print("fvw,d %.2f N/mm2  Fw,Rd %.1f N/mm" % (fvw, fvw * 5))
atteso("Fv,Rd kN", Fv / 1e3, 94.08, 5e-3)
atteso("Ft,Rd kN", Ft / 1e3, 141.12, 5e-3)
atteso("Bp,Rd kN", Bp / 1e3, 204.09, 5e-3)
atteso("alpha_b", ab, 0.606, 5e-4)
atteso("k1", k1, 2.5, 1e-9)
atteso("Fb,Rd kN", Fb / 1e3, 104.2, 0.05)
atteso("fvw,d", fvw, 233.7, 0.05)
atteso("Fw,Rd per mm", fvw * 5, 1168.0, 0.5)
print("Fw,Rd per mm as the report prints it: %.1f N/mm" % (fvw * 5))  # 1168.3
atteso("e1 minimo", 1.2 * d0, 26.4, 1e-9)
atteso("p1 minimo", 2.2 * d0, 48.4, 1e-9)
atteso("p2 minimo", 2.4 * d0, 52.8, 1e-9)
