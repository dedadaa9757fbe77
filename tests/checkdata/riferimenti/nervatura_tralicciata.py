#!/usr/bin/env python3
"""Lattice-girder rib, by hand, for test_calc_solaio_trave_cont.cpp.

The girder is taken as an equivalent steel I-section: bottom flange of the
two bottom chords and the added bars spread over the rib less two covers,
top flange of the top chord over half that width, web of height Htral whose
thickness carries the diagonals' axial stiffness projected on the chord
direction (2.6 Ad sin^2 a cos a / A). Its second moment, homogenised to the
concrete (n = Es / Ec = 2.1e6 / Ec), is added to the rib's.
Areas of bars: pi phi^2 / 4 (mm^2), pi phi^2 / 400 (cm^2).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checkdata/test_calc_solaio_trave_cont.cpp",)

import math

Btral, Htral, cop = 12.0, 16.0, 1.5      # cm
fi_sup, fi_inf, fi_diag = 7, 5, 5        # mm
n_agg, fi_agg, alfa = 1, 12, math.radians(60)
Ec = 300000.0

area_fe_long = n_agg * math.pi * fi_agg**2 / 400 + 2 * math.pi * fi_inf**2 / 400
Ad = math.pi * fi_diag**2 / 4
Afinf = 2 * math.pi * fi_inf**2 / 4 + n_agg * math.pi * fi_agg**2 / 4
Afsup = math.pi * fi_sup**2 / 4
B = (10 * Btral - 20 * cop) / 10          # cm
C = B / 2
t3 = Afinf / (10 * B) / 10                # mm -> cm thickness
t2 = Afsup / (10 * C) / 10
A = Htral
t1 = 2.6 * Ad * math.sin(alfa)**2 * math.cos(alfa) / (10 * A) / 10
parts = [  # (width, height, centroid y)
    (t1, A, 0.0),
    (C, t2, (A + t2) / 2),
    (B, t3, -(A - t3) / 2),
]
S = sum(w * h for w, h, _ in parts)
yg = sum(w * h * y for w, h, y in parts) / S
Jx = sum(w * h**3 / 12 + w * h * (y - yg)**2 for w, h, y in parts)
print(f"AreaFeLong {area_fe_long:.6f} cm2, Afinf {Afinf:.4f} mm2, web t1 {t1*10:.6f} mm")
atteso("AreaFeLong", area_fe_long, 1.523672, 5.05e-07)
atteso("Afinf", Afinf, 152.3672, 5.05e-05)
print(f"yg {yg:.6f} cm, Jx {Jx:.6f} cm4, homogenised {Jx * 2.1e6 / Ec:.4f} cm4")
atteso("yg", yg, -4.269221, 5.05e-07)
atteso("Jx", Jx, 86.170003, 5.05e-07)
# The rib: module 12 + 38 cm, topping 4 cm, rib 16 cm (the T of the calculator).
bo, bi, s, h = 12.0, 38.0, 4.0, 16.0
Bm = bo + bi
A1, y1, A2, y2 = Bm * s, h + s / 2, bo * h, h / 2
ygT = (A1 * y1 + A2 * y2) / (A1 + A2)
IT = Bm * s**3 / 12 + A1 * (y1 - ygT)**2 + bo * h**3 / 12 + A2 * (y2 - ygT)**2
print(f"rib I {IT:.4f} cm4, with the girder {IT + Jx * 2.1e6 / Ec:.4f} cm4")
atteso("with the girder", IT + Jx * 2100000.0 / Ec, 14761.7751, 5.05e-05)
