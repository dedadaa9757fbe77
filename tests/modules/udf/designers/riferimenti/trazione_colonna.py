#!/usr/bin/env python3
"""A column in tension at a beam's end plate, by hand (gamma_M0 = gamma_M1 =
1.05 as NTC 2018 4.2.4.1.1, gamma_M2 1.25); lengths mm, forces N. The beam,
its plate and bolts as in flangia_anima_colonna.py and
flangia_ala_colonna_rinforzi.py (IPE 300 S275, M20 8.8 at w = 90, plate 150
wide, rows 40 above and under the tension flange).

What the column's greatest axial force changes, where its least one
(compression) was the only one kept:
- the web bent out of its plane (plate on the column's web): its plastic
  moment per length is cut by the in-plane stress through the yield
  criterion, k = 1 - (sigma / fy)^2, which is the same for a tension as
  for a compression: sigma = N / A + My (h/2 - tf - r) / Iy + Mz (tw/2) / Iz
  at its largest of the two;
- the web panel in shear (plate on the column's flange): the 0.9 of EN
  1993-1-8 6.2.6.1(2) allows for the column's longitudinal stress; beyond
  a mean stress of sqrt(1 - 0.81) fy = 0.436 fy it is cut to
  sqrt(1 - (N / (A fy))^2), the yield criterion of EN 1993-1-1 6.2.1(5)
  with the shear, |N| the larger of the compression and the tension;
- the web in compression's kwc (6.2.6.2(2)) stays on the compression: a
  tension lowers the web's compressive stress.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402
import flangia_anima_colonna as fw  # noqa: E402
import flangia_ala_colonna_rinforzi as fr  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

fy = 275.0

# HEB 300 web, the column pulled by 800 kN (its least axial force 0): the
# web's stress is the compression case's, 53.66 N/mm^2, k = 0.9619.
A300 = 2 * fw.bc * fw.tfc + (fw.hc - 2 * fw.tfc) * fw.twc + (4 - math.pi) * fw.rc ** 2
sigma_t = 800e3 / A300
k = 1 - (sigma_t / fy) ** 2
atteso("anima: sigma trazione", sigma_t, 53.6633, 5e-4)
atteso("anima: k", k, 0.961921, 5e-6)
# The criterion is even in sigma: the web's figures are those of the
# compression of the same size.
tp, g, _ = fw.progetta(61e6, 100e3, -800e3)
print("HEB 300 web pulled by 800 kN, 61 kNm: tp", tp, "MRd %.3f" % (g["MRd"] / 1e6))
atteso("anima 61 kNm spessore", tp, 15)
atteso("anima 61 kNm MRd", g["MRd"] / 1e6, 65.224, 5e-4)
# The tension left out (k = 1), 12 mm gave 62.155 kN m; with it 12 mm
# gives 60.082 < 61.
tp0, g0, _ = fw.progetta(61e6, 100e3, 0.0)
atteso("anima senza trazione spessore", tp0, 12)
atteso("anima senza trazione MRd", g0["MRd"] / 1e6, 62.155, 5e-4)
atteso("anima 12 mm con trazione MRd", fw.giunto(12, -800e3)["MRd"] / 1e6, 60.082, 5e-4)

# HEA 200 flange, the column pulled at 0.8 fy (no compression: kwc 1), 50
# kN m: the panel's factor 0.6, Vwp,Rd 164.04 kN under 50e6 / z = 172.83
# kN: a pair of stiffeners at each beam flange (182.15 kN), 12 mm,
# 52.160 kN m. The tension left out: the bare column, 12 mm.
Nt = 0.8 * fy * fr.A
r = fr.progetta(50e6, colonne=((Nt, 0, 0, 0), (0, 0, 0, 0)))
print("HEA 200 pulled at 0.8 fy, 50 kNm:", r["tp"], r["irr"], r["piatto"], "fp %.3f VEd %.2f Vwp %.2f MRd %.3f" %
      (r["fp"], r["VEd"] / 1e3, r["g"]["Vwp"] / 1e3, r["g"]["MRd"] / 1e6))
atteso("ala: kwc", r["kwc"], 1.0)
atteso("ala: fattore", r["fp"], 0.6, 1e-12)
atteso("ala: Vwp,Ed", r["VEd"] / 1e3, 172.83, 0.005)
atteso("ala: Vwp,Rd nudo", fr.giunto(12, 1.0, 1.0, False, False, 0.6)["Vwp"] / 1e3, 164.04, 0.005)
atteso("ala: costole", r["irr"] and not r["piatto"], 1)
atteso("ala: spessore", r["tp"], 12)
atteso("ala: Vwp,Rd costole", r["g"]["Vwp"] / 1e3, 182.15, 0.005)
atteso("ala: MRd", r["g"]["MRd"] / 1e6, 52.160, 5e-4)
r0 = fr.progetta(50e6)
atteso("ala senza trazione spessore", r0["tp"], 12)
atteso("ala senza trazione rinforzi", r0["irr"] or r0["piatto"], 0)
