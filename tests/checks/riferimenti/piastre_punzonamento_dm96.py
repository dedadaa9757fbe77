#!/usr/bin/env python3
"""Hand reference of the punching of plates by the older Italian rule
(tests/checks/test_piastre_punzonamento.cpp, PiastrePunzonamento.RegolaDM96).

D.M. 9/1/1996 Part I §4.2.2.3.2: a plate under a concentrated load carries
without punching links the force 0.5 fctd u h, h the thickness and u the
perimeter of the loaded area spread at 45 degrees to the middle plane, i.e.
at h/2 from the column's faces with rounded corners; an edge nearer than
h/2 cuts the perimeter, which then runs to the edge and stops there.
fctd = fctk / gamma_c, fctk = 0.7 fctm, fctm = 0.27 Rck^(2/3) (N/mm2,
§2.1.2), gamma_c = 1.6 (§4.0.2).

Units: daN, cm; stresses daN/cm2.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_piastre_punzonamento.cpp",)

import math

Rck = 30.0                                    # N/mm2
fctm = 0.27 * Rck ** (2 / 3)
fctd = 0.7 * fctm / 1.6 * 10                  # daN/cm2
h = 25.0
cx, cy = 30.0, 40.0                           # column sides along x and y
r = h / 2

per = {
    'interno': 2 * (cx + cy) + 2 * math.pi * r,          # four straight sides, four quarter circles
    'bordo':   cy + 2 * cx + math.pi * r,                # flush with an edge across x: three sides, two quarters
    'angolo':  cx + cy + math.pi / 2 * r,                # at a corner: two sides, one quarter
}
VEd = {'interno': 30000.0, 'bordo': 20000.0, 'angolo': 12000.0}
print('fctd = %.6f daN/cm2, tau on the perimeter limit 0.5 fctd = %.6f' % (fctd, 0.5 * fctd))
atteso("fctd", fctd, 11.404843, 5.05e-07)
for k, u in per.items():
    R = 0.5 * fctd * u * h
    print('%-8s u = %.5f cm  R = %.3f daN  VEd = %.0f  S = %.5f  %s' % (k, u, R, VEd[k], R / VEd[k],
                                                                       'holds' if VEd[k] <= R else 'fails'))
    atteso("u", u, [218.53982, 139.26991, 89.63495], 5.05e-06)
    atteso("cm  R", R, [31155.155, 19854.394, 12778.408], 0.000505)
    atteso("S", R / VEd[k], [1.03851, 0.99272, 1.06487], 5.05e-06)

# The punching stress the run hands to the rule: fctd = fctk / gamma_c,
# fctk = 0.7 fctm when the material row gives none (gamma_c = 1.6).
print('fctm = %.4f daN/cm2 -> fctd = %.5f; fctk 18.2464 -> fctd = %.5f' % (fctm * 10, 0.7 * fctm * 10 / 1.6,
                                                                          18.2464 / 1.6))
atteso("fctm", fctm * 10, 26.0682, 5.05e-05)
atteso("daN/cm2 -> fctd", 0.7 * fctm * 10 / 1.6, 11.404843, 5.05e-07)
atteso("fctk 18.2464 -> fctd", 18.2464 / 1.6, 11.404, 1.14e-05)
