#!/usr/bin/env python3
"""Hand reference of the equivalent struts of a two-bay frame in
test_puntoni_telaio.cpp (PuntoniTelaio.DueCampateDuePaiaDiPuntoni).

Bays of 500 and 400 cm, one storey of 300 cm (node to node), 30x30
columns of C25/30, 30 cm infills of modulus Em = 30000 daN/cm2, solid.
In the linear model Em is halved (cracked masonry).

Equivalent strut width, Al-Chaar (2002), ERDC/CERL TR-02-1, eq. 3-1 and
3-2, after Mainstone (1971):
  lambda = (Em t sin 2theta / (4 Ec Ic hd))^(1/4)
  w      = 0.175 (lambda hd)^-0.4 d
with d the diagonal, hd the storey height, theta = asin(hd / d), Ic the
inertia of the column about the axis normal to the panel (a square: 30^4/12).
No openings: the reduction R1 = 1. The strut's area is w t.
Ec of the material row: 22000 (fcm/10)^0.3 MPa, fcm = fck + 8 (EN 1992-1-1
Table 3.1), 314758 daN/cm2 stored rounded as 314760.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/femprep/test_puntoni_telaio.cpp",)

import math

Em, t, Ec, hd = 30000.0 / 2, 30.0, 314760.0, 300.0
Ic = 30.0 ** 4 / 12
for L in (500.0, 400.0):
    d = math.hypot(L, hd)
    th = math.asin(hd / d)
    lam = (Em * t * math.sin(2 * th) / (4 * Ec * Ic * hd)) ** 0.25
    w = 0.175 * (lam * hd) ** -0.4 * d
    print('L = %.0f  d = %.4f  theta = %.6f  lambda = %.8f  w = %.6f  A = w t = %.5f cm2'
          % (L, d, th, lam, w, w * t))
    atteso("A", w * t, [1887.1709, 1604.6447], 5e-4)
