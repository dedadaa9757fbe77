#!/usr/bin/env python3
"""Hand reference of the out-of-plane bending of a concrete wall section in
test_pareti_ca.cpp (PareteCA.MensolaAMano, PareteCA.FuoriPianoBarreInterne).

The wall of the script pareti_ca.py: 300 x 25 cm, C25/30 (fcd = 0.85 fck /
1.5), B450C (fyd = fyk / 1.15, eps_ud = 0.9 eps_uk), 16 rows of two 12 mm
vertical bars, 10 mm horizontal bars on both faces, cover 3 cm, N = 60000 daN
(compression), MEd = 300000 daN cm across the wall.

Section across the wall (EN 1992-1-1 / NTC 2018 §4.1.2.3.4): 300 wide, 25
deep, parabola-rectangle concrete, elastic - perfectly plastic bars, by the
plane-section integration of sezione_parete_ca.py (not the program's code).
The horizontal bars lie outside the vertical ones at the faces, so the
vertical bars' axis is at cover + phi_h + phi_v / 2 = 3 + 1.0 + 0.6 = 4.6 cm
from each face (the design places them there; NTC 2018 §4.1.6.1.3 cover to
the outermost bars). The old section put them at cover + phi_v / 2 = 3.6 cm:
the lever arm 1 cm too large, MRd too high by 2.6 %.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_ca.cpp",)

import math

import sezione_parete_ca as s

fd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
A = s.A1(12) * 16   # the 16 bars of one face
N, MEd = 60000.0, 3.0e5
for nome, a in (('inside the horizontal bars (now)', 3 + 1.0 + 0.6), ('at cover + phi/2 (before)', 3 + 0.6)):
    M, x = s.mrd(N, 25, 300, [(a, A), (25 - a, A)], fd, fyd, 2.1e6, 0.9 * 0.075, 1.0)
    print('%-34s a = %.2f cm  MRd = %.1f daN cm  x = %.3f cm  factor %.5f' % (nome, a, M, x, M / MEd))
    atteso("cm  MRd", M, [2004462.3, None], 0.0505)
    atteso("cm  factor", M / MEd, [6.68154, None], 5.05e-06)
