#!/usr/bin/env python3
"""The anchors of a base plate already made, checked at a step of a seismic
assessment of an existing building: their steel is an existing material of
the assessment, its strengths taken over the confidence factor FC of the
knowledge level reached (NTC 2018 §8.5.4, Circolare 2019 C8.7.2), as the
bolts of the existing joints; the partial factors stay. By hand:
- a threaded rod M20 8.8: Ft,Rd = 0.9 (fub / FC) As / gamma_M2 and the anchor
  bolt's shear Fvb,Rd = (0.44 - 0.0003 fyb / FC) (fub / FC) As / gamma_M2
  (EN 1993-1-8 Table 3.4, 6.2.2(7)); tension and shear together
  Fv / Fv,Rd + Ft / (1.4 Ft,Rd) (Table 3.4);
- a hooked ribbed bar B450C: steel failure NRd,s = As min(fyk / FC / gamma_s,
  fuk / FC / gamma_Ms), gamma_Ms = max(1.4, 1.2 fuk / fyk) (EN 1992-4
  7.2.1.3, Table 4.1; EN 1992-1-1 gamma_s 1.15), the same shear, and
  (Ft / Ft,Rd)^2 + (Fv / Fv,Rd)^2 (EN 1992-4 7.2.3.1);
- the uplift of the T-stubs beyond the flanges (EN 1993-1-8 6.2.4, Table
  6.2, Table 6.6) with those anchors' Ft,Rd.
The plate of piastra_base_esistente.py: 300 x 400 x 12 S275 under a HEB 200,
four anchors 50 from the corners; the step: 500 kN of compression, 130 kN of
uplift, 80 kN of shear (no friction under the uplift). FC 1.35 (LC1). The
uplift stays with the plate's bending (2 Mpl,1 / m), which FC does not reach.
Lengths in mm, forces in N.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM2 = 1.05, 1.25
fy = 275.0
h, b, tf = 200.0, 200.0, 15.0
B, L, dist, t = 300.0, 400.0, 50.0, 12.0
As = 245.0
Nt, V = 130e3, 80e3


def acciaio(barra, FC):
    """Ft,Rd, Fv,Rd of one anchor and its interaction rule."""
    if barra:
        fyk, fuk = 450.0 / FC, 540.0 / FC
        gms = max(1.4, 1.2 * fuk / fyk)
        FtRd = As * min(fyk / 1.15, fuk / gms)
        yb, ub = fyk, fuk
    else:
        yb, ub = 640.0 / FC, 800.0 / FC
        FtRd = 0.9 * ub * As / GM2
    FvRd = (0.44 - 0.0003 * yb) * ub * As / GM2
    return FtRd, FvRd


def casi(barra, FC):
    FtRd, FvRd = acciaio(barra, FC)
    m = (L - h) / 2 - dist
    e = ex = dist
    w = B - 2 * dist
    l1 = min(2 * math.pi * m, math.pi * m + w, math.pi * m + 2 * e,
             4 * m + 1.25 * ex, e + 2 * m + 0.625 * ex, B / 2, w / 2 + 2 * m + 0.625 * ex)
    l2 = min(4 * m + 1.25 * ex, e + 2 * m + 0.625 * ex, B / 2, w / 2 + 2 * m + 0.625 * ex)
    n = min(e, ex, 1.25 * m)
    Mpl1, Mpl2 = 0.25 * l1 * t * t * fy / GM0, 0.25 * l2 * t * t * fy / GM0
    FT = min(2 * Mpl1 / m, (2 * Mpl2 + n * 2 * FtRd) / (m + n), 2 * FtRd, b * tf * fy / GM0)
    Ft, Fv = Nt / 4, V / 4
    inter = (Ft / FtRd) ** 2 + (Fv / FvRd) ** 2 if barra else Fv / FvRd + Ft / (1.4 * FtRd)
    return Nt / (2 * FT), V / (4 * FvRd), inter, FtRd, FvRd


for barra, FC in [(False, 1.0), (False, 1.35), (True, 1.0), (True, 1.35)]:
    s, tg, it, FtRd, FvRd = casi(barra, FC)
    nome = ("barra" if barra else "barra filettata") + f" FC {FC}"
    atteso("sollevamento", s, [1.1490, 1.1490, 1.1490, 1.1490], 5e-4)
    atteso("taglio", tg, [0.5143, 0.5783, 0.6196, 0.7503], 5e-4)
    atteso("taglio e trazione", it, [0.6788, 0.8003, 0.5090, 0.7910], 5e-4)
    atteso("Ft,Rd", FtRd, [141120.0, 104533.3, 91875.0, 68055.6], 0.5)
    atteso("Fv,Rd", FvRd, [38886.4, 34586.3, 32281.2, 26656.0], 0.5)
    print(f"{nome}: Ft,Rd {FtRd:.1f} Fv,Rd {FvRd:.1f}; uplift {s:.4f} shear {tg:.4f} interaction {it:.4f}")

# The stored base plate of the joint model's test (500 kN of compression,
# 100 kN of shear, M20 8.8 headed anchors) checked at a step with the same
# forces: the friction 0.2 N and the four anchors in shear (6.2.2(6), (7)).
for FC in (1.0, 1.35):
    _, FvRd = acciaio(False, FC)
    atteso("piastra salvata: taglio", 100e3 / (0.2 * 500e3 + 4 * FvRd), [0.39132, 0.41956], 5e-5)
