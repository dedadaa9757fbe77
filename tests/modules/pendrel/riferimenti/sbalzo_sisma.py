#!/usr/bin/env python3
"""Hand figures of the seismic combinations of a floor strip with an
overhang (tests/modules/pendrel/test_pdl_calcolo.cpp, SbalzoSottoSisma and
CarichiAlternatiCampataUnica).
Units daN, cm.

Strip 0.5 m wide: G1 30 daN/m2 (the joists' weight), G2 100 daN/m2,
service load on the overhang 200 daN/m2, the vertical seismic load on the
overhang 300 daN/m2. The overhang Lc = 150 cm is statically determinate:
its root moment under a line load q is -q Lc^2 / 2.

The fundamental combination (NTC 2018 2.5.3 (2.5.1), Tab. 2.6.I):
1.3 G1 + 1.5 G2 + 1.5 Q. The seismic combination (NTC 2018 2.5.3 (2.5.5),
EN 1990 6.4.3.4 (6.12b)): G1 + G2 + psi2 Q +/- E, psi2 = 0.3 for
category A (Tab. 2.5.I). The load patterns of the strip (the overhang
loaded or unloaded, the unloaded one at gammaG1,fav = 1.0, gammaG2,fav = 0,
gammaQ,fav = 0) stay as they are.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_calcolo.cpp",)

b, Lc = 0.5, 150.0
g1, g2, q, e = b * 30 / 100, b * 100 / 100, b * 200 / 100, b * 300 / 100  # daN/cm


def radice(w):
    return -w * Lc**2 / 2


MG1, MG2, MQ, ME = radice(g1), radice(g2), radice(q), radice(e)
atteso("M radice sisma [daN cm]", ME, -16875.0, 1e-9)
psi2 = 0.3
fond = 1.3 * MG1 + 1.5 * MG2 + 1.5 * MQ
scarico = 1.0 * MG1                      # pattern: overhang unloaded
su = MG1 + MG2 + psi2 * MQ - ME          # seismic action upward
giu = MG1 + MG2 + psi2 * MQ + ME         # seismic action downward
atteso("M max radice [daN cm]", max(fond, scarico, su, giu), 6187.5, 1e-9)
atteso("M min radice [daN cm]", min(fond, scarico, su, giu), -27562.5, 1e-9)
# Before: the seismic combinations kept the fundamental factors.
su0 = fond - ME
giu0 = fond + ME
print("before: M max radice", max(fond, scarico, su0, giu0), "M min radice", min(fond, scarico, su0, giu0))

# One 4 m span (CarichiAlternatiCampataUnica): the strip's one load pattern,
# every span loaded, at 1.3 G1 + 1.5 G2 + 1.5 Q with Q = 200 daN/m2, the
# mid-span moment w L^2 / 8 of the first ultimate combination.
L = 400.0
w = 1.3 * g1 + 1.5 * g2 + 1.5 * (b * 200 / 100)
atteso("M campata unica [daN cm]", w * L**2 / 8, 48900.0, 1e-6)
